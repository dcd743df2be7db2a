#include <gtest/gtest.h>

#include "platform/win/input_events.h"
#include "tests/platform/win/recording_window.h"

namespace {

class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    top = windows.Top("Input", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, RECT{100, 100, 400, 300});
    child = windows.Child(top, 1, RECT{10, 10, 60, 40});
    windows.RunUntilIdle();
    windows.ClearLog();
  }
  POINT OnScreen(HWND hwnd, int x, int y) {
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    return p;
  }
  void Click(HWND hwnd, int x, int y) {
    const POINT p = OnScreen(hwnd, x, y);
    InjectMouseMove(p);
    InjectMouseButton(MouseButton::Left, true, p);
    InjectMouseButton(MouseButton::Left, false, p);
    windows.RunUntilIdle();
  }
  void Key(int vk, bool down) {
    InjectKey(vk, down);
  }
  std::string Typed(HWND hwnd) {
    std::string s;
    for (const LoggedMessage& m : windows.Log({WM_CHAR}))
      if (m.hwnd == hwnd) s += static_cast<char>(m.wParam);
    return s;
  }
  RecordingWindows windows;
  HWND top = nullptr;
  HWND child = nullptr;
};

TEST_F(Input, AClickReachesTheWindowUnderItInClientCoordinates) {
  Click(child, 5, 7);
  const auto log = windows.Log({WM_LBUTTONDOWN, WM_LBUTTONUP});
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].hwnd, child);
  EXPECT_EQ(log[0].wParam & MK_LBUTTON, MK_LBUTTON);
  EXPECT_EQ(GET_X_LPARAM(log[0].lParam), 5);
  EXPECT_EQ(GET_Y_LPARAM(log[0].lParam), 7);
  EXPECT_EQ(log[1].wParam & MK_LBUTTON, 0u);
  EXPECT_EQ(windows.Messages(child, {WM_NCHITTEST, WM_SETCURSOR}).front(), static_cast<UINT>(WM_NCHITTEST));
}

TEST_F(Input, ASecondClickSoonAfterIsADoubleClickAndAThirdStartsAgain) {
  Click(child, 5, 5);
  AdvanceManualClock(100);
  Click(child, 5, 5);
  AdvanceManualClock(100);
  Click(child, 5, 5);
  AdvanceManualClock(GetDoubleClickTime() + 1);
  Click(child, 5, 5);
  EXPECT_EQ(windows.Messages(child, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
}

TEST_F(Input, ADisabledChildLetsTheClickThroughToItsParent) {
  EnableWindow(child, FALSE);
  Click(child, 5, 5);
  EXPECT_TRUE(windows.Messages(child, {WM_LBUTTONDOWN}).empty());
  ASSERT_EQ(windows.Messages(top, {WM_LBUTTONDOWN}).size(), 1u);
}

TEST_F(Input, ClicksOnADisabledTopLevelWindowAreRefusedWithABeep) {
  EnableWindow(top, FALSE);
  const int beeps = MessageBeepCount();
  Click(top, 100, 100);
  EXPECT_TRUE(windows.Messages(top, {WM_LBUTTONDOWN}).empty());
  EXPECT_EQ(MessageBeepCount(), beeps + 1);
}

TEST_F(Input, AClickOnAnInactiveWindowActivatesIt) {
  const HWND other = windows.Top("Other", WS_POPUP | WS_VISIBLE, RECT{600, 100, 700, 200});
  ASSERT_EQ(GetActiveWindow(), other);
  Click(child, 5, 5);
  EXPECT_EQ(GetActiveWindow(), top);
  EXPECT_EQ(windows.Messages(child, {WM_MOUSEACTIVATE}).size(), 1u);
}

TEST_F(Input, KeysGoToTheFocusAndTranslateIntoCharacters) {
  SetFocus(child);
  Key('A', true);
  Key('A', false);
  Key(VK_SHIFT, true);
  Key('B', true);
  Key('B', false);
  Key('1', true);
  Key('1', false);
  Key(VK_SHIFT, false);
  Key(VK_OEM_PERIOD, true);
  Key(VK_OEM_PERIOD, false);
  Key(VK_CONTROL, true);
  Key('C', true);
  Key('C', false);
  Key(VK_CONTROL, false);
  Key(VK_RETURN, true);
  Key(VK_RETURN, false);
  windows.RunUntilIdle();
  EXPECT_EQ(Typed(child), std::string("aB!.\x03\r"));
  // The character follows its key-down at once.
  const auto order = windows.Messages(child, {WM_KEYDOWN, WM_KEYUP, WM_CHAR});
  EXPECT_EQ(std::vector<UINT>(order.begin(), order.begin() + 3), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
}

TEST_F(Input, KeyStateFollowsTheMessagesAsTheyAreProcessed) {
  SetFocus(child);
  SHORT duringKey = 0;
  windows.OnMessage(child, [&](HWND, UINT m, WPARAM wp, LPARAM, LRESULT*) {
    if (m == WM_KEYDOWN && wp == 'X') duringKey = GetKeyState(VK_SHIFT);
    return false;
  });
  Key(VK_SHIFT, true);
  Key('X', true);
  Key('X', false);
  Key(VK_SHIFT, false);
  // Nothing processed yet: the asynchronous state is up already, the other not.
  EXPECT_GE(GetAsyncKeyState(VK_SHIFT), 0);
  windows.RunUntilIdle();
  EXPECT_LT(duringKey, 0);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST_F(Input, AltKeysAndKeysWithoutFocusAreSystemKeys) {
  SetFocus(child);
  Key(VK_MENU, true);
  Key('F', true);
  Key('F', false);
  Key(VK_MENU, false);
  windows.RunUntilIdle();
  const auto sys = windows.Messages(child, {WM_SYSKEYDOWN, WM_SYSCHAR, WM_KEYDOWN});
  EXPECT_EQ(sys, (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR}));
}

TEST_F(Input, TheCloseBoxClosesTheWindowWhenReleasedOverIt) {
  RECT r;
  GetWindowRect(top, &r);
  // The close box is at the right end of the caption.
  const POINT close{r.right - 12, r.top + 10};
  ASSERT_EQ(SendMessage(top, WM_NCHITTEST, 0, MAKEPOINTLPARAM(close.x, close.y)), HTCLOSE);
  InjectMouseMove(close);
  InjectMouseButton(MouseButton::Left, true, close);
  InjectMouseButton(MouseButton::Left, false, close);
  windows.RunUntilIdle();
  EXPECT_FALSE(IsWindow(top));
}

TEST_F(Input, ScrollBarArrowsAndTrackSendScrollMessages) {
  SetScrollRange(top, SB_VERT, 0, 50, TRUE);
  RECT r, client;
  GetWindowRect(top, &r);
  GetClientRect(top, &client);
  POINT origin{0, 0};
  ClientToScreen(top, &origin);
  const int barX = origin.x + client.right + 8;
  auto press = [&](int y) {
    const POINT p{barX, y};
    InjectMouseMove(p);
    InjectMouseButton(MouseButton::Left, true, p);
    InjectMouseButton(MouseButton::Left, false, p);
    windows.RunUntilIdle();
  };
  press(origin.y + client.bottom - 5);  // the down arrow
  press(origin.y + client.bottom - 30);  // the track below the thumb
  std::vector<WORD> codes;
  for (const LoggedMessage& m : windows.Log({WM_VSCROLL})) codes.push_back(LOWORD(m.wParam));
  EXPECT_EQ(codes, (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL}));
}

TEST_F(Input, TheCloseRequestOfTheDisplayIsTheCloseBoxsCommandUnlessAModalDialogDisabledTheWindow) {
  EnableWindow(top, FALSE);
  InjectCloseRequest(top);
  windows.RunUntilIdle();
  EXPECT_TRUE(IsWindow(top));
  EnableWindow(top, TRUE);
  InjectCloseRequest(top);
  windows.RunUntilIdle();
  // The close box's way: the system command first, then WM_CLOSE.
  EXPECT_EQ(windows.Messages(top, {WM_SYSCOMMAND}).size(), 1u);
  EXPECT_EQ(windows.Messages(top, {WM_CLOSE}).size(), 1u);
  EXPECT_FALSE(IsWindow(top));
}

}  // namespace

namespace {

TEST(Cursor, TheClassCursorShowsOverTheClientAndSizingArrowsOverTheBorders) {
  RecordingWindows windows;
  const HWND top = windows.Top("Cursor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 400, 300});
  windows.RunUntilIdle();
  SetClassLongPtr(top, GCL_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursor(nullptr, IDC_CROSS)));
  struct Case {
    POINT at;
    LPCSTR cursor;
  };
  const Case cases[] = {
      {{250, 200}, IDC_CROSS},
      {{101, 200}, IDC_SIZEWE},
      {{250, 298}, IDC_SIZENS},
      {{101, 101}, IDC_SIZENWSE},
      {{250, 110}, IDC_ARROW},
  };
  for (const Case& c : cases) {
    InjectMouseMove(c.at);
    windows.RunUntilIdle();
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, c.cursor)) << c.at.x << "," << c.at.y;
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, c.at.x);
  }
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(1)), nullptr);
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(ShowCursor(TRUE), 0);
}

