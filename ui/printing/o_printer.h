#pragma once
// TOPrinter and TOPrintDialog: the printer every printout of the program goes
// through, and its print dialog, whose messages the printer may look at
// first (PrintDialogHook).

#include "platform/framework/print_dialog.h"
#include "platform/framework/printer.h"

class TOPrintDialog;

class TOPrinter : public TPrinter {
 public:
  // setupHook non-zero: the dialog opens without the printer-setup hook.
  TOPrinter(int setupHook, const char* printTemplate);

  // True exactly when the dialog ends with OK.
  bool ExecPrintDialog(TWindow* parent) override;
  virtual void PrintDialogHook(TOPrintDialog& dialog, UINT msg, WPARAM wParam, LPARAM lParam);

 protected:
  int SetupHook;
  const char* PrintTemplate;
};

class TOPrintDialog : public TPrintDialog {
 public:
  TOPrintDialog(int setupHook, TOPrinter* printer, TWindow* parent, TData& data,
                const char* printTemplate = nullptr, const char* setupTemplate = nullptr,
                const char* title = nullptr, TModule* module = nullptr);

  bool DialogFunction(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  TOPrinter* Printer;
};
