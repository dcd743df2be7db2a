#include "ui/dialogs/dialog_utilities.h"

#include "platform/win/win.h"

void EnableDlgItem(HWND dialog, int id, int enable) {
  if (HWND control = GetDlgItem(dialog, id)) EnableWindow(control, enable != 0);
}

void SetWaitCursor() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }

void SetArrowCursor() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
