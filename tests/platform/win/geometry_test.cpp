#include <gtest/gtest.h>

#include "platform/win/frame_layout.h"
#include "tests/platform/win/recording_window.h"

namespace {

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(Geometry, AdjustWindowRectGivesTheFrameAroundAClientArea) {
  RecordingWindows windows;
  struct Case {
    DWORD style;
    DWORD exStyle;
  };
  const Case cases[] = {
      {WS_OVERLAPPEDWINDOW, 0},
      {WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME},
      {WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 0},
      {WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE},
      {WS_POPUP, 0},
  };
  for (const Case& c : cases) {
    RECT r{50, 60, 250, 210};
    AdjustWindowRectEx(&r, c.style, FALSE, c.exStyle);
    const HWND w = CreateWindowEx(c.exStyle, RecordingWindows::kClass, "", c.style, r.left, r.top,
                                  r.right - r.left, r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
    RECT client;
    GetClientRect(w, &client);
    EXPECT_TRUE(SameRect(client, RECT{0, 0, 200, 150})) << std::hex << c.style;
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    EXPECT_EQ(origin.x, 50);
    EXPECT_EQ(origin.y, 60);
    DestroyWindow(w);
  }
}

TEST(Geometry, CoordinatesMapBetweenNestedWindows) {
  RecordingWindows windows;
  const HWND top = windows.Top("Map", WS_POPUP | WS_VISIBLE, RECT{100, 50, 400, 300});
  const HWND a = windows.Child(top, 1, RECT{10, 20, 110, 120});
  const HWND b = windows.Child(a, 2, RECT{5, 5, 25, 25}, WS_CHILD | WS_VISIBLE | WS_BORDER);
  POINT p{0, 0};
  ClientToScreen(b, &p);
  EXPECT_EQ(p.x, 100 + 10 + 5 + 1);
  EXPECT_EQ(p.y, 50 + 20 + 5 + 1);
  POINT q[2] = {{0, 0}, {3, 4}};
  MapWindowPoints(b, top, q, 2);
  EXPECT_EQ(q[1].x, 10 + 5 + 1 + 3);
  EXPECT_EQ(q[1].y, 20 + 5 + 1 + 4);
  RECT wr;
  GetWindowRect(b, &wr);
  EXPECT_TRUE(SameRect(wr, RECT{115, 75, 135, 95}));
  EXPECT_EQ(WindowFromPoint(POINT{120, 80}), b);
  EXPECT_EQ(WindowFromPoint(POINT{112, 72}), a);
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), nullptr);
}

TEST(Geometry, MovingAndSizingReportTheNewClientArea) {
  RecordingWindows windows;
  const HWND top = windows.Top("Size", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 200});
  windows.ClearLog();
  MoveWindow(top, 10, 20, 400, 300, TRUE);
  const auto sizes = windows.Log({WM_SIZE});
  ASSERT_EQ(sizes.size(), 1u);
  RECT client;
  GetClientRect(top, &client);
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(sizes[0].lParam)), client.right);
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(sizes[0].lParam)), client.bottom);
  EXPECT_EQ(GetTopLevelRaster(top)->width, 400);
  windows.ClearLog();
  SetWindowPos(top, nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(windows.Messages(top, {WM_SIZE, WM_MOVE}), (std::vector<UINT>{WM_MOVE}));
}

TEST(Geometry, MinimumTrackSizeLimitsSizableWindows) {
  RecordingWindows windows;
  const HWND top = windows.Top("Min", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 200});
  windows.OnMessage(top, [](HWND, UINT m, WPARAM, LPARAM lp, LRESULT*) {
    if (m != WM_GETMINMAXINFO) return false;
    reinterpret_cast<MINMAXINFO*>(lp)->ptMinTrackSize = POINT{250, 150};
    return true;
  });
  MoveWindow(top, 0, 0, 100, 100, TRUE);
  RECT r;
  GetWindowRect(top, &r);
  EXPECT_EQ(r.right - r.left, 250);
  EXPECT_EQ(r.bottom - r.top, 150);
}

