#pragma once
// How a point-spread computation reports its progress without knowing the
// window that shows it. Each run has its own TPsfProgressRun (receiver, step
// counter, clock), so runs side by side don't share a counter; the samplers
// advance it once per grid row or ring. A run reaches the samplers only in
// the PSF context of the computation it counts.

#include <chrono>

// Implemented by the window that shows the gauge.
class TPsfProgress {
 public:
  virtual ~TPsfProgress() = default;
  // done of total steps have run; text is the progress line to show.
  // Returns false when the user asked to stop.
  virtual bool Advance(int done, int total, const char* text) = 0;
};

class TPsfProgressRun {
 public:
  TPsfProgressRun() = default;  // no receiver: never stops
  // The clock starts now; total is the number of steps the run will take.
  TPsfProgressRun(TPsfProgress* receiver, int total);
  // One step done. Returns false when the run is to stop.
  bool Advance();
  int Steps() const { return counter_; }

 private:
  TPsfProgress* receiver_ = nullptr;
  int total_ = 0;
  int counter_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
