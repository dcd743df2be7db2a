// The text editor headless: open, edit, find, save through a temporary and a
// rename, a failed save, the status readout, the tool bar, the modal run.
#include "ui/text/o_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/controls/edit.h"
#include "platform/controls/message_box.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/file_dialog.h"
#include "platform/controls/common_dialogs/file_filter.h"
#include "resources/ui_editor_ids.h"
#include "tests/support/scratch_directory.h"
#include "tests/ui/text/answer_file_dialog.h"
#include "ui/dialogs/file_name.h"
#include "ui/dialogs/message_queue.h"

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Editor : public ::testing::Test {
 protected:
  void SetUp() override {
    stem = std::string("notes_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    path = scratch / (stem + ".txt");
    std::ofstream(path) << "Cooke triplet\nfocal length 50 mm\nglass SK16 and F4\n";
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      messages.push_back(r.text);
      return IDNO;
    });
    editor = new TOEditor(nullptr, "Editor", nullptr, path.c_str());
    ASSERT_TRUE(editor->Create());
    PumpMessages();
  }
  void TearDown() override {
    editor->Destroy();
    delete editor;
    SetMessageBoxAnswerer(nullptr);
  }
  TOEditFile& File() { return *editor->EditFile(); }

  // Each test, and each run of the suite, works in a directory of its own.
  ScratchDirectory scratch;
  std::string stem, path;
  std::vector<std::string> messages;
  TOEditor* editor = nullptr;
};

TEST_F(Editor, OpensAtTheDefaultSizeWithTheFileAndTheCaretAtTheStart) {
  const TRect r = editor->GetWindowRect();
  EXPECT_EQ(r.Width(), kEditorDefaultWidth);
  EXPECT_EQ(r.Height(), kEditorDefaultHeight);
  EXPECT_NE(File().GetText().find("focal length 50 mm"), std::string::npos);
  EXPECT_EQ(File().GetNumLines(), 4);
  EXPECT_EQ(editor->GetStatusText(), "  Lin= 1     Col= 1   ");
  EXPECT_NE(editor->GetMenu(), nullptr);
}

TEST_F(Editor, FindSelectsTheNextMatchAndTheStatusFollows) {
  File().FindWhat = "GLASS";
  ASSERT_TRUE(File().DoSearch());
  UINT start = 0, end = 0;
  File().GetSelection(start, end);
  EXPECT_EQ(File().GetText().substr(start, end - start), "glass");
  EXPECT_EQ(editor->GetStatusText(), "  Lin= 3     Col= 1   ");
  File().FindWhat = "f4";
  editor->SendMessage(WM_COMMAND, CM_EDIT_FINDNEXT, 0);  // F3
  File().GetSelection(start, end);
  EXPECT_EQ(File().GetText().substr(start, end - start), "F4");
  EXPECT_EQ(editor->GetStatusText(), "  Lin= 3     Col= 16  ");
  EXPECT_TRUE(messages.empty());
}

