#include "platform/testing/dialog_scripts.h"

#include <gtest/gtest.h>

#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_finder.h"
#include "platform/win/win.h"

namespace {

INT_PTR ApertureDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

constexpr int kDiameterField = 120;

const ControlTemplate kApertureControls[] = {
    {"Edit", "", kDiameterField, 8, 8, 60, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0},
    {"Button", "OK", IDOK, 8, 26, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {"Button", "Cancel", IDCANCEL, 56, 26, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0},
};
const DialogTemplate kApertureDialog{
    ResourceKey{0, "APERTUREDLG"}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0,
    20, 20, 110, 46, " Aperture ", ResourceKey{}, "", 8, "MS Sans Serif", 400, 0, kApertureControls, 3};

TEST(DialogScripts, AScriptFillsAFieldAndPressesAButtonOfARealModalDialog) {
  UseTestClock(true);
  std::string typed;
  WhenDialogOpens(" Aperture ", [&](HWND dialog) {
    const HWND field = FindChildById(dialog, kDiameterField);
    ASSERT_NE(field, nullptr);
    Type(field, "25.4");
    RunUntilIdle();
    typed = GetWindowTextString(field);
    Click(FindChildById(dialog, IDOK), POINT{5, 5});
  });
  const INT_PTR result = DialogBoxIndirectParam(nullptr, &kApertureDialog, nullptr, ApertureDialogProc, 0);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(typed, "25.4");
  EXPECT_EQ(UnansweredDialogs(), 0);
  EXPECT_EQ(FindWindowByCaption(" Aperture "), nullptr);
  ClearDialogScripts();
  UseTestClock(false);
}

}  // namespace
