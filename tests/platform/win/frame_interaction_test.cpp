#include <gtest/gtest.h>

#include "platform/gdi/drawing.h"
#include "platform/gdi/region.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/win/frame_layout.h"
#include "platform/win/input_events.h"
#include "platform/win/menu_bar.h"
#include "tests/platform/win/recording_window.h"

namespace {

void Press(POINT from, POINT to) {
  InjectMouseMove(from);
  InjectMouseButton(MouseButton::Left, true, from);
  InjectMouseMove(to);
  InjectMouseButton(MouseButton::Left, false, to);
}

TEST(FrameInteraction, DraggingTheCaptionMovesAndABorderSizesTheWindow) {
  RecordingWindows windows;
  const HWND w = windows.Top("Drag", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 400, 300});
  windows.RunUntilIdle();
  Press(POINT{200, 110}, POINT{250, 160});
  windows.RunUntilIdle();
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 150);
  EXPECT_EQ(r.top, 150);
  EXPECT_EQ(r.right - r.left, 300);
  Press(POINT{r.right - 1, 250}, POINT{r.right + 39, 250});
  windows.RunUntilIdle();
  GetWindowRect(w, &r);
  EXPECT_EQ(r.right - r.left, 340);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST(FrameInteraction, DraggingTheThumbTracksAndEndsWithItsPosition) {
  RecordingWindows windows;
  const HWND w = windows.Top("Thumb", WS_POPUP | WS_VSCROLL | WS_VISIBLE, RECT{0, 0, 100, 216});
  SetScrollRange(w, SB_VERT, 0, 100, TRUE);
  windows.RunUntilIdle();
  windows.ClearLog();
  // The bar runs the whole height: 16-pixel arrows, a 184-pixel track and a
  // 16-pixel thumb at the top of it.
  Press(POINT{92, 24}, POINT{92, 24 + 84});
  windows.RunUntilIdle();
  std::vector<std::pair<WORD, WORD>> scrolls;
  for (const LoggedMessage& m : windows.Log({WM_VSCROLL})) scrolls.emplace_back(LOWORD(m.wParam), HIWORD(m.wParam));
  ASSERT_GE(scrolls.size(), 3u);
  EXPECT_EQ(scrolls.front().first, SB_THUMBTRACK);
  EXPECT_EQ(scrolls[scrolls.size() - 2], (std::pair<WORD, WORD>{SB_THUMBPOSITION, 50}));
  EXPECT_EQ(scrolls.back().first, SB_ENDSCROLL);
  // The window moves the position itself; the bar does not.
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 0);
}

int g_menuTracks = 0;
int g_menuKeys = 0;
int g_lastMenuKey = -1;

TEST(FrameInteraction, TheMenuBarIsLaidOutHereAndHandedToTheMenuCode) {
  RecordingWindows windows;
  MenuBarHandlers handlers;
  handlers.track = [](HWND, HMENU, POINT) { ++g_menuTracks; };
  handlers.key = [](HWND, HMENU, int key) {
    ++g_menuKeys;
    g_lastMenuKey = key;
  };
  SetMenuBarHandlers(handlers);
  const HWND w = windows.Top("Menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 200});
  RECT before;
  GetClientRect(w, &before);
  SetMenu(w, reinterpret_cast<HMENU>(std::uintptr_t{0x77}));
  RECT after;
  GetClientRect(w, &after);
  EXPECT_EQ(before.bottom - after.bottom, GetSystemMetrics(SM_CYMENU));
  POINT client{0, 0};
  ClientToScreen(w, &client);
  const POINT onBar{client.x + 20, client.y - 5};
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKEPOINTLPARAM(onBar.x, onBar.y)), HTMENU);
  InjectMouseMove(onBar);
  InjectMouseButton(MouseButton::Left, true, onBar);
  InjectMouseButton(MouseButton::Left, false, onBar);
  InjectKey(VK_MENU, true);
  InjectKey(VK_MENU, false);
  windows.RunUntilIdle();
  EXPECT_EQ(g_menuTracks, 1);
  EXPECT_EQ(g_menuKeys, 1);
  EXPECT_EQ(g_lastMenuKey, 0);
  // Alt with a letter opens that menu; letting Alt go then opens nothing more.
  InjectKey(VK_MENU, true);
  InjectKey('F', true);
  InjectKey('F', false);
  InjectKey(VK_MENU, false);
  windows.RunUntilIdle();
  EXPECT_EQ(g_menuKeys, 2);
  EXPECT_EQ(g_lastMenuKey, 'f');
  SetMenuBarHandlers(MenuBarHandlers{});
}

