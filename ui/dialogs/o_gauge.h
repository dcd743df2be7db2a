#pragma once
// TOGauge: a percentage bar over a range of doubles that carries its own
// abort poller, so one call both advances the bar and lets the user stop
// the computation with Escape. Dialogs place it over a small static control
// of their template.

#include "platform/framework/control.h"
#include "platform/framework/gauge.h"
#include "ui/dialogs/message_queue.h"

// The placeholder control of the program's gauges.
constexpr int IDC_GAUGE_PLACE = 11799;

class TOGauge : public TGauge {
 public:
  // A null format shows "%d %%"; an empty one no text.
  TOGauge(TWindow* dialog, int controlId, const char* format, bool horizontal = true,
          int margin = 1, TModule* module = nullptr);
  ~TOGauge() override;

  void PlaceOverControl();
  void GetRange(double& min, double& max) const {
    min = Min;
    max = Max;
  }
  double SetValue(double value);  // returns the percentage
  int SetValueAndCheck(double value) {
    SetValue(value);
    return Queue.CheckUserAbort();
  }
  int CheckUserAbort() { return Queue.CheckUserAbort(); }
  void StartAbortPolling() { Queue.Start(); }
  void ResetUserAbort(int all) { Queue.ResetUserAbort(all); }
  double GetDoubleValue() const { return Value; }

  TMessageQueue Queue;
  // The template's control of the gauge's id, a child of the dialog, which
  // deletes it.
  TControl* Placeholder;
  double Min = 0.0;
  double Max = 100.0;
  double Value = 0.0;
};
