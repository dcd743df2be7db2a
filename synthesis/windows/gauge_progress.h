#pragma once
// The synthesis progress on the folder's gauge: values move the bar and poll
// Escape (pumping messages, so the folder's Cancel can arrive), the time
// line goes to the folder's progress text.

#include "synthesis/synthesis_progress.h"
#include "ui/dialogs/o_gauge.h"

class TGaugeProgress : public TSynthesisProgress {
 public:
  TGaugeProgress(TOGauge& gauge, HWND dialog, int textId) : gauge_(gauge), dialog_(dialog), textId_(textId) {}

  void SetRange(int lo, int hi) override;
  bool SetValue(int value) override { return gauge_.SetValueAndCheck(value) != 0; }
  void StartPolling() override { gauge_.StartAbortPolling(); }
  void ResetUserAbort(int all) override { gauge_.ResetUserAbort(all); }
  int CheckUserAbort() const override { return gauge_.Queue.Level > 0 ? 1 : 0; }
  void SetText(const std::string& text) override;

 private:
  TOGauge& gauge_;
  HWND dialog_;
  int textId_;
};
