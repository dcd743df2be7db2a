#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/message_box.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/win/focus.h"
#include "platform/win/message_queue.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window.h"
#include "tests/platform/controls/headless_screen.h"
#include "tests/fixtures/resources/controls_ids.h"

namespace {

struct Seen {
  std::vector<std::pair<int, int>> commands;  // id, notification
  LPARAM init = 0;
};
Seen seen;

INT_PTR TestProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    seen.init = lParam;
    return TRUE;
  }
  if (msg == WM_COMMAND) {
    seen.commands.push_back({LOWORD(wParam), HIWORD(wParam)});
    if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(hwnd, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

class DialogManager : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessScreen();
    seen = Seen{};
    ClearDialogScripts();
  }
  void TearDown() override {
    if (dialog_ && IsWindow(dialog_)) DestroyWindow(dialog_);
    RunUntilIdle();
  }
  HWND Open() {
    dialog_ = CreateDialogParam(nullptr, "TESTDLG", nullptr, TestProc, 42);
    ShowWindow(dialog_, SW_SHOW);
    RunUntilIdle();
    return dialog_;
  }
  RECT ControlRect(int id) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog_, id), &r);
    POINT origin{0, 0};
    ClientToScreen(dialog_, &origin);
    return RECT{r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
  }
  HWND dialog_ = nullptr;
};

TEST_F(DialogManager, PlacesControlsInDialogUnitsOfItsFont) {
  Open();
  ASSERT_NE(dialog_, nullptr);
  EXPECT_EQ(seen.init, 42);
  const LONG units = GetDialogBaseUnits();
  EXPECT_GT(LOWORD(units), 3);
  struct Case {
    int id;
    RECT units;  // as the script gives them: x, y, x + cx, y + cy
  };
  const Case cases[] = {
      {IDC_NAME, {40, 8, 130, 20}},
      {IDC_CHECK, {8, 42, 68, 52}},
      {IDOK, {144, 8, 194, 22}},
  };
  for (const Case& c : cases) {
    RECT want = c.units;
    ASSERT_TRUE(MapDialogRect(dialog_, &want));
    const RECT got = ControlRect(c.id);
    EXPECT_EQ(got.left, want.left) << c.id;
    EXPECT_EQ(got.top, want.top) << c.id;
    EXPECT_EQ(got.right, want.right) << c.id;
    EXPECT_EQ(got.bottom, want.bottom) << c.id;
  }
  // Eight dialog units of height is one line of the 8-point font.
  RECT line{0, 0, 4, 8};
  MapDialogRect(dialog_, &line);
  EXPECT_GE(line.bottom, 12);
  EXPECT_LE(line.bottom, 16);
  EXPECT_STREQ(GetDialogTemplateName(dialog_), "TESTDLG");
}

TEST_F(DialogManager, TabVisitsTabStopsInTemplateOrder) {
  Open();
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog_, IDC_NAME)) << "the first tab stop has the focus";
  const int order[] = {IDC_LIMITED, IDC_CHECK, IDC_RADIO1, IDC_LIST, IDC_COMBO, IDOK, IDCANCEL, IDC_NAME};
  for (int id : order) {
    PressKey(VK_TAB);
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
      if (!IsDialogMessage(dialog_, &msg)) DispatchMessage(&msg);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), id);
  }
  PressKey(VK_TAB, kShift);
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    if (!IsDialogMessage(dialog_, &msg)) DispatchMessage(&msg);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDCANCEL);
}

TEST_F(DialogManager, ArrowsMoveAndCheckWithinARadioGroup) {
  Open();
  SetFocus(GetDlgItem(dialog_, IDC_RADIO1));
  auto press = [&](int key) {
    PressKey(key);
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
      if (!IsDialogMessage(dialog_, &msg)) DispatchMessage(&msg);
  };
  press(VK_DOWN);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_RADIO2);
  EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_RADIO2), BST_CHECKED);
  press(VK_DOWN);
  press(VK_DOWN);  // wraps within the group
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_RADIO1);
  EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_RADIO1), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_RADIO2), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_RADIO3), BST_UNCHECKED);
}

