#pragma once
// Collects the warnings, questions and beeps of the code under test while it
// lives, without writing them to standard error. Questions are answered Yes
// unless the test gives an answerer.

#include "platform/system/report_sink.h"

class ReportLog : public THeadlessReportSink {
 public:
  ReportLog() {
    SetQuiet(true);
    SetReportSink(this);
  }
  ~ReportLog() override { SetReportSink(nullptr); }
  ReportLog(const ReportLog&) = delete;
  ReportLog& operator=(const ReportLog&) = delete;
};