TEST(FrameInteraction, TheCaretInvertsItsRectangleAndStaysOffWhilePainting) {
  RecordingWindows windows;
  const HWND w = windows.Top("Caret", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 50});
  windows.RunUntilIdle();
  const Raster& raster = *GetTopLevelRaster(w);
  ASSERT_EQ(raster.At(10, 10), 0xFFFFFFu);
  ASSERT_TRUE(CreateCaret(w, nullptr, 2, 12));
  SetCaretPos(10, 5);
  EXPECT_EQ(raster.At(10, 10), 0xFFFFFFu);  // hidden until shown
  ShowCaret(w);
  EXPECT_EQ(raster.At(10, 10), 0x000000u);
  EXPECT_EQ(raster.At(12, 10), 0xFFFFFFu);
  const HDC dc = GetDC(w);
  EXPECT_EQ(raster.At(10, 10), 0xFFFFFFu);  // the window draws on clean pixels
  ReleaseDC(w, dc);
  EXPECT_EQ(raster.At(10, 10), 0x000000u);
  AdvanceManualClock(GetCaretBlinkTime());
  windows.RunUntilIdle();
  EXPECT_EQ(raster.At(10, 10), 0xFFFFFFu);  // blinked off
  HideCaret(w);
  DestroyCaret();
  EXPECT_EQ(raster.At(10, 10), 0xFFFFFFu);
}

