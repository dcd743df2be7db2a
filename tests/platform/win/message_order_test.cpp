#include <gtest/gtest.h>

#include "tests/platform/win/recording_window.h"

namespace {

constexpr UINT kFirst = WM_USER + 1;
constexpr UINT kSecond = WM_USER + 2;
constexpr UINT kSent = WM_USER + 3;

TEST(MessageOrder, SentMessagesRunAtOncePostedOnesWaitInOrder) {
  RecordingWindows windows;
  const HWND w = windows.Top();
  windows.RunUntilIdle();
  windows.ClearLog();
  PostMessage(w, kFirst, 0, 0);
  PostMessage(w, kSecond, 0, 0);
  SendMessage(w, kSent, 0, 0);
  EXPECT_EQ(windows.Messages(w), (std::vector<UINT>{kSent}));
  windows.RunUntilIdle();
  EXPECT_EQ(windows.Messages(w, {kFirst, kSecond, kSent}), (std::vector<UINT>{kSent, kFirst, kSecond}));
}

}  // namespace
