#include "ui/printing/o_printer.h"

#include "platform/controls/message_box.h"

TOPrinter::TOPrinter(int setupHook, const char* printTemplate)
    : SetupHook(setupHook), PrintTemplate(printTemplate) {}

bool TOPrinter::ExecPrintDialog(TWindow* parent) {
  Data.Flags = (Data.Flags & ~(PD_RETURNDEFAULT | PD_PRINTSETUP)) | PD_RETURNDC;
  TOPrintDialog dialog(SetupHook, this, parent, Data, PrintTemplate);
  return dialog.Execute() == IDOK;
}

void TOPrinter::PrintDialogHook(TOPrintDialog&, UINT, WPARAM, LPARAM) {}

TOPrintDialog::TOPrintDialog(int setupHook, TOPrinter* printer, TWindow* parent, TData& data,
                             const char* printTemplate, const char* setupTemplate,
                             const char* title, TModule* module)
    : TPrintDialog(parent, data, printTemplate, setupTemplate, title, module), Printer(printer) {
  if (setupHook) Data.Flags &= ~PD_ENABLESETUPHOOK;
}

bool TOPrintDialog::DialogFunction(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (Printer) Printer->PrintDialogHook(*this, msg, wParam, lParam);
  return TPrintDialog::DialogFunction(msg, wParam, lParam);
}