TEST_F(Editor, EditedTextIsSavedThroughATemporaryAndARename) {
  File().SetSelection(0, 0);
  for (char c : std::string("Modified "))
    File().SendMessage(WM_CHAR, static_cast<WPARAM>(c), 0);
  EXPECT_TRUE(File().IsModified());
  File().CmFileSave();
  EXPECT_FALSE(File().IsModified());
  const std::string saved = Slurp(path);
  EXPECT_EQ(saved.rfind("Modified Cooke triplet", 0), 0u);
  EXPECT_NE(saved.find("glass SK16"), std::string::npos);
  // No temporary is left beside it.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(scratch.path()))
    files += e.path().filename().string().find(stem) != std::string::npos;
  EXPECT_EQ(files, 1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Editor, AFailedSaveSaysSoAndKeepsTheOldFile) {
  const std::string locked = scratch / "locked_dir";
  std::filesystem::create_directories(locked);
  const std::string before = Slurp(path);
  // A directory cannot be replaced by a file: the write fails at the rename.
  File().SendMessage(WM_CHAR, 'x', 0);
  EXPECT_FALSE(File().Write(locked.c_str()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Unable to write file " + locked + " to disk.");
  EXPECT_STREQ(File().GetFileName(), path.c_str());  // the old name stays
  EXPECT_TRUE(File().IsModified());
  EXPECT_TRUE(std::filesystem::is_directory(locked));
  EXPECT_EQ(Slurp(path), before);
}

TEST_F(Editor, NewAsksAboutChangedTextAndEmptiesIt) {
  File().SendMessage(WM_CHAR, 'x', 0);
  editor->SendMessage(WM_COMMAND, CM_FILE_NEW, 0);  // answered No: the change is dropped
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("has changed"), std::string::npos);
  EXPECT_EQ(File().GetTextLen(), 0);
  EXPECT_EQ(File().GetFileName(), nullptr);
  EXPECT_EQ(editor->GetStatusText(), "  Lin= 1     Col= 1   ");
}

TEST_F(Editor, GalleryTextEditor) {
  File().GoToLine(1);
  PumpMessages();
  HDC dc = GetWindowDC(editor->GetHandle());
  std::string error;
  EXPECT_TRUE(WriteDcPng(dc, "gallery_editor.png", &error)) << error;
  ReleaseDC(editor->GetHandle(), dc);
}

TEST(FileSelection, OpenAndSaveDialogsHandBackThePath) {
  const ScratchDirectory scratch;
  const std::string existing = scratch / "chosen_system.os";
  std::ofstream(existing) << "[Common]\n";
  {
    TFileName open(nullptr, "Optical System (*.os)|*.os|All files (*.*)|*.*|", kFileOpen);
    AnswerFileDialog(existing);
    EXPECT_EQ(open.Execute(), existing);
    EXPECT_EQ(open.CountFiles(), 1);
    EXPECT_EQ(open.GetName(0), "chosen_system.os");
    EXPECT_EQ(open.GetExtension(0), "os");
    EXPECT_EQ(open.GetPath(1), "");
  }
  {
    TFileName save(nullptr, "Optical System (*.os)|*.os|", kFileSave);
    const std::string target = scratch / "new system.os";
    AnswerFileDialog(target);
    EXPECT_EQ(save.Execute(), target);  // a blank inside the name stays
  }
  {
    TFileName cancelled(nullptr, "All files (*.*)|*.*|", kFileOpen);
    AnswerFileDialog("");
    EXPECT_EQ(cancelled.Execute(), "");
    EXPECT_EQ(cancelled.HasSelection(), 0);
  }
}

TEST(FileSelection, TheEditorOpensAndSavesThroughTheDialogs) {
  const ScratchDirectory scratch;
  const std::string first = scratch / "dialog_first.txt";
  const std::string second = scratch / "dialog_second.txt";
  std::ofstream(first) << "first text\n";
  std::filesystem::remove(second);
  auto* editor = new TOEditor(nullptr, "Editor", nullptr, nullptr);
  ASSERT_TRUE(editor->Create());
  editor->SetFilter("Lens files (*.len)|*.len|");
  const std::string start = scratch.path().string();
  editor->SetDirectory(start.c_str());
  std::string shownDirectory;
  std::vector<std::string> shownFilters;
  SetCommonDialogAnswerer([&](CommonDialog& dialog) {
    auto& files = dynamic_cast<FileDialog&>(dialog);
    shownDirectory = files.directory();
    for (const FileFilter& f : files.filters()) shownFilters.push_back(f.description);
    files.TypeFileName(first);
    files.PressOk();
    SetCommonDialogAnswerer({});
  });
  editor->SendMessage(WM_COMMAND, CM_FILE_OPEN, 0);
  EXPECT_EQ(shownDirectory, start);
  EXPECT_EQ(shownFilters, std::vector<std::string>{"Lens files (*.len)"});
  EXPECT_STREQ(editor->EditFile()->GetFileName(), first.c_str());
  EXPECT_NE(editor->EditFile()->GetText().find("first text"), std::string::npos);
  AnswerFileDialog(second);
  editor->SendMessage(WM_COMMAND, CM_FILE_SAVEAS, 0);
  EXPECT_STREQ(editor->EditFile()->GetFileName(), second.c_str());
  EXPECT_NE(Slurp(second).find("first text"), std::string::npos);
  EXPECT_EQ(editor->GetDirectory(), std::filesystem::path(second).parent_path().string());
  editor->Destroy();
  delete editor;
}

}  // namespace