TEST(FrameInteraction, ScreenDcShowsTheTopLevelWindowsInZOrder) {
  RecordingWindows windows;
  const HWND back = windows.Top("Back", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
  const HWND front = windows.Top("Front", WS_POPUP | WS_VISIBLE, RECT{50, 50, 150, 150});
  windows.RunUntilIdle();
  Raster& b = const_cast<Raster&>(*GetTopLevelRaster(back));
  Raster& f = const_cast<Raster&>(*GetTopLevelRaster(front));
  std::fill(b.pixels.begin(), b.pixels.end(), 0x111111u);
  std::fill(f.pixels.begin(), f.pixels.end(), 0x222222u);
  const HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(GetPixel(screen, 10, 10), RGB(0x11, 0x11, 0x11));
  EXPECT_EQ(GetPixel(screen, 60, 60), RGB(0x22, 0x22, 0x22));
  ReleaseDC(nullptr, screen);
}

TEST(FrameInteraction, InvalidatingARegionInvalidatesItsBounds) {
  RecordingWindows windows;
  const HWND w = windows.Top("Region", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
  windows.RunUntilIdle();
  const HRGN region = CreateEllipticRgn(10, 20, 30, 60);
  InvalidateRgn(w, region, FALSE);
  DeleteObject(region);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
  EXPECT_EQ(update.left, 10);
  EXPECT_EQ(update.top, 20);
  EXPECT_EQ(update.right, 30);
  EXPECT_EQ(update.bottom, 60);
}

TEST(FrameInteraction, ScrollWindowMovesPixelsAndRepaintsWhatItUncovers) {
  RecordingWindows windows;
  const HWND w = windows.Top("Scroll", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
  windows.RunUntilIdle();
  Raster& r = const_cast<Raster&>(*GetTopLevelRaster(w));
  r.At(50, 50) = 0x0000FFu;
  ScrollWindow(w, 0, -10, nullptr, nullptr);
  EXPECT_EQ(r.At(50, 40), 0x0000FFu);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
  EXPECT_EQ(update.top, 90);
  EXPECT_EQ(update.bottom, 100);
}

}  // namespace

namespace {

TEST(FrameInteraction, HoldingAScrollArrowRepeatsUntilReleased) {
  RecordingWindows windows;
  const HWND w = windows.Top("Repeat", WS_POPUP | WS_VSCROLL | WS_VISIBLE, RECT{0, 0, 100, 216});
  SetScrollRange(w, SB_VERT, 0, 100, TRUE);
  windows.RunUntilIdle();
  windows.ClearLog();
  const POINT arrow{92, 210};
  int lineDowns = 0;
  // The user lets go after the fifth scroll.
  windows.OnMessage(w, [&](HWND, UINT m, WPARAM wp, LPARAM, LRESULT*) {
    if (m == WM_VSCROLL && LOWORD(wp) == SB_LINEDOWN && ++lineDowns == 5)
      InjectMouseButton(MouseButton::Left, false, arrow);
    return false;
  });
  const DWORD start = GetTickCount();
  InjectMouseMove(arrow);
  InjectMouseButton(MouseButton::Left, true, arrow);
  windows.RunUntilIdle();
  EXPECT_EQ(lineDowns, 5);
  // One at the press, the first repeat after 400 ms, then every 50 ms.
  EXPECT_EQ(GetTickCount() - start, 400u + 3 * 50u);
  EXPECT_EQ(windows.Log({WM_VSCROLL}).back().wParam & 0xFFFF, SB_ENDSCROLL);
}

TEST(FrameInteraction, APressNeverReleasedDoesNotHangAHeadlessTest) {
  RecordingWindows windows;
  const HWND w = windows.Top("Held", WS_POPUP | WS_VSCROLL | WS_VISIBLE, RECT{0, 0, 100, 216});
  SetScrollRange(w, SB_VERT, 0, 100, TRUE);
  windows.RunUntilIdle();
  const POINT arrow{92, 210};
  InjectMouseMove(arrow);
  InjectMouseButton(MouseButton::Left, true, arrow);
  windows.RunUntilIdle();
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace

namespace {

TEST(FrameInteraction, AQuitPostedDuringADragIsKeptForTheMainLoop) {
  RecordingWindows windows;
  const HWND w = windows.Top("Quit", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 400, 300});
  windows.RunUntilIdle();
  windows.OnMessage(w, [](HWND, UINT m, WPARAM, LPARAM, LRESULT*) {
    if (m == WM_MOVE) PostQuitMessage(0);
    return false;
  });
  InjectMouseMove(POINT{200, 110});
  InjectMouseButton(MouseButton::Left, true, POINT{200, 110});
  InjectMouseMove(POINT{220, 120});
  MSG m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE) && m.message != WM_QUIT) DispatchMessage(&m);
  EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(m.wParam, 0u);
}

}  // namespace

namespace {

TEST(FrameInteraction, AHeldCaptionButtonShowsPushedInAndAReleaseElsewhereDoesNothing) {
  RecordingWindows windows;
  const HWND w = windows.Top("Held close box", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 400, 300});
  const HWND clock = windows.Top("Clock", WS_POPUP | WS_VISIBLE, RECT{500, 500, 520, 520});
  windows.RunUntilIdle();
  const FrameLayout layout = ComputeFrameLayout(WS_OVERLAPPEDWINDOW, 0, false, 300, 200);
  const POINT corner{layout.closeButton.left, layout.closeButton.top};  // window coordinates
  const POINT onClose{100 + corner.x + 4, 100 + corner.y + 4};
  const auto cornerPixel = [&] {
    const HDC dc = GetWindowDC(w);
    const COLORREF c = GetPixel(dc, corner.x, corner.y);
    ReleaseDC(w, dc);
    return c;
  };
  EXPECT_EQ(cornerPixel(), GetSysColor(COLOR_BTNHIGHLIGHT)) << "raised";
  // While the button is held, a timer of another window looks at it and
  // lets go away from it.
  COLORREF whileHeld = 0;
  windows.OnMessage(clock, [&](HWND, UINT m, WPARAM, LPARAM, LRESULT*) {
    if (m != WM_TIMER) return false;
    KillTimer(clock, 1);
    whileHeld = cornerPixel();
    InjectMouseMove(POINT{250, 250});
    InjectMouseButton(MouseButton::Left, false, POINT{250, 250});
    return true;
  });
  SetTimer(clock, 1, 10, nullptr);
  InjectMouseMove(onClose);
  InjectMouseButton(MouseButton::Left, true, onClose);
  windows.RunUntilIdle();
  EXPECT_EQ(whileHeld, GetSysColor(COLOR_3DDKSHADOW)) << "sunken while held";
  EXPECT_EQ(cornerPixel(), GetSysColor(COLOR_BTNHIGHLIGHT)) << "raised again";
  EXPECT_TRUE(IsWindow(w)) << "released away from the button";
}

}  // namespace
