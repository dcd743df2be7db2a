#include "platform/framework/print_dialog.h"

#include <map>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/message_box.h"

TPrintDialog::TData::~TData() {
  if (DC) ::DeleteDC(DC);
}

TPrintDC* TPrintDialog::TData::TransferDC() {
  if (!DC) return nullptr;
  auto* dc = new TPrintDC(DC);
  DC = nullptr;
  return dc;
}

namespace {

std::map<HWND, TPrintDialog*>& OpenDialogs() {
  static std::map<HWND, TPrintDialog*> dialogs;
  return dialogs;
}

// The hook of both dialogs: WM_INITDIALOG brings the PRINTDLG, whose custom
// data is the dialog object.
UINT_PTR PrintDialogHookProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG)
    OpenDialogs()[window] = reinterpret_cast<TPrintDialog*>(reinterpret_cast<const PRINTDLG*>(lParam)->lCustData);
  const auto found = OpenDialogs().find(window);
  if (found == OpenDialogs().end()) return 0;
  TPrintDialog* dialog = found->second;
  if (msg == WM_NCDESTROY) OpenDialogs().erase(found);
  return dialog->DialogFunction(msg, wParam, lParam) ? 1 : 0;
}

}  // namespace

TPrintDialog::TPrintDialog(TWindow* parent, TData& data, const char*, const char*, const char*, TModule*)
    : Parent(parent), Data(data) {
  Data.Flags |= PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK;
}

bool TPrintDialog::DialogFunction(UINT, WPARAM, LPARAM) { return false; }

int TPrintDialog::Execute() {
  PRINTDLG pd;
  pd.hwndOwner = Parent ? Parent->HWindow : nullptr;
  pd.DevMode = Data.DevMode;
  pd.Flags = Data.Flags;
  pd.nFromPage = static_cast<WORD>(Data.FromPage);
  pd.nToPage = static_cast<WORD>(Data.ToPage);
  pd.nMinPage = static_cast<WORD>(Data.MinPage);
  pd.nMaxPage = static_cast<WORD>(Data.MaxPage);
  pd.nCopies = static_cast<WORD>(Data.Copies);
  pd.lCustData = reinterpret_cast<LPARAM>(this);
  pd.lpfnPrintHook = PrintDialogHookProc;
  pd.lpfnSetupHook = PrintDialogHookProc;
  const BOOL ok = ::PrintDlg(&pd);
  Data.Error = ok ? 0 : ::CommDlgExtendedError();
  if (!ok) return IDCANCEL;
  Data.DevMode = pd.DevMode;
  Data.Flags = pd.Flags;
  Data.FromPage = pd.nFromPage;
  Data.ToPage = pd.nToPage;
  Data.Copies = pd.nCopies;
  if (Data.DC) ::DeleteDC(Data.DC);
  Data.DC = pd.hDC;
  return IDOK;
}
