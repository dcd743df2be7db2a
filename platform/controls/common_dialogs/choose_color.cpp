#include "platform/controls/common_dialogs/choose_color.h"

#include "platform/controls/common_dialogs/color_dialog.h"

BOOL ChooseColor(CHOOSECOLOR* cc) {
  SetCommDlgExtendedError(0);
  if (!cc || !cc->lpCustColors) {
    SetCommDlgExtendedError(CDERR_INITIALIZATION);
    return FALSE;
  }
  if (cc->lStructSize != sizeof(CHOOSECOLOR)) {
    SetCommDlgExtendedError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  ColorDialog dialog(*cc);
  return RunCommonDialog(dialog) ? TRUE : FALSE;
}
