#include "ui/dialogs/dialog_utilities.h"

#include <cstdio>
#include <cstdlib>

#include "platform/win/win.h"

void EnableDlgItem(HWND dialog, int id, int enable) {
  if (HWND control = GetDlgItem(dialog, id)) EnableWindow(control, enable != 0);
}

void SetWaitCursor() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }

void SetArrowCursor() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }

double GetWindowsVersion() {
  const DWORD version = GetVersion();
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d", static_cast<int>(version & 0xFF),
                static_cast<int>((version >> 8) & 0xFF));
  return std::strtod(text, nullptr);
}
