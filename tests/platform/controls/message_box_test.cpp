#include <functional>
#include <string>

#include "platform/controls/message_box.h"

#include <gtest/gtest.h>

#include "platform/controls/button.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/user_actions.h"
#include "platform/win/message_queue.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window.h"
#include "tests/platform/controls/headless_screen.h"

namespace {

TEST(MessageBox, AnswererSeesTheRequestAndChoosesTheButton) {
  MessageBoxRequest seen{};
  SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
    seen = r;
    return IDNO;
  });
  EXPECT_EQ(MessageBox(nullptr, "Save Optical System?", "Warning", MB_YESNOCANCEL), IDNO);
  EXPECT_EQ(seen.text, "Save Optical System?");
  EXPECT_EQ(seen.caption, "Warning");
  EXPECT_EQ(seen.type, MB_YESNOCANCEL);
  SetMessageBoxAnswerer({});
}

TEST(MessageBox, WithoutAnAnswererTheDefaultButtonIsTaken) {
  struct Case {
    UINT type;
    int answer;
  };
  const Case cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNOCANCEL | MB_ICONQUESTION, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageBox(nullptr, "text", "caption", c.type), c.answer);
}

}  // namespace

// The box as a dialog: answered by a script acting in its modal loop.

namespace {

TEST(MessageBoxDialog, ScriptPressesAButtonOrAKey) {
  UseHeadlessScreen();
  struct Case {
    UINT type;
    std::function<void(HWND)> act;
    int answer;
  };
  const Case cases[] = {
      {MB_YESNOCANCEL | MB_ICONQUESTION, [](HWND box) { SendMessage(GetDlgItem(box, IDNO), BM_CLICK, 0, 0); }, IDNO},
      {MB_OKCANCEL | MB_DEFBUTTON2, [](HWND) { PressKey(VK_RETURN); }, IDCANCEL},
      {MB_OK | MB_ICONINFORMATION, [](HWND) { PressKey(VK_ESCAPE); }, IDOK},
      {MB_YESNO | MB_ICONEXCLAMATION, [](HWND box) {
         PressKey(VK_ESCAPE);  // no Cancel button: nothing happens
         SendMessage(GetDlgItem(box, IDYES), BM_CLICK, 0, 0);
       }, IDYES},
  };
  for (const Case& c : cases) {
    std::string caption;
    WhenDialogOpens("Warning", [&](HWND box) {
      caption = GetWindowTextString(box);
      c.act(box);
    });
    EXPECT_EQ(MessageBox(nullptr, "Save Optical System?", "Warning", c.type), c.answer) << c.type;
    EXPECT_EQ(caption, "Warning");
  }
}

}  // namespace
