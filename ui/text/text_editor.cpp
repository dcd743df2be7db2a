#include "ui/text/text_editor.h"

#include "platform/win/win.h"
#include "resources/ui_editor_ids.h"
#include "ui/printing/direct_print.h"

namespace {

constexpr int kReportLeft = 50;  // pixels

}  // namespace

DEFINE_RESPONSE_TABLE1(TTextEditor, TOEditor)
  EV_COMMAND(CM_PRINT_FILE, CmPrint),
END_RESPONSE_TABLE;

TTextEditor::TTextEditor(TWindow* parent, const char* title, const char* text,
                         const char* reportFile, int x, int y, int width, int height)
    : TOEditor(parent, title, text, reportFile, x, y, width, height),
      reportFile_(reportFile ? reportFile : "") {}

bool TTextEditor::CmPrint() {
  // The file on disk must hold the text as edited; an unnamed text is named
  // first. The report prints from that file: where the text was saved under
  // another name, the report's old file no longer holds it.
  editFile_->SendMessage(WM_COMMAND, CM_FILESAVE);
  if (const char* saved = editFile_->GetFileName()) reportFile_ = saved;
  if (reportFile_.empty()) return false;  // the naming was cancelled: nothing to print
  TDirectPrint report(Parent, printTitle_.c_str());
  report.AddText(reportFile_.c_str(), kReportLeft, 0);
  report.SetFont(&printFont_, 0.0f, 0.0f, 400);
  report.SetFontSize(printFontSize_);
  report.SetRuleChar('=');
  return report.Print();
}
