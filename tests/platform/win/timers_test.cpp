#include <gtest/gtest.h>

#include "tests/platform/win/recording_window.h"

namespace {

int g_procCalls = 0;
void CountingProc(HWND, UINT, UINT_PTR, DWORD) { ++g_procCalls; }

class Timers : public ::testing::Test {
 protected:
  void SetUp() override {
    w = windows.Top();
    windows.RunUntilIdle();
    windows.ClearLog();
  }
  int TimerMessages(UINT_PTR id) {
    int n = 0;
    for (const LoggedMessage& m : windows.Log({WM_TIMER}))
      if (m.hwnd == w && m.wParam == id) ++n;
    return n;
  }
  RecordingWindows windows;
  HWND w = nullptr;
};

TEST_F(Timers, FireOnlyWhenDueAndCoalesceMissedPeriods) {
  SetTimer(w, 5, 100, nullptr);
  AdvanceManualClock(99);
  windows.RunUntilIdle();
  EXPECT_EQ(TimerMessages(5), 0);
  AdvanceManualClock(1);
  windows.RunUntilIdle();
  EXPECT_EQ(TimerMessages(5), 1);
  // A loop that comes late gets one message for all the periods it missed.
  AdvanceManualClock(1000);
  windows.RunUntilIdle();
  EXPECT_EQ(TimerMessages(5), 2);
}

TEST_F(Timers, KillTimerAndDestroyingTheWindowStopThem) {
  SetTimer(w, 1, 50, nullptr);
  SetTimer(w, 2, 50, nullptr);
  EXPECT_TRUE(KillTimer(w, 1));
  EXPECT_FALSE(KillTimer(w, 1));
  AdvanceManualClock(50);
  windows.RunUntilIdle();
  EXPECT_EQ(TimerMessages(1), 0);
  EXPECT_EQ(TimerMessages(2), 1);
  DestroyWindow(w);
  AdvanceManualClock(50);
  MSG m;
  EXPECT_FALSE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST_F(Timers, CallbackRunsInsteadOfTheWindowProcedure) {
  g_procCalls = 0;
  SetTimer(w, 3, 20, CountingProc);
  AdvanceManualClock(20);
  windows.RunUntilIdle();
  EXPECT_EQ(g_procCalls, 1);
  EXPECT_EQ(TimerMessages(3), 0);
}

TEST_F(Timers, GetMessageWaitingOnlyForATimerJumpsTheManualClock) {
  SetTimer(w, 9, 250, nullptr);
  const DWORD before = GetTickCount();
  MSG m;
  ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(GetTickCount() - before, 250u);
}

TEST_F(Timers, HeadlessGetMessageWithNothingToWaitForEndsInsteadOfHanging) {
  MSG m;
  EXPECT_EQ(GetMessage(&m, nullptr, 0, 0), FALSE);
}

}  // namespace
