// "Inserted component" driven as a user drives it: typing the title and the
// comment and pressing OK or Cancel; what is typed reaches the library.

#include "editor/windows/element_title_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/windows/component_library.h"
#include "platform/controls/button.h"
#include "platform/display/headless_display.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/display.h"
#include "platform/win/focus.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"
#include "tests/optics/image/test_systems.h"

namespace {

class TitleDialog : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    if (CurrentDisplay() == nullptr) AttachDisplay(std::make_unique<HeadlessDisplay>());
  }
  void TearDown() override {
    ClearDialogScripts();
    ImageTest::TearDown();
  }
  // Types into both fields what is given and presses the button.
  void Answer(const std::string& title, const std::string& comment, int button) {
    WhenDialogOpens("Inserted component", [=, this](HWND dialog) {
      RunUntilIdle();
      char shown[256] = {};
      GetWindowText(GetDlgItem(dialog, 101), shown, sizeof shown);
      shownTitle_ = shown;
      SetWindowText(GetDlgItem(dialog, 101), title.c_str());
      SetWindowText(GetDlgItem(dialog, 120), comment.c_str());
      RunUntilIdle();
      if (button == 1) SaveWindowPng(dialog, "element_title_dialog.png");
      PostMessage(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
    });
  }
  std::string shownTitle_;
};

TEST_F(TitleDialog, OkTakesBothFieldsAndCancelNeither) {
  const struct {
    int button;
    const char* title;
    const char* comment;
    const char* resultTitle;
    const char* resultComment;
  } cases[] = {
      {1, "Achromat f=100", "cemented, BK7 and F2", "Achromat f=100", "cemented, BK7 and F2"},
      {2, "Other", "other", "Old", "old comment"},
      {1, "", "", "", ""},  // an empty title is accepted
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    std::string title = "Old", comment = "old comment";
    Answer(c.title, c.comment, c.button);
    TElementTitleDlg dialog(nullptr, title, comment);
    EXPECT_EQ(dialog.Execute(), c.button);
    EXPECT_EQ(shownTitle_, "Old");
    EXPECT_EQ(title, c.resultTitle);
    EXPECT_EQ(comment, c.resultComment);
  }
  EXPECT_EQ(UnansweredDialogs(), 0);
}

// "Title (20 chars)": the field takes twenty characters as they are typed,
// so what the library keeps is what the field shows.
TEST_F(TitleDialog, TheTitleFieldTakesTwentyTypedCharacters) {
  const std::string typed = "Achromat f=100 cemented";  // 23 characters
  std::string shown;
  WhenDialogOpens("Inserted component", [&](HWND dialog) {
    RunUntilIdle();
    const HWND field = GetDlgItem(dialog, 101);
    SetFocus(field);
    ASSERT_TRUE(Type(field, typed));
    RunUntilIdle();
    char text[256] = {};
    GetWindowText(field, text, sizeof text);
    shown = text;
    PostMessage(GetDlgItem(dialog, 1), BM_CLICK, 0, 0);
  });
  std::string title, comment;
  ASSERT_EQ(TElementTitleDlg(nullptr, title, comment).Execute(), 1);
  EXPECT_EQ(shown, typed.substr(0, 20));
  EXPECT_EQ(title, typed.substr(0, 20));
}

TEST_F(TitleDialog, TypedCommentIsStoredWithTheComponent) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  for (int i = 0; i < system.Count(); ++i) system.Surface(i)->EditData->Selected = i == 1 || i == 2;
  TEditorSelection selection;
  selection.SelectionFlag = 1;
  TComponentLibrary library;
  ASSERT_EQ(library.Open(Path("lib.lct")), 1);

  std::string title, comment;
  Answer("Singlet", "typed by the user", 1);
  ASSERT_EQ(TElementTitleDlg(nullptr, title, comment).Execute(), 1);
  ASSERT_EQ(library.Add(system, selection, title, comment), "Singlet");

  TComponentLibrary reopened;
  ASSERT_EQ(reopened.Open(Path("lib.lct")), 1);
  EXPECT_EQ(reopened.Comment("Singlet"), "typed by the user");
}

}  // namespace
