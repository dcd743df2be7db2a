#include "platform/testing/run_queue.h"

#include <algorithm>

#include "platform/win/message_queue.h"
#include "platform/win/timers.h"

namespace {

constexpr DWORD kStepMs = 10;

}  // namespace

int RunUntilIdle() {
  int dispatched = 0;
  MSG m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
    ++dispatched;
  }
  return dispatched;
}

void UseTestClock(bool on) { SetManualClock(on); }

void AdvanceClock(DWORD ms) {
  SetManualClock(true);
  RunUntilIdle();
  while (ms > 0) {
    const DWORD step = std::min(ms, kStepMs);
    AdvanceManualClock(step);
    ms -= step;
    RunUntilIdle();
  }
}
