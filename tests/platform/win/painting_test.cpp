#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_objects.h"

#include "tests/platform/win/recording_window.h"

namespace {

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class Painting : public ::testing::Test {
 protected:
  void SetUp() override {
    top = windows.Top("Paint", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100});
    child = windows.Child(top, 1, RECT{10, 10, 60, 40});
    windows.RunUntilIdle();
    windows.ClearLog();
  }
  RecordingWindows windows;
  HWND top = nullptr;
  HWND child = nullptr;
};

TEST_F(Painting, InvalidationGivesOneWmPaintWithTheUpdateRectangle) {
  const RECT a{5, 5, 20, 20}, b{30, 10, 40, 15};
  InvalidateRect(child, &a, FALSE);
  InvalidateRect(child, &b, FALSE);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(child, &update, FALSE));
  EXPECT_TRUE(SameRect(update, RECT{5, 5, 40, 20}));
  windows.RunUntilIdle();
  EXPECT_EQ(windows.Messages(child, {WM_PAINT}).size(), 1u);
  EXPECT_FALSE(GetUpdateRect(child, &update, FALSE));
  EXPECT_TRUE(windows.Messages(top, {WM_PAINT}).empty());
}

TEST_F(Painting, ValidatedWindowsAndHiddenOnesGetNoPaint) {
  InvalidateRect(child, nullptr, TRUE);
  ValidateRect(child, nullptr);
  windows.RunUntilIdle();
  EXPECT_TRUE(windows.Messages(child, {WM_PAINT}).empty());
  ShowWindow(child, SW_HIDE);
  windows.RunUntilIdle();
  windows.ClearLog();
  InvalidateRect(child, nullptr, TRUE);
  windows.RunUntilIdle();
  EXPECT_TRUE(windows.Messages(child, {WM_PAINT}).empty());
}

TEST_F(Painting, AParentPaintsBeforeTheChildrenItCoversUnlessItClipsThem) {
  InvalidateRect(top, nullptr, TRUE);
  windows.RunUntilIdle();
  std::vector<HWND> order;
  for (const LoggedMessage& m : windows.Log({WM_PAINT})) order.push_back(m.hwnd);
  EXPECT_EQ(order, (std::vector<HWND>{top, child}));
  SetWindowLongPtr(top, GWL_STYLE, GetWindowLongPtr(top, GWL_STYLE) | WS_CLIPCHILDREN);
  windows.RunUntilIdle();
  windows.ClearLog();
  InvalidateRect(top, nullptr, TRUE);
  windows.RunUntilIdle();
  EXPECT_EQ(windows.Messages(child, {WM_PAINT}).size(), 0u);
}

TEST_F(Painting, BeginPaintErasesOnlyWhenAskedAndUpdateWindowPaintsNow) {
  InvalidateRect(child, nullptr, FALSE);
  UpdateWindow(child);
  EXPECT_EQ(windows.Messages(child, {WM_PAINT, WM_ERASEBKGND}), (std::vector<UINT>{WM_PAINT}));
  windows.ClearLog();
  InvalidateRect(child, nullptr, TRUE);
  UpdateWindow(child);
  EXPECT_EQ(windows.Messages(child, {WM_PAINT, WM_ERASEBKGND}), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
}

TEST_F(Painting, APaintHandlerThatForgetsBeginPaintIsNotCalledForever) {
  windows.OnMessage(child, [](HWND, UINT m, WPARAM, LPARAM, LRESULT*) { return m == WM_PAINT; });
  InvalidateRect(child, nullptr, TRUE);
  windows.RunUntilIdle();
  EXPECT_EQ(windows.Messages(child, {WM_PAINT}).size(), 1u);
}

TEST_F(Painting, DefaultEraseFillsWithTheClassBrushInTheTopLevelRaster) {
  // The child sits at (10, 10) of a borderless pop-up; erasing paints its
  // part of the raster the window colour and leaves the rest alone.
  Raster& raster = const_cast<Raster&>(*GetTopLevelRaster(child));
  std::fill(raster.pixels.begin(), raster.pixels.end(), 0x123456u);
  InvalidateRect(child, nullptr, TRUE);
  windows.RunUntilIdle();
  EXPECT_EQ(raster.At(10, 10), 0xFFFFFFu);
  EXPECT_EQ(raster.At(59, 39), 0xFFFFFFu);
  EXPECT_EQ(raster.At(60, 40), 0x123456u);
  EXPECT_EQ(raster.At(9, 10), 0x123456u);
  PAINTSTRUCT ps;
  InvalidateRect(child, nullptr, TRUE);
  HDC paintDc = BeginPaint(child, &ps);
  ASSERT_NE(paintDc, nullptr);
  EXPECT_FALSE(ps.fErase);
  EXPECT_TRUE(SameRect(ps.rcPaint, RECT{0, 0, 50, 30}));
  EXPECT_EQ(WindowFromDC(paintDc), child);
  EndPaint(child, &ps);
}

// With redraw on, each change of a bar that asks for a redraw paints it at
// once; with redraw off the bar keeps every change and paints once, after
// redraw is back on.
TEST_F(Painting, ABarChangedWithRedrawOffPaintsOnceWhenRedrawComesBack) {
  const HWND scrolled = windows.Child(top, 2, RECT{70, 10, 150, 90}, WS_CHILD | WS_VISIBLE | WS_VSCROLL);
  SetScrollRange(scrolled, SB_VERT, 0, 20, TRUE);
  struct Case {
    BOOL redraw;
    std::size_t paintsWhileChanging;
    std::size_t paintsAfterwards;
  };
  for (const Case c : {Case{TRUE, 10, 0}, Case{FALSE, 0, 1}}) {
    SetScrollPos(scrolled, SB_VERT, 0, TRUE);
    windows.RunUntilIdle();
    windows.ClearLog();
    SendMessage(scrolled, WM_SETREDRAW, c.redraw, 0);
    for (int pos = 1; pos <= 10; ++pos) SetScrollPos(scrolled, SB_VERT, pos, TRUE);
    EXPECT_EQ(windows.Messages(scrolled, {WM_NCPAINT}).size(), c.paintsWhileChanging) << c.redraw;
    EXPECT_EQ(GetScrollPos(scrolled, SB_VERT), 10) << c.redraw;
    windows.ClearLog();
    SendMessage(scrolled, WM_SETREDRAW, TRUE, 0);
    windows.RunUntilIdle();
    EXPECT_EQ(windows.Messages(scrolled, {WM_NCPAINT}).size(), c.paintsAfterwards) << c.redraw;
  }
  windows.ClearLog();
  SetScrollPos(scrolled, SB_VERT, 10, TRUE);
  EXPECT_TRUE(windows.Messages(scrolled, {WM_NCPAINT}).empty()) << "a bar set as it was paints nothing";
}

}  // namespace

