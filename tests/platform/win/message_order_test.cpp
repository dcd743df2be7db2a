#include <gtest/gtest.h>

#include "tests/platform/win/recording_window.h"

namespace {

constexpr UINT kFirst = WM_USER + 1;
constexpr UINT kSecond = WM_USER + 2;
constexpr UINT kSent = WM_USER + 3;

class MessageOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    w = windows.Top();
    windows.RunUntilIdle();
    windows.ClearLog();
  }
  RecordingWindows windows;
  HWND w = nullptr;
};

TEST_F(MessageOrder, SentMessagesRunAtOncePostedOnesWaitInOrder) {
  PostMessage(w, kFirst, 0, 0);
  PostMessage(w, kSecond, 0, 0);
  SendMessage(w, kSent, 0, 0);
  EXPECT_EQ(windows.Messages(w), (std::vector<UINT>{kSent}));
  windows.RunUntilIdle();
  EXPECT_EQ(windows.Messages(w, {kFirst, kSecond, kSent}), (std::vector<UINT>{kSent, kFirst, kSecond}));
}

TEST_F(MessageOrder, QuitComesAfterWhatIsQueuedAndEndsGetMessage) {
  PostQuitMessage(3);
  PostMessage(w, kFirst, 0, 0);
  MSG m;
  ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, kFirst);
  EXPECT_EQ(GetMessage(&m, nullptr, 0, 0), FALSE);
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 3u);
}

TEST_F(MessageOrder, PeekFiltersByWindowAndRangeAndCanLeaveTheMessage) {
  const HWND child = windows.Child(w, 7, RECT{0, 0, 10, 10});
  const HWND other = windows.Top("Other");
  windows.RunUntilIdle();
  PostMessage(other, kFirst, 0, 0);
  PostMessage(child, kSecond, 0, 0);
  MSG m;
  // A window filter takes its children's messages too.
  ASSERT_TRUE(PeekMessage(&m, w, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.hwnd, child);
  ASSERT_TRUE(PeekMessage(&m, nullptr, kSecond, kSecond, PM_REMOVE));
  EXPECT_EQ(m.message, kSecond);
  EXPECT_FALSE(PeekMessage(&m, w, kFirst, kSecond, PM_REMOVE));
  ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, kFirst);
  EXPECT_EQ(m.hwnd, other);
}

TEST_F(MessageOrder, PaintComesWhenNothingIsPostedAndTimersLast) {
  SetTimer(w, 1, 10, nullptr);
  AdvanceManualClock(10);
  InvalidateRect(w, nullptr, TRUE);
  PostMessage(w, kFirst, 0, 0);
  std::vector<UINT> order;
  MSG m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
    order.push_back(m.message);
    DispatchMessage(&m);
  }
  EXPECT_EQ(order, (std::vector<UINT>{kFirst, WM_PAINT, WM_TIMER}));
}

TEST_F(MessageOrder, NestedLoopDispatchesEverythingAndTheOuterLoopGoesOn) {
  // The handler of kFirst polls like a long computation: every pending
  // message runs inside it, its own window's included.
  std::vector<UINT> seenDuringPoll;
  windows.OnMessage(w, [&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT*) {
    if (message == kFirst) {
      PostMessage(hwnd, kSent, 0, 0);
      MSG m;
      while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        seenDuringPoll.push_back(m.message);
        DispatchMessage(&m);
      }
      return true;
    }
    return false;
  });
  PostMessage(w, kFirst, 0, 0);
  PostMessage(w, kSecond, 0, 0);
  windows.RunUntilIdle();
  EXPECT_EQ(seenDuringPoll, (std::vector<UINT>{kSecond, kSent}));
  EXPECT_EQ(windows.Messages(w, {kFirst, kSecond, kSent}), (std::vector<UINT>{kFirst, kSecond, kSent}));
}

TEST_F(MessageOrder, PollSurvivesItsWindowClosingMidHandler) {
  const HWND other = windows.Top("Other");
  windows.RunUntilIdle();
  bool pollEnded = false;
  windows.OnMessage(w, [&](HWND, UINT message, WPARAM, LPARAM, LRESULT*) {
    if (message == kFirst) {
      MSG m;
      while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&m);
      pollEnded = true;
      return true;
    }
    return false;
  });
  PostMessage(w, kFirst, 0, 0);
  PostMessage(w, WM_CLOSE, 0, 0);
  PostMessage(other, kSecond, 0, 0);
  windows.RunUntilIdle();
  EXPECT_TRUE(pollEnded);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(windows.Messages(other, {kSecond}), (std::vector<UINT>{kSecond}));
}

TEST_F(MessageOrder, MessagesForADestroyedWindowAreDropped) {
  PostMessage(w, kFirst, 0, 0);
  DestroyWindow(w);
  windows.ClearLog();
  windows.RunUntilIdle();
  EXPECT_TRUE(windows.Log().empty());
  EXPECT_FALSE(PostMessage(w, kFirst, 0, 0));
  EXPECT_EQ(SendMessage(w, kFirst, 0, 0), 0);
}

TEST_F(MessageOrder, ModalLoopObserverSeesTheLoopsWindow) {
  HWND seen = nullptr;
  SetModalLoopObserver([&](HWND window) { seen = window; });
  NotifyModalLoopStarted(w);
  SetModalLoopObserver({});
  EXPECT_EQ(seen, w);
}

}  // namespace