TEST(Geometry, HitTestNamesEveryPartOfTheFrame) {
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL;
  const FrameLayout f = ComputeFrameLayout(style, 0, true, 300, 200);
  struct Case {
    POINT p;
    LRESULT hit;
  };
  const Case cases[] = {
      {{150, 100}, HTCLIENT},      {{150, 10}, HTCAPTION},      {{288, 10}, HTCLOSE},
      {{1, 100}, HTLEFT},          {{298, 100}, HTRIGHT},       {{150, 1}, HTTOP},
      {{150, 198}, HTBOTTOM},      {{1, 1}, HTTOPLEFT},         {{298, 198}, HTBOTTOMRIGHT},
      {{288, 100}, HTVSCROLL},     {{100, 188}, HTHSCROLL},     {{288, 188}, HTSIZE},
      {{150, 30}, HTMENU},         {{10, 10}, HTSYSMENU},       {{300, 100}, HTNOWHERE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FrameHitTest(f, style, c.p), c.hit) << c.p.x << "," << c.p.y;
  // A fixed frame has borders but no sizing edges.
  const FrameLayout fixed = ComputeFrameLayout(WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, false, 200, 100);
  EXPECT_EQ(FrameHitTest(fixed, WS_POPUP | WS_CAPTION, POINT{1, 50}), HTBORDER);
}

TEST(Geometry, ScrollRangeShowsAndHidesTheBarAndKeepsThePositionInside) {
  RecordingWindows windows;
  const HWND top = windows.Top("Bars", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100});
  RECT before;
  GetClientRect(top, &before);
  SetScrollRange(top, SB_VERT, 0, 10, TRUE);
  EXPECT_TRUE(GetWindowLongPtr(top, GWL_STYLE) & WS_VSCROLL);
  RECT with;
  GetClientRect(top, &with);
  EXPECT_EQ(with.right, before.right - GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(SetScrollPos(top, SB_VERT, 25, TRUE), 0);
  EXPECT_EQ(GetScrollPos(top, SB_VERT), 10);
  SCROLLINFO si;
  si.fMask = SIF_PAGE | SIF_POS;
  si.nPage = 4;
  si.nPos = 10;
  EXPECT_EQ(SetScrollInfo(top, SB_VERT, &si, TRUE), 7);  // the last page starts at 7
  SetScrollRange(top, SB_VERT, 0, 0, TRUE);
  EXPECT_FALSE(GetWindowLongPtr(top, GWL_STYLE) & WS_VSCROLL);
}

TEST(Geometry, AScrollBarComingOrGoingTellsTheWindowItsNewClientSize) {
  RecordingWindows windows;
  const HWND top = windows.Top("Bars", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100});
  windows.ClearLog();
  SetScrollRange(top, SB_HORZ, 0, 10, TRUE);
  const int bar = GetSystemMetrics(SM_CYHSCROLL);
  std::vector<LoggedMessage> sizes = windows.Log({WM_SIZE});
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].lParam, MAKELPARAM(200, 100 - bar));
  windows.ClearLog();
  SetScrollRange(top, SB_HORZ, 0, 0, TRUE);
  sizes = windows.Log({WM_SIZE});
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].lParam, MAKELPARAM(200, 100));
  windows.ClearLog();
  SetScrollRange(top, SB_HORZ, 0, 0, TRUE);  // no change: no message
  EXPECT_TRUE(windows.Log({WM_SIZE}).empty());
}

TEST(Geometry, ShowWindowMaximizesAndRestores) {
  RecordingWindows windows;
  const HWND top = windows.Top("Max", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{10, 10, 300, 200});
  ShowWindow(top, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(IsZoomed(top));
  RECT client;
  GetClientRect(top, &client);
  POINT origin{0, 0};
  ClientToScreen(top, &origin);
  EXPECT_EQ(origin.x + client.right, GetSystemMetrics(SM_CXSCREEN));
  ShowWindow(top, SW_RESTORE);
  RECT r;
  GetWindowRect(top, &r);
  EXPECT_TRUE(SameRect(r, RECT{10, 10, 300, 200}));
}

TEST(Clipboard, HoldsDataOnlyWhileOpenAndByFormat) {
  RecordingWindows windows;
  const HWND w = windows.Top();
  EXPECT_FALSE(SetClipboardData(CF_TEXT, "lost"));
  ASSERT_TRUE(OpenClipboard(w));
  EXPECT_FALSE(OpenClipboard(w));  // one opener at a time
  EXPECT_TRUE(EmptyClipboard());
  const UINT rows = RegisterClipboardFormat("Table rows");
  EXPECT_EQ(RegisterClipboardFormat("Table rows"), rows);
  EXPECT_GE(rows, 0xC000u);
  EXPECT_TRUE(SetClipboardData(CF_TEXT, "12.5"));
  EXPECT_TRUE(SetClipboardData(rows, std::string("a\0b", 3)));
  CloseClipboard();
  EXPECT_TRUE(IsClipboardFormatAvailable(rows));
  EXPECT_EQ(GetClipboardOwner(), w);
  EXPECT_EQ(GetClipboardData(CF_TEXT), std::nullopt);  // closed
  OpenClipboard(nullptr);
  EXPECT_EQ(GetClipboardData(CF_TEXT), std::optional<std::string>("12.5"));
  EXPECT_EQ(GetClipboardData(rows)->size(), 3u);
  EXPECT_EQ(GetClipboardData(CF_DIB), std::nullopt);
  EmptyClipboard();
  CloseClipboard();
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

}  // namespace

namespace {

TEST(Geometry, MinimizingAndRestoringAreHeardAsSizeChanges) {
  RecordingWindows windows;
  const HWND top = windows.Top("Icon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{10, 10, 300, 200});
  windows.ClearLog();
  ShowWindow(top, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(top));
  ShowWindow(top, SW_RESTORE);
  EXPECT_FALSE(IsIconic(top));
  std::vector<WPARAM> kinds;
  for (const LoggedMessage& m : windows.Log({WM_SIZE})) kinds.push_back(m.wParam);
  EXPECT_EQ(kinds, (std::vector<WPARAM>{SIZE_MINIMIZED, SIZE_RESTORED}));
}

}  // namespace

namespace {

TEST(Geometry, TheDesktopStandsForTheScreen) {
  RecordingWindows windows;
  const HWND desktop = GetDesktopWindow();
  ASSERT_NE(desktop, nullptr);
  EXPECT_TRUE(IsWindow(desktop));
  RECT r;
  ASSERT_TRUE(GetWindowRect(desktop, &r));
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYSCREEN));
  // Centring a dialog on the desktop, as programs do.
  const HWND dialog = windows.Top("Centred", WS_POPUP | WS_CAPTION | WS_VISIBLE, RECT{0, 0, 200, 100}, desktop);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), nullptr);
  POINT p{10, 20};
  MapWindowPoints(desktop, dialog, &p, 1);
  POINT q{10, 20};
  ScreenToClient(dialog, &q);
  EXPECT_EQ(p.x, q.x);
  EXPECT_EQ(p.y, q.y);
  EXPECT_FALSE(DestroyWindow(desktop));
  EXPECT_EQ(GetParent(desktop), nullptr);
}

}  // namespace
