#pragma once
// The report sink of the user interface: warnings, questions and the
// "Not enough memory" information of the layers below the windows shown as
// modal message boxes without owner, beeps through MessageBeep.

#include "platform/system/report_sink.h"

class TMessageBoxReportSink : public TReportSink {
 public:
  void Warn(const std::string& text, const std::string& caption) override;
  bool Ask(const std::string& text, const std::string& caption) override;
  void Inform(const std::string& text, const std::string& caption) override;
  void Beep(unsigned type) override;
};

// Makes the message boxes the sink of every report; the program calls it
// when it starts, and so do tests that answer message boxes.
void InstallMessageBoxReports();
