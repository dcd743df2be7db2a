#include "optics/system/psf_progress.h"

#include "foundation/progress_times.h"

TPsfProgressRun::TPsfProgressRun(TPsfProgress* receiver, int total)
    : receiver_(receiver), total_(total) {}

bool TPsfProgressRun::Advance() {
  ++counter_;
  if (!receiver_) return true;
  const auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start_)
                             .count();
  const int elapsed = static_cast<int>(elapsedMs / 1000);
  const int estimated =
      static_cast<int>(static_cast<double>(elapsedMs) / 1000.0 / counter_ * total_);
  return receiver_->Advance(counter_, total_, ProgressTimesText("PSF nodes", elapsed, estimated).c_str());
}
