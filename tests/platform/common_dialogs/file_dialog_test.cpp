#include "platform/controls/common_dialogs/file_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/controls/common_dialogs/open_file_name.h"
#include "tests/platform/common_dialogs/dialog_test_support.h"
#include "tests/support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

constexpr char kFilter[] =
    "Optical System (*.os)\0*.os\0Text (*.txt;*.log)\0*.txt;*.log\0"
    "All files (*.*)\0*.*\0";

class FileDialogTest : public ::testing::Test {
 protected:
  FileDialogTest() {
    for (const char* name : {"a.os", "B.OS", "notes.TXT", "run.log", "readme", ".hidden.os",
                             "lenses/doublet.os", "lenses/triplet.os", "Zoom/x.txt"}) {
      fs::create_directories(fs::path(dir_ + "/" + name).parent_path());
      std::ofstream(dir_ + "/" + name) << "x";
    }
    ofn_.lpstrFilter = kFilter;
    ofn_.nFilterIndex = 1;
    ofn_.lpstrFile = buffer_.data();
    ofn_.nMaxFile = static_cast<DWORD>(buffer_.size());
    ofn_.lpstrFileTitle = title_.data();
    ofn_.nMaxFileTitle = static_cast<DWORD>(title_.size());
    ofn_.lpstrInitialDir = dir_.c_str();
  }

  std::string Result() const { return ofn_.lpstrFile; }

  ScratchDirectory scratch_;
  const std::string dir_ = scratch_.path();
  std::array<char, 2048> buffer_{};
  std::array<char, 64> title_{};
  OPENFILENAME ofn_;
};

