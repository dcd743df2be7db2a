#pragma once
// How a point-spread computation reports its progress without knowing the
// window that shows it. The caller installs a progress receiver for the run
// and starts the clock; the samplers advance it once per grid row or ring.

// Implemented by the window that shows the gauge.
class TPsfProgress {
 public:
  virtual ~TPsfProgress() = default;
  // done of total steps have run; text is the progress line to show.
  // Returns false when the user asked to stop.
  virtual bool Advance(int done, int total, const char* text) = 0;
};

// Installs the receiver (null: none) for a run of `total` steps, resets the
// step counter and starts the clock.
void StartPsfProgress(TPsfProgress* progress, int total);
// One step done. Returns false when the run is to stop.
bool AdvancePsfProgress();
