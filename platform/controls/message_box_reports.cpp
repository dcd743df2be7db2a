#include "platform/controls/message_box_reports.h"

#include "platform/controls/message_box.h"
#include "platform/win/message_beep.h"

void TMessageBoxReportSink::Warn(const std::string& text, const std::string& caption) {
  MessageBox(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

bool TMessageBoxReportSink::Ask(const std::string& text, const std::string& caption) {
  return MessageBox(nullptr, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

void TMessageBoxReportSink::Inform(const std::string& text, const std::string& caption) {
  MessageBox(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONINFORMATION);
}

void TMessageBoxReportSink::Beep(unsigned type) { MessageBeep(type); }

void InstallMessageBoxReports() {
  static TMessageBoxReportSink sink;
  SetReportSink(&sink);
}
