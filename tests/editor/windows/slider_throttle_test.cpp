// The bending slider's throttle on a clock the test moves.

#include "editor/windows/slider_throttle.h"

#include <gtest/gtest.h>

namespace {

TEST(SliderThrottle, TakesOnePositionPerHundredMillisecondsAndNeverTheLastLost) {
  DWORD now = 0xFFFFFF00u;  // near the wrap of the tick count
  TSliderThrottle throttle([&] { return now; });
  const struct {
    DWORD advance;
    bool end;
    bool taken;
  } events[] = {
      {0, false, true},     // the first is always taken
      {50, false, false},   // too soon
      {49, false, false},   // 99 ms after the taken one: still too soon
      {1, false, true},     // 100 ms
      {0, true, false},     // the end of the scroll: nothing was dropped
      {10, false, false},   // dropped...
      {5, true, true},      // ...so the end of the scroll takes it
      {0, true, false},     // once
      {500, false, true},
  };
  int i = 0;
  for (const auto& e : events) {
    now += e.advance;
    EXPECT_EQ(throttle.Take(e.end), e.taken) << "event " << i++;
  }
}

}  // namespace
