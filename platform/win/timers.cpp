#include "platform/win/timers.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/win/messages.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  DWORD interval = 0;
  TIMERPROC proc = nullptr;
  std::uint64_t due = 0;  // ms on the layer's clock
};

struct Clock {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  bool manual = false;
  std::uint64_t manualNow = 0;
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}

std::vector<Timer>& Timers() {
  static std::vector<Timer> timers;
  return timers;
}

std::uint64_t NowMs() {
  Clock& c = TheClock();
  if (c.manual) return c.manualNow;
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - c.start)
                                        .count());
}

// A zero interval would fire on every pass; it runs as fast as a tick.
constexpr DWORD kMinInterval = 1;
constexpr UINT_PTR kFirstThreadTimerId = 0x7000;

}  // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT intervalMs, TIMERPROC proc) {
  if (hwnd && !IsWindow(hwnd)) return 0;
  auto& timers = Timers();
  if (!hwnd) {
    static UINT_PTR next = kFirstThreadTimerId;
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const Timer& t) { return !t.hwnd && t.id == id; });
    if (id == 0 || it == timers.end()) id = next++;
  }
  const DWORD interval = std::max<DWORD>(intervalMs, kMinInterval);
  for (Timer& t : timers) {
    if (t.hwnd == hwnd && t.id == id) {
      t.interval = interval;
      t.proc = proc;
      t.due = NowMs() + interval;
      return hwnd ? (id ? id : 1) : id;
    }
  }
  timers.push_back(Timer{hwnd, id, interval, proc, NowMs() + interval});
  return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  const auto removed = std::erase_if(Timers(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  return removed ? TRUE : FALSE;
}

DWORD GetTickCount() { return static_cast<DWORD>(NowMs()); }
UINT GetDoubleClickTime() { return 500; }
UINT GetCaretBlinkTime() { return 530; }

void SetManualClock(bool on) {
  Clock& c = TheClock();
  if (on == c.manual) return;
  // Switching keeps the time running on from where it was.
  const std::uint64_t now = NowMs();
  c.manual = on;
  if (on) {
    c.manualNow = now;
  } else {
    c.start = std::chrono::steady_clock::now() - std::chrono::milliseconds(now);
  }
}

void AdvanceManualClock(DWORD ms) {
  Clock& c = TheClock();
  if (c.manual) c.manualNow += ms;
}

namespace win_internal {

bool ManualClockOn() { return TheClock().manual; }

bool TakeDueTimer(HWND filter, MSG* msg, bool remove) {
  const std::uint64_t now = NowMs();
  Timer* best = nullptr;
  for (Timer& t : Timers()) {
    if (t.due > now) continue;
    if (filter && t.hwnd != filter && !IsChild(filter, t.hwnd)) continue;
    if (!best || t.due < best->due) best = &t;
  }
  if (!best) return false;
  msg->hwnd = best->hwnd;
  msg->message = WM_TIMER;
  msg->wParam = best->id;
  msg->lParam = reinterpret_cast<LPARAM>(best->proc);
  msg->time = static_cast<DWORD>(now);
  msg->pt = POINT{};
  // However late the loop comes, one WM_TIMER stands for all missed periods.
  if (remove) best->due = now + best->interval;
  return true;
}

int MillisecondsToNextTimer() {
  const auto& timers = Timers();
  if (timers.empty()) return -1;
  const std::uint64_t now = NowMs();
  std::uint64_t next = UINT64_MAX;
  for (const Timer& t : timers) next = std::min(next, t.due);
  return next <= now ? 0 : static_cast<int>(std::min<std::uint64_t>(next - now, INT32_MAX));
}

void ForgetTimers(HWND hwnd) {
  std::erase_if(Timers(), [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

}  // namespace win_internal
