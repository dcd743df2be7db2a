#pragma once
// Letting the windows react: the queue is run until nothing is pending, with
// time standing still or moved on by the test.

#include "platform/win/types.h"

// Dispatches every message, paint and due timer until none is left (WM_QUIT
// is kept for the loop that waits for it). Returns how many were dispatched.
int RunUntilIdle();
// Stops the clock (timers fire only as the test moves time on) or lets it run.
void UseTestClock(bool on);
// Moves the test clock on in steps of 10 ms, running the queue after each,
// so a periodic timer of 10 ms or more fires once per period.
void AdvanceClock(DWORD ms);