TEST_F(FileDialogTest, TypedNameIsReturnedWithItsDirectoryAndOffsets) {
  ofn_.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  ScriptedUser<FileDialog> user([](FileDialog& d) {
    d.TypeFileName("a.os");
    d.PressOk();
  });
  ASSERT_TRUE(GetOpenFileName(&ofn_));
  EXPECT_EQ(user.captions, Strings{"Open"});
  EXPECT_EQ(Result(), dir_ + "/a.os");
  EXPECT_EQ(ofn_.nFileOffset, dir_.size() + 1);
  EXPECT_EQ(ofn_.nFileExtension, dir_.size() + 3);
  EXPECT_STREQ(ofn_.lpstrFileTitle, "a.os");
  EXPECT_EQ(ofn_.nFilterIndex, 1u);
  EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(FileDialogTest, ListsShowTheFilesOfTheFilterAndTheFolders) {
  struct Case {
    int filter;
    Strings files;
  };
  const Case cases[] = {
      {0, {"a.os", "B.OS"}},
      {1, {"notes.TXT", "run.log"}},
      {2, {"a.os", "B.OS", "notes.TXT", "readme", "run.log"}},
  };
  ScriptedUser<FileDialog> user([&](FileDialog& d) {
    EXPECT_EQ(d.directory(), dir_);
    EXPECT_EQ(d.directories(), (Strings{"..", "lenses", "Zoom"}));
    ASSERT_EQ(d.filters().size(), 3u);
    EXPECT_EQ(d.filters()[1].description, "Text (*.txt;*.log)");
    for (const auto& c : cases) {
      d.SelectFilter(c.filter);
      EXPECT_EQ(d.files(), c.files) << "filter " << c.filter;
    }
    // A typed mask filters the list and stays in the name field.
    d.TypeFileName("*.LOG");
    d.PressOk();
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(d.files(), Strings{"run.log"});
    EXPECT_EQ(d.fileName(), "*.LOG");
    d.PressCancel();
  });
  EXPECT_FALSE(GetOpenFileName(&ofn_));
  EXPECT_EQ(user.opened, 1);
  EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(FileDialogTest, ChangingDirectoryByListTypedNameAndRelativePath) {
  ofn_.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  ScriptedUser<FileDialog> user([&](FileDialog& d) {
    d.OpenDirectory("lenses");
    EXPECT_EQ(d.directory(), dir_ + "/lenses");
    EXPECT_EQ(d.files(), (Strings{"doublet.os", "triplet.os"}));
    EXPECT_EQ(d.directories(), Strings{".."});
    d.OpenDirectory("..");
    EXPECT_EQ(d.directory(), dir_);
    d.TypeFileName("Zoom");
    d.PressOk();
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(d.directory(), dir_ + "/Zoom");
    EXPECT_EQ(d.fileName(), "");
    // A relative path through ".." opens what it names.
    d.TypeFileName("../lenses/triplet.os");
    d.PressOk();
  });
  ASSERT_TRUE(GetOpenFileName(&ofn_));
  EXPECT_EQ(Result(), dir_ + "/lenses/triplet.os");
  EXPECT_TRUE(user.messages.empty());
}

TEST_F(FileDialogTest, SeveralFilesComeBackAsDirectoryThenNames) {
  struct Case {
    DWORD extraFlags;
    std::string expected;
  };
  const Case cases[] = {
      {0, dir_ + " a.os B.OS"},
      {OFN_EXPLORER, dir_ + std::string("\0a.os\0B.OS\0\0", 12)},
  };
  for (const auto& c : cases) {
    ofn_.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | c.extraFlags;
    ScriptedUser<FileDialog> user([](FileDialog& d) {
      d.SelectFiles({"a.os", "B.OS", "not-listed.os"});
      EXPECT_EQ(d.fileName(), "a.os B.OS");
      d.PressOk();
    });
    ASSERT_TRUE(GetOpenFileName(&ofn_));
    EXPECT_EQ(std::string(ofn_.lpstrFile, c.expected.size()), c.expected);
    EXPECT_EQ(ofn_.lpstrFile[c.expected.size()], '\0');
    EXPECT_EQ(ofn_.nFileOffset, dir_.size() + 1);
  }
}

TEST_F(FileDialogTest, WithoutMultipleSelectionTheLastClickWins) {
  ScriptedUser<FileDialog> user([](FileDialog& d) {
    d.SelectFiles({"a.os", "B.OS"});
    d.PressOk();
  });
  ASSERT_TRUE(GetOpenFileName(&ofn_));
  EXPECT_EQ(Result(), dir_ + "/B.OS");
}

TEST_F(FileDialogTest, NamesFoundWithoutRegardToCaseComeBackAsSpelledOnDisk) {
  ofn_.Flags = OFN_FILEMUSTEXIST;
  ScriptedUser<FileDialog> user([](FileDialog& d) {
    d.TypeFileName("b.os");
    d.PressOk();
  });
  ASSERT_TRUE(GetOpenFileName(&ofn_));
  EXPECT_EQ(Result(), dir_ + "/B.OS");
}

TEST_F(FileDialogTest, MissingFileOrFolderIsToldAndTheUserMayCorrectIt) {
  ofn_.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  ScriptedUser<FileDialog> user([](FileDialog& d) {
    d.TypeFileName("missing.os");
    d.PressOk();
    EXPECT_FALSE(d.ended());
    d.TypeFileName("nowhere/a.os");
    d.PressOk();
    EXPECT_FALSE(d.ended());
    d.OpenDirectory("nowhere");
    d.TypeFileName("a.os");
    d.PressOk();
  });
  ASSERT_TRUE(GetOpenFileName(&ofn_));
  EXPECT_EQ(Result(), dir_ + "/a.os");
  ASSERT_EQ(user.messages.size(), 3u);
  EXPECT_EQ(user.messages[0],
            "missing.os\nThis file does not exist.\nCheck the name and try again.");
  EXPECT_NE(user.messages[1].find(dir_ + "/nowhere\nThis folder does not exist."),
            std::string::npos);
  EXPECT_NE(user.messages[2].find("This folder does not exist."), std::string::npos);
}

TEST_F(FileDialogTest, SavingOverAnExistingFileAsksFirst) {
  ofn_.Flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
  ofn_.lpstrDefExt = "os";
  ScriptedUser<FileDialog> user([](FileDialog& d) {
    EXPECT_EQ(d.caption(), "Save As");
    d.TypeFileName("a");
    d.PressOk();
    EXPECT_FALSE(d.ended()) << "the answer No keeps the dialog open";
    d.PressOk();
  });
  user.answers = {IDNO, IDYES};
  ASSERT_TRUE(GetSaveFileName(&ofn_));
  EXPECT_EQ(Result(), dir_ + "/a.os");
  EXPECT_EQ(user.messages,
            (Strings{"a.os already exists.\nReplace it?", "a.os already exists.\nReplace it?"}));
}

TEST_F(FileDialogTest, SavingANewFileAddsTheDefaultExtensionAndAsksNothing) {
  ofn_.Flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
  ofn_.lpstrDefExt = "os";
  std::snprintf(buffer_.data(), buffer_.size(), "%s/lenses/new", dir_.c_str());
  ofn_.lpstrInitialDir = nullptr;
  ScriptedUser<FileDialog> user([&](FileDialog& d) {
    EXPECT_EQ(d.directory(), dir_ + "/lenses");
    EXPECT_EQ(d.fileName(), "new");
    d.PressOk();
  });
  ASSERT_TRUE(GetSaveFileName(&ofn_));
  EXPECT_EQ(Result(), dir_ + "/lenses/new.os");
  EXPECT_TRUE(user.messages.empty());
  EXPECT_FALSE(ofn_.Flags & OFN_EXTENSIONDIFFERENT);
}

TEST_F(FileDialogTest, TooSmallBufferFailsWithTheSizeNeeded) {
  ofn_.nMaxFile = 8;
  ScriptedUser<FileDialog> user([](FileDialog& d) {
    d.TypeFileName("a.os");
    d.PressOk();
  });
  EXPECT_FALSE(GetOpenFileName(&ofn_));
  EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
  WORD needed = 0;
  std::memcpy(&needed, buffer_.data(), sizeof needed);
  EXPECT_EQ(needed, dir_.size() + 6);
}

TEST_F(FileDialogTest, CallsThatCannotRunFailWithoutTouchingTheBuffer) {
  std::snprintf(buffer_.data(), buffer_.size(), "keep");
  {
    // No display and no script: the dialog is cancelled.
    EXPECT_FALSE(GetOpenFileName(&ofn_));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
  }
  OPENFILENAME wrongSize = ofn_;
  wrongSize.lStructSize = 12;
  EXPECT_FALSE(GetOpenFileName(&wrongSize));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
  OPENFILENAME noBuffer = ofn_;
  noBuffer.lpstrFile = nullptr;
  EXPECT_FALSE(GetSaveFileName(&noBuffer));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
  EXPECT_FALSE(GetOpenFileName(nullptr));
  EXPECT_STREQ(buffer_.data(), "keep");
}

}  // namespace
