#include "platform/controls/control_classes.h"

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/menu_window.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/static_control.h"
#include "platform/win/cursor.h"
#include "platform/win/window.h"

namespace {

void Register(const char* name, WNDPROC proc, int extraBytes, LPCSTR cursor = IDC_ARROW, UINT style = CS_DBLCLKS) {
  WNDCLASS wc;
  wc.style = style | CS_GLOBALCLASS;
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = extraBytes;
  wc.hCursor = ::LoadCursor(nullptr, cursor);
  wc.lpszClassName = name;
  ::RegisterClass(&wc);
}

}  // namespace

void RegisterControlClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  constexpr int kStateSlot = sizeof(LONG_PTR);
  Register("Static", StaticWindowProc, kStateSlot);
  Register("Button", ButtonWindowProc, kStateSlot);
  Register("CcBtn", ButtonWindowProc, kStateSlot);
  Register("CcShade", ShadeWindowProc, 0);
  Register("Edit", EditWindowProc, kStateSlot, IDC_IBEAM);
  Register("ListBox", ListBoxWindowProc, kStateSlot);
  Register(kComboListClassName, ComboListWindowProc, kStateSlot, IDC_ARROW, CS_DBLCLKS | CS_SAVEBITS);
  Register("ComboBox", ComboBoxWindowProc, kStateSlot);
  Register("ScrollBar", ScrollBarWindowProc, kStateSlot);
  Register(kDialogClassName, DefDlgProc, DWL_USER + static_cast<int>(sizeof(LONG_PTR)));
  RegisterMenuWindowClass();
  ConnectScrollBarControls();
}
