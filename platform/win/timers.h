#pragma once
// Window timers and the tick count, on a monotonic clock. Tests may switch to
// a manual clock that moves only when they advance it.

#include "platform/win/types.h"

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// Starts or restarts timer id of hwnd: WM_TIMER (wParam id, lParam the
// callback) is generated every interval once nothing else waits; at most one
// WM_TIMER per timer is pending, however late the loop runs. With a null hwnd
// the result is a new identifier. Returns 0 on failure.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT intervalMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// Milliseconds since the start of the process; wraps after 49.7 days.
DWORD GetTickCount();
UINT GetDoubleClickTime();
UINT GetCaretBlinkTime();

// The manual clock for tests: while on, time stands still except for
// AdvanceManualClock, and a loop waiting only for a timer jumps to it.
void SetManualClock(bool on);
void AdvanceManualClock(DWORD ms);
