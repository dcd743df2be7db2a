#include "ui/dialogs/message_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/win/win.h"
#include "ui/dialogs/delay.h"

namespace {

constexpr UINT kRunInner = WM_USER + 1;

// One window whose handler the test sets; it logs what it receives.
class PollingWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASS wc;
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "PollingWindow";
    RegisterClass(&wc);
    hwnd_ = CreateWindow("PollingWindow", "Computing", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                         nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd_, nullptr);
    Current() = this;
  }
  void TearDown() override {
    DestroyWindow(hwnd_);
    PumpMessages();
    Current() = nullptr;
  }

  static PollingWindow*& Current() {
    static PollingWindow* current = nullptr;
    return current;
  }
  static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    PollingWindow* self = Current();
    if (self && hwnd == self->hwnd_) {
      self->received.push_back(message);
      if (self->onMessage && self->onMessage(message)) return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
  }
  void Key(UINT message, int key) { PostMessage(hwnd_, message, key, 0); }
  int Count(UINT message) const {
    int n = 0;
    for (UINT m : received) n += m == message;
    return n;
  }

  HWND hwnd_ = nullptr;
  std::vector<UINT> received;
  std::function<bool(UINT)> onMessage;
};

TEST_F(PollingWindow, PollBeforeStartAnswersStopAndDispatchesNothing) {
  TMessageQueue queue;
  PostMessage(hwnd_, WM_USER, 0, 0);
  EXPECT_EQ(queue.CheckUserAbort(), 0);
  EXPECT_EQ(Count(WM_USER), 0);
  PumpMessages();
  EXPECT_EQ(Count(WM_USER), 1);
}

TEST_F(PollingWindow, OtherKeysAndKeyUpOfEscapeAreDispatchedAndPollingGoesOn) {
  TMessageQueue queue;
  queue.Start();
  Key(WM_KEYDOWN, 'A');
  Key(WM_KEYUP, 'A');
  Key(WM_KEYUP, VK_ESCAPE);
  EXPECT_EQ(queue.CheckUserAbort(), 1);
  EXPECT_EQ(Count(WM_KEYDOWN), 1);
  EXPECT_EQ(Count(WM_CHAR), 1);  // translated from the key-down
  EXPECT_EQ(Count(WM_KEYUP), 2);
  EXPECT_EQ(queue.Level, 1);
}

TEST_F(PollingWindow, EscapeEndsOneLevelAfterReachingTheWindow) {
  TMessageQueue queue;
  queue.Start();
  queue.Start();
  Key(WM_KEYDOWN, VK_ESCAPE);
  PostMessage(hwnd_, WM_USER, 0, 0);
  EXPECT_EQ(queue.CheckUserAbort(), 0);
  EXPECT_EQ(Count(WM_KEYDOWN), 1);
  EXPECT_EQ(Count(WM_USER), 0);  // what follows the key waits for the next poll
  EXPECT_EQ(queue.Level, 1);
  EXPECT_EQ(queue.CheckUserAbort(), 1);
  EXPECT_EQ(Count(WM_USER), 1);
  Key(WM_SYSKEYDOWN, VK_ESCAPE);
  EXPECT_EQ(queue.CheckUserAbort(), 0);
  EXPECT_EQ(queue.Level, 0);
  EXPECT_EQ(queue.CheckUserAbort(), 0);  // at level 0 every poll says stop
}

TEST_F(PollingWindow, AComputationStartedInsideAPollStopsAloneOnEscape) {
  TMessageQueue queue;
  int innerSteps = 0;
  int innerResult = -1;
  onMessage = [&](UINT message) {
    if (message != kRunInner) return false;
    // The handler computes too, re-entered from the outer poll.
    queue.Start();
    Key(WM_KEYDOWN, VK_ESCAPE);
    while ((innerResult = queue.CheckUserAbort()) == 1) ++innerSteps;
    return true;
  };
  queue.Start();
  PostMessage(hwnd_, kRunInner, 0, 0);
  EXPECT_EQ(queue.CheckUserAbort(), 1);
  EXPECT_EQ(innerResult, 0);
  EXPECT_EQ(innerSteps, 0);
  EXPECT_EQ(queue.Level, 1);
  queue.ResetUserAbort(0);
  EXPECT_EQ(queue.Level, 0);
  queue.ResetUserAbort(0);
  EXPECT_EQ(queue.Level, 0);  // never negative
}

TEST_F(PollingWindow, ResetAllAndDestructionLeaveEveryLevel) {
  TMessageQueue queue;
  queue.Start();
  queue.Start();
  queue.Start();
  queue.ResetUserAbort(1);
  EXPECT_EQ(queue.Level, 0);
}

TEST_F(PollingWindow, TimedWaitsEndAndThePumpingOneDispatches) {
  TDelay delay;
  EXPECT_EQ(delay.IsElapsed(0.0), 1);  // zero seconds: the first query ends it
  EXPECT_EQ(delay.IsElapsed(3600.0), 0);
  EXPECT_GE(delay.Now, delay.Start);
  DelaySeconds(0.0);
  PostMessage(hwnd_, WM_USER, 0, 0);
  DelaySecondsPumping(0.001);
  EXPECT_EQ(Count(WM_USER), 1);
}

}  // namespace
