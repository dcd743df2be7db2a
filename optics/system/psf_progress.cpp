#include "optics/system/psf_progress.h"

#include <cstdio>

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
  char text[128];
  std::snprintf(text, sizeof text, "PSF nodes. Times: elapsed- %02d:%02d, estimated- %02d:%02d",
                elapsed / 60, elapsed % 60, estimated / 60, estimated % 60);
  return receiver_->Advance(counter_, total_, text);
}
