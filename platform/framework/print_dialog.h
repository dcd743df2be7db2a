#pragma once
// TPrintDialog: the print and print-setup dialogs as an object; its TData
// keeps the printer settings between uses and hands over the printer DC.

#include "platform/controls/common_dialogs/print_dlg.h"
#include "platform/framework/dc.h"
#include "platform/framework/window.h"

class TPrintDialog {
 public:
  struct TData {
    DWORD Flags = 0;
    DWORD Error = 0;
    int FromPage = 1, ToPage = 1, MinPage = 1, MaxPage = 1;
    int Copies = 1;
    DEVMODE DevMode;
    HDC DC = nullptr;  // with PD_RETURNDC, until TransferDC takes it

    ~TData();
    // The printer DC of the last Execute, now owned by the caller.
    TPrintDC* TransferDC();
  };

  // Hooks the print and the print-setup dialog (PD_ENABLEPRINTHOOK and
  // PD_ENABLESETUPHOOK in the data), so that their messages come to
  // DialogFunction; a derived dialog may clear either flag.
  TPrintDialog(TWindow* parent, TData& data, const char* printTemplateName = nullptr,
               const char* setupTemplateName = nullptr, const char* title = nullptr, TModule* module = nullptr);
  virtual ~TPrintDialog() = default;
  // IDOK when the user chose to print (or set up), else IDCANCEL.
  virtual int Execute();
  // Every message of the hooked dialogs' windows, WM_INITDIALOG first, before
  // the dialog handles it; true when handled here.
  virtual bool DialogFunction(UINT msg, WPARAM wParam, LPARAM lParam);

 protected:
  TWindow* Parent;
  TData& Data;
};
