#include "platform/controls/common_dialogs/print_dlg.h"

#include "platform/controls/common_dialogs/paper_sizes.h"
#include "platform/controls/common_dialogs/print_dialog.h"
#include "platform/gdi/printer.h"

namespace {

// The printer DC of the chosen page, or false when it cannot be made.
bool MakePrinterDC(PRINTDLG& pd) {
  const int dpi =
      pd.DevMode.dmPrintQuality > 0 ? pd.DevMode.dmPrintQuality : DEVMODE{}.dmPrintQuality;
  const PagePixels page = PaperSizeInPixels(pd.DevMode.dmPaperSize, pd.DevMode.dmOrientation, dpi);
  pd.hDC = CreatePrinterDC(page.width, page.height, dpi);
  return pd.hDC != nullptr;
}

}  // namespace

BOOL PrintDlg(PRINTDLG* pd) {
  SetCommDlgExtendedError(0);
  if (!pd) {
    SetCommDlgExtendedError(CDERR_INITIALIZATION);
    return FALSE;
  }
  if (pd->lStructSize != sizeof(PRINTDLG)) {
    SetCommDlgExtendedError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (pd->Flags & PD_RETURNDEFAULT) {
    pd->DevMode = DEVMODE{};
  } else {
    PrintDialog dialog(*pd);
    if (!RunCommonDialog(dialog)) return FALSE;
  }
  if ((pd->Flags & PD_RETURNDC) && !MakePrinterDC(*pd)) {
    SetCommDlgExtendedError(CDERR_DIALOGFAILURE);
    return FALSE;
  }
  return TRUE;
}
