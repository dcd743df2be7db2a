#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/file_dialog.h"
#include "platform/controls/message_box.h"
#include "platform/framework/application.h"
#include "platform/framework/edit_file.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "tests/platform/controls/headless_screen.h"
#include "tests/support/file_contents.h"
#include "tests/support/scratch_directory.h"

namespace {

class EditFile : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessScreen();
    path_ = scratch_ / "lens.len";
    std::ofstream(path_) << "first\nsecond";
    frame_ = std::make_unique<TWindow>(nullptr, "Editor");
    frame_->Attr.X = frame_->Attr.Y = 0;
    frame_->Attr.W = 300, frame_->Attr.H = 200;
    edit_ = new TEditFile(frame_.get(), 1, "", 0, 0, 280, 150, path_.c_str());
    ASSERT_TRUE(frame_->Create());
  }
  void TearDown() override {
    SetMessageBoxAnswerer({});
    frame_.reset();
  }
  std::string FileText() const { return ReadBytes(path_); }
  ScratchDirectory scratch_;
  std::string path_;
  std::unique_ptr<TWindow> frame_;
  TEditFile* edit_ = nullptr;
};

TEST_F(EditFile, ReadsItsFileAndWritesTheEditedText) {
  EXPECT_EQ(edit_->GetText(), "first\r\nsecond");
  EXPECT_FALSE(edit_->IsModified());
  edit_->SetSelection(0, 5);
  edit_->Insert("1st");
  EXPECT_TRUE(edit_->IsModified());
  ASSERT_TRUE(edit_->Save());
  EXPECT_EQ(FileText(), "1st\r\nsecond");
  EXPECT_FALSE(edit_->IsModified());
}

TEST_F(EditFile, AFailedWriteIsToldAndKeepsTheOldFile) {
  const TApplication application("Workbench");
  std::string told, caption;
  SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
    told = r.text;
    caption = r.caption;
    return IDOK;
  });
  edit_->Insert("changed ");
  const std::string elsewhere = scratch_ / "no/such/folder/lens.len";
  EXPECT_FALSE(edit_->Write(elsewhere.c_str()));
  EXPECT_EQ(told, "Unable to write file " + elsewhere + " to disk.");
  EXPECT_EQ(caption, "Workbench") << "the program's name, not the edit's text";
  EXPECT_TRUE(edit_->IsModified()) << "the text is still unsaved";
  EXPECT_STREQ(edit_->GetFileName(), path_.c_str());
  EXPECT_EQ(FileText(), "first\nsecond");
}

TEST_F(EditFile, ChangedTextIsDroppedOnlyWhenTheUserSays) {
  struct Case {
    int answer;
    bool cleared;
    const char* fileAfter;
  };
  const Case cases[] = {
      {IDCANCEL, false, "first\nsecond"},
      {IDNO, true, "first\nsecond"},
      {IDYES, true, "x first\r\nsecond"},
  };
  for (const Case& c : cases) {
    std::ofstream(path_) << "first\nsecond";
    ASSERT_TRUE(edit_->Read());
    edit_->SetSelection(0, 0);
    edit_->Insert("x ");
    std::string question;
    SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
      question = r.text;
      return c.answer;
    });
    EXPECT_EQ(edit_->CanClear(), c.cleared) << c.answer;
    EXPECT_EQ(question, "The text in the " + path_ + " file has changed.\n\nDo you want to save the changes?");
    EXPECT_EQ(FileText(), c.fileAfter) << c.answer;
  }
}

TEST_F(EditFile, TheFileDialogsStartFromTheFileData) {
  const std::string other = scratch_ / "prism.len";
  const std::string copy = scratch_ / "prism copy.len";
  std::ofstream(other) << "prism";
  std::string directory = scratch_.path().string();
  edit_->FileData.SetFilter("Lens files (*.len)|*.len|");
  edit_->FileData.InitialDir = directory.data();
  struct Seen {
    std::string directory, filter, name;
  } seen;
  auto answer = [&](const std::string& name) {
    SetCommonDialogAnswerer([&seen, name](CommonDialog& dialog) {
      auto& files = dynamic_cast<FileDialog&>(dialog);
      seen = {files.directory(), files.filters().empty() ? "" : files.filters()[0].description, files.fileName()};
      if (name.empty()) {
        files.PressCancel();
      } else {
        files.TypeFileName(name);
        files.PressOk();
      }
      SetCommonDialogAnswerer({});
    });
  };
  answer("");
  EXPECT_FALSE(edit_->Open()) << "cancelled";
  EXPECT_EQ(edit_->GetText(), "first\r\nsecond");
  EXPECT_EQ(seen.directory, directory);
  EXPECT_EQ(seen.filter, "Lens files (*.len)");
  answer(other);
  ASSERT_TRUE(edit_->Open());
  EXPECT_EQ(edit_->GetText(), "prism");
  EXPECT_STREQ(edit_->GetFileName(), other.c_str());
  answer(copy);
  ASSERT_TRUE(edit_->SaveAs());
  EXPECT_EQ(seen.name, "prism.len") << "save as offers the present name";
  EXPECT_STREQ(edit_->GetFileName(), copy.c_str());
  EXPECT_EQ(ReadBytes(copy), "prism");
}

}  // namespace
