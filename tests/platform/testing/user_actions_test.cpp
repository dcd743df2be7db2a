#include "platform/testing/user_actions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_finder.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"

namespace {

struct Seen {
  std::vector<POINT> clicks;
  std::string typed;
  int timers = 0;
};
Seen g_seen;

LRESULT NotePad(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_LBUTTONDOWN: g_seen.clicks.push_back(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}); return 0;
    case WM_CHAR: g_seen.typed += static_cast<char>(wp); return 0;
    case WM_TIMER: ++g_seen.timers; return 0;
  }
  return DefWindowProc(h, m, wp, lp);
}

class UserActions : public ::testing::Test {
 protected:
  void SetUp() override {
    static const ATOM registered = [] {
      WNDCLASS wc;
      wc.lpfnWndProc = NotePad;
      wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
      wc.lpszClassName = "NotePadTest";
      return RegisterClass(&wc);
    }();
    ASSERT_NE(registered, 0);
    g_seen = Seen{};
    UseTestClock(true);
    frame = CreateWindow("NotePadTest", "Spot diagram", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 240, 160,
                         nullptr, nullptr, nullptr, nullptr);
    pad = CreateWindowEx(WS_EX_CLIENTEDGE, "NotePadTest", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 60, frame,
                         reinterpret_cast<HMENU>(std::intptr_t{301}), nullptr, nullptr);
    RunUntilIdle();
  }
  void TearDown() override {
    DestroyWindow(frame);
    RunUntilIdle();
    ClearDialogScripts();
    UseTestClock(false);
  }
  HWND frame = nullptr;
  HWND pad = nullptr;
};

TEST_F(UserActions, ClicksAndTypingReachTheWindowAsAUsersWould) {
  Click(pad, POINT{12, 8});
  ASSERT_TRUE(Type(pad, "f/2.8 Cooke\n"));
  EXPECT_FALSE(Type(pad, "\xB5m"));  // no such key on the keyboard
  RunUntilIdle();
  ASSERT_EQ(g_seen.clicks.size(), 1u);
  EXPECT_EQ(g_seen.clicks[0].x, 12);
  EXPECT_EQ(g_seen.clicks[0].y, 8);
  EXPECT_EQ(g_seen.typed, "f/2.8 Cooke\r");
  EXPECT_EQ(GetFocus(), pad);
}

TEST_F(UserActions, TheTestClockDrivesTimers) {
  SetTimer(pad, 1, 100, nullptr);
  AdvanceClock(350);
  EXPECT_EQ(g_seen.timers, 3);
}

TEST_F(UserActions, WindowsAreFoundByCaptionClassAndId) {
  EXPECT_EQ(FindWindowByCaption("Spot diagram"), frame);
  EXPECT_EQ(FindWindowByClass("notepadtest"), frame);
  EXPECT_EQ(FindChildById(frame, 301), pad);
  EXPECT_EQ(FindWindowByCaption("No such window"), nullptr);
}

TEST_F(UserActions, ADialogScriptRunsWhenItsModalLoopStarts) {
  const HWND dialog = CreateWindow("NotePadTest", "Choose glass", WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 60, 200,
                                   100, frame, nullptr, nullptr, nullptr);
  static const char kResource[] = "CHOOSEGLASSDLG";
  SetProp(dialog, kDialogResourceProp, reinterpret_cast<HANDLE>(const_cast<char*>(kResource)));
  std::vector<HWND> answered;
  WhenDialogOpens("CHOOSEGLASSDLG", [&](HWND d) { answered.push_back(d); });
  NotifyModalLoopStarted(dialog);
  NotifyModalLoopStarted(dialog);  // the script answered once only
  EXPECT_EQ(answered, (std::vector<HWND>{dialog}));
  EXPECT_EQ(UnansweredDialogs(), 1);
  WhenDialogOpens("Choose glass", [&](HWND d) { answered.push_back(d); });
  NotifyModalLoopStarted(dialog);
  EXPECT_EQ(answered.size(), 2u);
  DestroyWindow(dialog);
}

TEST_F(UserActions, SnapshotsShowTheClassicFrameAndAreWrittenAsPng) {
  const Raster shot = CaptureWindow(frame);
  ASSERT_EQ(shot.width, 240);
  ASSERT_EQ(shot.height, 160);
  // Active caption blue under the title, grey face in the client area.
  EXPECT_EQ(shot.At(120, 12), 0x000080u);
  EXPECT_EQ(shot.At(200, 120), 0xC0C0C0u);
  const Raster child = CaptureWindow(pad);
  EXPECT_EQ(child.width, 100);
  EXPECT_EQ(child.At(0, 0), 0x808080u);  // the sunken edge's shadow
  std::string error;
  EXPECT_TRUE(SaveWindowPng(frame, "spot_diagram_frame.png", &error)) << error;
  EXPECT_FALSE(SaveWindowPng(reinterpret_cast<HWND>(std::uintptr_t{1}), "none.png", &error));
}

}  // namespace