namespace {

TEST(ScreenDc, WithoutAWindowBothDcsAreTheScreensAndKnowItsResolution) {
  for (HDC dc : {GetDC(nullptr), GetWindowDC(nullptr)}) {
    ASSERT_NE(dc, nullptr);
    EXPECT_GT(GetDeviceCaps(dc, LOGPIXELSX), 0);
    EXPECT_GT(GetDeviceCaps(dc, HORZRES), 0);
    EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
  }
}

TEST(ControlColors, DefaultsAreTheClassicFieldAndFaceColours) {
  RecordingWindows windows;
  const HWND w = windows.Top("Colours", WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50});
  const HDC dc = GetDC(w);
  EXPECT_EQ(SendMessage(w, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), 0),
            reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW)));
  EXPECT_EQ(SendMessage(w, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), 0),
            reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE)));
  EXPECT_NE(GetSysColorBrush(COLOR_BTNFACE), nullptr);
  EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), GetSysColorBrush(COLOR_BTNFACE));
  ReleaseDC(w, dc);
}

}  // namespace

namespace {

TEST(OwnDc, AKeptDcFollowsItsWindowAndSurvivesReleases) {
  RecordingWindows windows;
  WNDCLASS wc;
  wc.style = CS_OWNDC;
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "FastGraphTest";
  RegisterClass(&wc);
  const HWND top = windows.Top("Graph", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100});
  const HWND graph = CreateWindow("FastGraphTest", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top, nullptr,
                                  nullptr, nullptr);
  const HDC kept = GetDC(graph);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(GetDC(graph), kept);
  EXPECT_EQ(ReleaseDC(graph, kept), 1);
  PAINTSTRUCT ps;
  InvalidateRect(graph, nullptr, FALSE);
  EXPECT_EQ(BeginPaint(graph, &ps), kept);
  EndPaint(graph, &ps);
  // Moved and grown, the kept DC draws at the new place over the new size.
  MoveWindow(graph, 100, 20, 80, 60, TRUE);
  windows.RunUntilIdle();
  const Raster& raster = *GetTopLevelRaster(top);
  const RECT all{0, 0, 80, 60};
  FillRect(kept, &all, GetStockBrush(BLACK_BRUSH));
  EXPECT_EQ(raster.At(100, 20), 0x000000u);
  EXPECT_EQ(raster.At(179, 79), 0x000000u);
  EXPECT_NE(raster.At(10, 10), 0x000000u);
  EXPECT_NE(raster.At(180, 80), 0x000000u);
  EXPECT_EQ(WindowFromDC(kept), graph);
  DestroyWindow(graph);
  EXPECT_EQ(WindowFromDC(kept), nullptr);
}

}  // namespace
