#include "platform/framework/print_dialog.h"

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

TPrintDialog::TPrintDialog(TWindow* parent, TData& data, const char*, const char*, const char*, TModule*)
    : Parent(parent), Data(data) {}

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
