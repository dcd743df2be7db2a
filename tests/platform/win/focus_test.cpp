#include <gtest/gtest.h>

#include "platform/win/input_events.h"
#include "tests/platform/win/recording_window.h"

namespace {

TEST(Focus, MovingTheFocusTellsBothWindowsAboutEachOther) {
  RecordingWindows windows;
  const HWND top = windows.Top();
  const HWND a = windows.Child(top, 1, RECT{0, 0, 10, 10});
  const HWND b = windows.Child(top, 2, RECT{20, 0, 30, 10});
  SetFocus(a);
  windows.ClearLog();
  EXPECT_EQ(SetFocus(b), a);
  const auto log = windows.Log({WM_KILLFOCUS, WM_SETFOCUS});
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].hwnd, a);
  EXPECT_EQ(log[0].message, static_cast<UINT>(WM_KILLFOCUS));
  EXPECT_EQ(log[0].wParam, reinterpret_cast<WPARAM>(b));
  EXPECT_EQ(log[1].hwnd, b);
  EXPECT_EQ(log[1].wParam, reinterpret_cast<WPARAM>(a));
  EXPECT_EQ(GetFocus(), b);
}

TEST(Focus, ActivationMovesBetweenTopLevelWindowsAndTakesTheFocus) {
  RecordingWindows windows;
  const HWND first = windows.Top("First");
  const HWND second = windows.Top("Second");
  EXPECT_EQ(GetActiveWindow(), second);  // showing activates
  windows.ClearLog();
  const HWND child = windows.Child(first, 1, RECT{0, 0, 10, 10});
  SetFocus(child);
  EXPECT_EQ(GetActiveWindow(), first);
  const auto activations = windows.Log({WM_ACTIVATE});
  ASSERT_EQ(activations.size(), 2u);
  EXPECT_EQ(activations[0].hwnd, second);
  EXPECT_EQ(LOWORD(activations[0].wParam), WA_INACTIVE);
  EXPECT_EQ(activations[1].hwnd, first);
  EXPECT_EQ(LOWORD(activations[1].wParam), WA_ACTIVE);
  EXPECT_EQ(GetFocus(), child);
  // Destroying the active window hands activation on.
  DestroyWindow(first);
  EXPECT_EQ(GetActiveWindow(), second);
  EXPECT_EQ(GetFocus(), second);
}

// Owned windows (palettes, a tool tip over its shadow) lie above their
// owner: activating the owner brings them along, in their order, so the
// mouse over a palette reaches the palette and not the frame below it.
TEST(Focus, ActivatingAnOwnerKeepsItsOwnedWindowsAboveIt) {
  RecordingWindows windows;
  const HWND frame = windows.Top("Frame");
  const DWORD popup = WS_POPUP | WS_VISIBLE;
  const HWND shadow = windows.Top("Shadow", popup, RECT{154, 154, 204, 174}, frame);
  const HWND palette = windows.Top("Palette", popup, RECT{150, 150, 200, 170}, frame);
  const HWND other = windows.Top("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{500, 100, 700, 300});
  EXPECT_EQ(GetActiveWindow(), other);
  SetActiveWindow(frame);
  EXPECT_EQ(WindowFromPoint(POINT{160, 160}), palette);
  EXPECT_EQ(WindowFromPoint(POINT{202, 172}), shadow);
  EXPECT_EQ(WindowFromPoint(POINT{300, 250}), frame);
  // Bringing the owner to the top does the same.
  SetActiveWindow(other);
  SetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(WindowFromPoint(POINT{160, 160}), palette);
}

TEST(Focus, DisablingOrHidingTheFocusWindowTakesTheFocusAway) {
  RecordingWindows windows;
  const HWND top = windows.Top();
  const HWND a = windows.Child(top, 1, RECT{0, 0, 10, 10});
  SetFocus(a);
  EnableWindow(a, FALSE);
  EXPECT_NE(GetFocus(), a);
  EXPECT_FALSE(IsWindowEnabled(a));
  EnableWindow(a, TRUE);
  SetFocus(a);
  ShowWindow(a, SW_HIDE);
  EXPECT_NE(GetFocus(), a);
}

TEST(Capture, TheCaptureWindowGetsTheMouseEverywhereAndHearsWhenItLosesIt) {
  RecordingWindows windows;
  const HWND top = windows.Top("Top", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200});
  const HWND a = windows.Child(top, 1, RECT{10, 10, 50, 50});
  SetCapture(a);
  windows.ClearLog();
  InjectMouseMove(POINT{150, 160});
  windows.RunUntilIdle();
  const auto moves = windows.Log({WM_MOUSEMOVE});
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].hwnd, a);
  EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), 140);
  EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), 150);
  SetCapture(top);
  EXPECT_EQ(windows.Messages(a, {WM_CAPTURECHANGED}).size(), 1u);
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
