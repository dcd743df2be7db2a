#include "platform/win/cursor.h"
#include "platform/win/focus.h"
#include "platform/win/message_queue.h"
#include "platform/win/scroll_bars.h"
#include "platform/win/timers.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

// Holding a scroll arrow repeats after a pause, then steadily.
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 50;
// A timer id the layer keeps for itself on the tracked window.
constexpr UINT_PTR kRepeatTimer = 0xFFFF0001;

}  // namespace

namespace win_internal {

bool TrackMouse(HWND hwnd, TrackStep step, void* context, TrackTick tick) {
  if (!IsWindow(hwnd)) return false;
  SetCapture(hwnd);
  MSG m;
  bool released = false;
  POINT last;
  GetCursorPos(&last);
  if (tick) SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs, nullptr);
  for (;;) {
    if (!IsWindow(hwnd) || GetCapture() != hwnd) break;
    if (!GetNestedMessage(&m)) break;
    if (tick && m.hwnd == hwnd && m.message == WM_TIMER && m.wParam == kRepeatTimer) {
      SetTimer(hwnd, kRepeatTimer, kRepeatMs, nullptr);
      tick(hwnd, last, context);
      continue;
    }
    if (m.hwnd == hwnd && (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP)) {
      POINT p{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
      ClientToScreen(hwnd, &p);
      last = p;
      released = m.message == WM_LBUTTONUP;
      step(hwnd, p, released, context);
      if (released) break;
      continue;
    }
    // Keys end nothing here; everything else goes on as usual.
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  if (tick) KillTimer(hwnd, kRepeatTimer);
  if (IsWindow(hwnd) && GetCapture() == hwnd) ReleaseCapture();
  return released && IsWindow(hwnd);
}

}  // namespace win_internal