TEST_F(DialogManager, MnemonicsClickButtonsAndFollowLabels) {
  Open();
  auto press = [&](int key, unsigned modifiers) {
    PressKey(key, modifiers);
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
      if (!IsDialogMessage(dialog_, &msg)) DispatchMessage(&msg);
  };
  press('C', kAlt);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_CHECK);
  EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_CHECK), BST_CHECKED) << "Alt+C clicks \"&Check\"";
  press('N', kNoModifiers);  // the check box takes no characters: a mnemonic
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_NAME) << "\"&Name:\" leads to the field after it";
  press('C', kNoModifiers);  // the edit field takes the letter itself
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_NAME);
  EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog_, IDC_NAME)), "c");
}

TEST_F(DialogManager, ModalResultComesFromEnterEscapeOrAButton) {
  struct Case {
    const char* name;
    std::function<void(HWND)> act;
    INT_PTR result;
  };
  const Case cases[] = {
      {"Enter presses the default button", [](HWND) { PressKey(VK_RETURN); }, IDOK},
      {"Escape cancels", [](HWND) { PressKey(VK_ESCAPE); }, IDCANCEL},
      {"a click on Cancel",
       [](HWND d) {
         RECT r;
         GetClientRect(GetDlgItem(d, IDCANCEL), &r);
         Click(GetDlgItem(d, IDCANCEL), POINT{r.right / 2, r.bottom / 2});
       },
       IDCANCEL},
  };
  for (const Case& c : cases) {
    seen = Seen{};
    WhenDialogOpens("Control Test", c.act);
    EXPECT_EQ(DialogBoxParam(nullptr, "TESTDLG", nullptr, TestProc, 0), c.result) << c.name;
  }
  EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(DialogManager, ModalDialogDisablesItsOwnerUntilItEnds) {
  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "DialogOwner";
  RegisterClass(&wc);
  HWND owner = CreateWindowEx(0, "DialogOwner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                              nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  bool ownerEnabledInside = true;
  WhenDialogOpens("TESTDLG", [&](HWND d) {
    ownerEnabledInside = IsWindowEnabled(owner) != 0;
    SetDlgItemText(d, IDC_NAME, "typed");
    PostMessage(d, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(DialogBoxParam(nullptr, "TESTDLG", owner, TestProc, 0), IDOK);
  EXPECT_FALSE(ownerEnabledInside);
  EXPECT_TRUE(IsWindowEnabled(owner));
  DestroyWindow(owner);
}

TEST_F(DialogManager, UnknownTemplateIsReportedNotFatal) {
  std::string reported;
  SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
    reported = r.text;
    return IDOK;
  });
  EXPECT_EQ(DialogBoxParam(nullptr, "NOSUCHDLG", nullptr, TestProc, 0), -1);
  EXPECT_EQ(CreateDialogParam(nullptr, "NOSUCHDLG", nullptr, TestProc, 0), nullptr);
  SetMessageBoxAnswerer({});
  EXPECT_EQ(reported, "Resource not found: dialog \"NOSUCHDLG\"");
}

TEST_F(DialogManager, DialogItemHelpersReachTheControls) {
  Open();
  SetDlgItemInt(dialog_, IDC_LIMITED, static_cast<UINT>(-17), TRUE);
  BOOL ok = FALSE;
  EXPECT_EQ(static_cast<int>(GetDlgItemInt(dialog_, IDC_LIMITED, &ok, TRUE)), -17);
  EXPECT_TRUE(ok);
  CheckRadioButton(dialog_, IDC_RADIO1, IDC_RADIO3, IDC_RADIO3);
  EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_RADIO3), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_RADIO1), BST_UNCHECKED);
  CheckDlgButton(dialog_, IDC_CHECK, BST_CHECKED);
  EXPECT_EQ(SendDlgItemMessage(dialog_, IDC_CHECK, BM_GETCHECK, 0, 0), BST_CHECKED);
}

}  // namespace
