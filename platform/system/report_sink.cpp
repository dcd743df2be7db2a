#include "platform/system/report_sink.h"

#include <atomic>
#include <cstdio>
#include <utility>

namespace {

// A program that runs long without a user interface keeps only the newest
// reports.
constexpr std::size_t kKeptReports = 4096;

std::atomic<TReportSink*>& Installed() {
  static std::atomic<TReportSink*> sink{nullptr};
  return sink;
}

}  // namespace

void THeadlessReportSink::Log(TReport report) {
  std::lock_guard lock(mutex_);
  if (!quiet_ && report.kind != TReport::Kind::Beep)
    std::fprintf(stderr, "[%s] %s\n", report.caption.c_str(), report.text.c_str());
  if (reports_.size() == kKeptReports) reports_.pop_front();
  reports_.push_back(std::move(report));
}

void THeadlessReportSink::Warn(const std::string& text, const std::string& caption) {
  Log({TReport::Kind::Warning, text, caption});
}

bool THeadlessReportSink::Ask(const std::string& text, const std::string& caption) {
  TReport report{TReport::Kind::Question, text, caption};
  std::function<bool(const TReport&)> answerer;
  {
    std::lock_guard lock(mutex_);
    answerer = answerer_;
  }
  // Asked outside the lock, so that an answerer may look at the log.
  const bool yes = answerer ? answerer(report) : true;
  Log(std::move(report));
  return yes;
}

void THeadlessReportSink::Inform(const std::string& text, const std::string& caption) {
  Log({TReport::Kind::Information, text, caption});
}

void THeadlessReportSink::Beep(unsigned type) {
  Log({TReport::Kind::Beep, {}, {}, type});
}

void THeadlessReportSink::SetAnswerer(std::function<bool(const TReport&)> answerer) {
  std::lock_guard lock(mutex_);
  answerer_ = std::move(answerer);
}

std::vector<TReport> THeadlessReportSink::Reports() const {
  std::lock_guard lock(mutex_);
  return {reports_.begin(), reports_.end()};
}

std::vector<std::string> THeadlessReportSink::Texts(TReport::Kind kind) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const TReport& r : reports_)
    if (r.kind == kind) texts.push_back(r.text);
  return texts;
}

int THeadlessReportSink::BeepCount() const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const TReport& r : reports_) n += r.kind == TReport::Kind::Beep ? 1 : 0;
  return n;
}

void THeadlessReportSink::Clear() {
  std::lock_guard lock(mutex_);
  reports_.clear();
}

void THeadlessReportSink::SetQuiet(bool quiet) {
  std::lock_guard lock(mutex_);
  quiet_ = quiet;
}

THeadlessReportSink& HeadlessReportSink() {
  static THeadlessReportSink sink;
  return sink;
}

void SetReportSink(TReportSink* sink) { Installed().store(sink); }

TReportSink& ReportSink() {
  TReportSink* sink = Installed().load();
  return sink ? *sink : HeadlessReportSink();
}

void ReportWarning(const std::string& text, const std::string& caption) {
  ReportSink().Warn(text, caption);
}

bool AskYesNo(const std::string& text, const std::string& caption) {
  return ReportSink().Ask(text, caption);
}

void ReportInformation(const std::string& text, const std::string& caption) {
  ReportSink().Inform(text, caption);
}

void ReportBeep(unsigned type) { ReportSink().Beep(type); }
