#include "editor/windows/slider_throttle.h"

#include <utility>

TSliderThrottle::TSliderThrottle(std::function<DWORD()> clock) : clock_(std::move(clock)) {}

bool TSliderThrottle::Take(bool endOfScroll) {
  if (endOfScroll) {
    const bool take = dropped_;
    dropped_ = false;
    if (take) last_ = clock_();
    return take;
  }
  const DWORD now = clock_();
  // Unsigned difference: correct across the wrap of the tick count.
  if (taken_ && now - last_ <= kQuietMs) {
    dropped_ = true;
    return false;
  }
  taken_ = true;
  last_ = now;
  dropped_ = false;
  return true;
}
