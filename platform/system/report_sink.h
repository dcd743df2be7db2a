#pragma once
// Reports and questions of code that must not need a window. Foundation and
// the optical core tell the user of a failure, ask whether to go on, or beep
// through the installed sink; the user interface installs one that shows
// message boxes when it starts. Without it the headless sink answers: it
// writes each text to standard error, takes the default answer (Yes) and
// keeps a log that tests read, and it can be given other answers.

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/system/beep_sounds.h"

struct TReport {
  enum class Kind { Warning, Question, Information, Beep };
  Kind kind = Kind::Warning;
  std::string text;
  std::string caption;
  unsigned beep = 0;  // the beep's sound type, for Kind::Beep
};

class TReportSink {
 public:
  virtual ~TReportSink() = default;
  // OK button, exclamation icon.
  virtual void Warn(const std::string& text, const std::string& caption) = 0;
  // Yes and No buttons, exclamation icon; true for Yes.
  virtual bool Ask(const std::string& text, const std::string& caption) = 0;
  // OK button, information icon.
  virtual void Inform(const std::string& text, const std::string& caption) = 0;
  virtual void Beep(unsigned type) = 0;
};

// The sink without a user interface. Reports may come from several threads.
class THeadlessReportSink : public TReportSink {
 public:
  void Warn(const std::string& text, const std::string& caption) override;
  bool Ask(const std::string& text, const std::string& caption) override;
  void Inform(const std::string& text, const std::string& caption) override;
  void Beep(unsigned type) override;

  // Decides the questions from now on; an empty function answers Yes.
  void SetAnswerer(std::function<bool(const TReport&)> answerer);
  // The reports since the start or the last Clear, in order (the newest
  // few thousand).
  std::vector<TReport> Reports() const;
  // The texts of the reports of one kind, in order.
  std::vector<std::string> Texts(TReport::Kind kind) const;
  int BeepCount() const;
  void Clear();
  // Standard error gets no copy of the texts.
  void SetQuiet(bool quiet);

 private:
  void Log(TReport report);

  mutable std::mutex mutex_;
  std::deque<TReport> reports_;
  std::function<bool(const TReport&)> answerer_;
  bool quiet_ = false;
};

// Where every report goes; null puts the process's headless sink back.
void SetReportSink(TReportSink* sink);
TReportSink& ReportSink();
// The process's own headless sink, the one in use while no other is set.
THeadlessReportSink& HeadlessReportSink();

// Shorthands for the installed sink.
void ReportWarning(const std::string& text, const std::string& caption);
bool AskYesNo(const std::string& text, const std::string& caption);
void ReportInformation(const std::string& text, const std::string& caption);
void ReportBeep(unsigned type);