TEST(Cursor, CreatedCursorsCarryTheirMaskImage) {
  // 16 x 2: the first row opaque black, the second transparent.
  const unsigned char andMask[] = {0x00, 0x00, 0xFF, 0xFF};
  const unsigned char xorMask[] = {0x00, 0x00, 0x00, 0x00};
  const HCURSOR c = CreateCursor(nullptr, 3, 1, 16, 2, andMask, xorMask);
  ASSERT_NE(c, nullptr);
  const CursorImage* image = GetCursorImage(c);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->hotSpot.x, 3);
  EXPECT_EQ(image->opaque[0], 1);
  EXPECT_EQ(image->opaque[16], 0);
  EXPECT_TRUE(DestroyCursor(c));
  EXPECT_FALSE(DestroyCursor(c));
}

}  // namespace

namespace {

TEST(MouseRouting, AWindowTransparentToTheMouseLetsClicksThroughToTheOneBelow) {
  RecordingWindows windows;
  const HWND top = windows.Top("Group", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200});
  const HWND radio = windows.Child(top, 1, RECT{20, 20, 80, 40});
  const HWND group = windows.Child(top, 2, RECT{10, 10, 150, 150});  // made later: on top
  windows.OnMessage(group, [](HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
    if (m != WM_NCHITTEST) return false;
    *r = HTTRANSPARENT;
    return true;
  });
  windows.RunUntilIdle();
  windows.ClearLog();
  for (const POINT p : {POINT{30, 30}, POINT{100, 100}}) {
    InjectMouseButton(MouseButton::Left, true, p);
    InjectMouseButton(MouseButton::Left, false, p);
  }
  windows.RunUntilIdle();
  EXPECT_EQ(windows.Messages(radio, {WM_LBUTTONDOWN}).size(), 1u);
  EXPECT_EQ(windows.Messages(top, {WM_LBUTTONDOWN}).size(), 1u);
  EXPECT_TRUE(windows.Messages(group, {WM_LBUTTONDOWN}).empty());
}

}  // namespace
