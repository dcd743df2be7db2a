#include "platform/controls/common_dialogs/open_file_name.h"

#include "platform/controls/common_dialogs/file_dialog.h"

namespace {

BOOL RunFileDialog(OPENFILENAME* ofn, FileDialog::Mode mode) {
  SetCommDlgExtendedError(0);
  if (!ofn) {
    SetCommDlgExtendedError(CDERR_INITIALIZATION);
    return FALSE;
  }
  if (ofn->lStructSize != sizeof(OPENFILENAME)) {
    SetCommDlgExtendedError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (!ofn->lpstrFile) {
    SetCommDlgExtendedError(CDERR_INITIALIZATION);
    return FALSE;
  }
  FileDialog dialog(*ofn, mode);
  return RunCommonDialog(dialog) ? TRUE : FALSE;
}

}  // namespace

BOOL GetOpenFileName(OPENFILENAME* ofn) {
  return RunFileDialog(ofn, FileDialog::Mode::Open);
}
BOOL GetSaveFileName(OPENFILENAME* ofn) {
  return RunFileDialog(ofn, FileDialog::Mode::Save);
}
