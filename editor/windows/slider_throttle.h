#pragma once
// The throttle of the lens page's bending slider: a drag sends a stream of
// positions, and rebuilding the lens for each would lag behind the thumb, so
// at most one position per 100 ms is taken. The position where the drag
// ends is never lost: when the last one was dropped, the end of the scroll
// takes it.

#include <functional>

#include "platform/win/types.h"

class TSliderThrottle {
 public:
  // Positions are taken when more than this many ms have passed.
  static constexpr DWORD kQuietMs = 99;

  // clock: milliseconds, as GetTickCount counts them.
  explicit TSliderThrottle(std::function<DWORD()> clock);

  // Whether to take the slider's position now. endOfScroll: the scroll has
  // ended (SB_ENDSCROLL), which takes the position only when the last one
  // was dropped.
  bool Take(bool endOfScroll = false);

 private:
  std::function<DWORD()> clock_;
  bool taken_ = false;   // a position has been taken since construction
  DWORD last_ = 0;       // when
  bool dropped_ = false;  // the newest position was dropped
};
