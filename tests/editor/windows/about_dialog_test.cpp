// The About box run as the user sees it: its picture, the version line, and
// Ok closing it. Its picture goes to the test output.

#include "editor/windows/about_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/controls/button.h"
#include "platform/display/headless_display.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/display.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"

namespace {

TEST(AboutBox, ShowsTheVersionAndClosesWithOk) {
  if (CurrentDisplay() == nullptr) AttachDisplay(std::make_unique<HeadlessDisplay>());
  std::string version;
  bool saved = false;
  WhenDialogOpens("About RUV", [&](HWND dialog) {
    RunUntilIdle();
    char text[80] = {};
    GetWindowText(GetDlgItem(dialog, 12345), text, sizeof text);
    version = text;
    saved = SaveWindowPng(dialog, "about_box.png");
    PostMessage(GetDlgItem(dialog, 1), BM_CLICK, 0, 0);
  });
  TAboutDlg about(nullptr);
  EXPECT_EQ(about.Execute(), 1);
  EXPECT_EQ(version, "  version 5.44(10)");
  EXPECT_TRUE(saved);
  EXPECT_EQ(UnansweredDialogs(), 0);
  ClearDialogScripts();
}

}  // namespace
