// Transparent graphs hide, take the screen under them, show again and paint
// their picture over what they took; moves, resizes and activation take it
// again.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/framework/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "ui/graphs/graph.h"
#include "ui/graphs/transparent_registry.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kNavy = RGB(0, 0, 128);
// Long enough for the capture timer.
constexpr DWORD kCaptureWait = 10;

// A frameless window on the screen: red left half, blue right half.
constexpr RECT kBackdrop{100, 100, 500, 300};
constexpr int kBackdropSplitX = 200;  // screen x where blue begins

LRESULT BackdropProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m != WM_PAINT) return DefWindowProc(h, m, wp, lp);
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(h, &ps);
  const int split = kBackdropSplitX - kBackdrop.left;
  const RECT left{0, 0, split, kBackdrop.bottom - kBackdrop.top};
  const RECT right{split, 0, kBackdrop.right - kBackdrop.left, kBackdrop.bottom - kBackdrop.top};
  const HBRUSH red = CreateSolidBrush(kRed), blue = CreateSolidBrush(kBlue);
  FillRect(dc, &left, red);
  FillRect(dc, &right, blue);
  DeleteObject(red);
  DeleteObject(blue);
  EndPaint(h, &ps);
  return 0;
}

HWND MakeBackdrop() {
  static const ATOM registered = [] {
    WNDCLASS wc;
    wc.lpfnWndProc = BackdropProc;
    wc.lpszClassName = "GraphTestBackdrop";
    return RegisterClass(&wc);
  }();
  EXPECT_NE(registered, 0);
  return CreateWindow("GraphTestBackdrop", "", WS_POPUP | WS_VISIBLE, kBackdrop.left, kBackdrop.top,
                      kBackdrop.right - kBackdrop.left, kBackdrop.bottom - kBackdrop.top, nullptr,
                      nullptr, nullptr, nullptr);
}

COLORREF ScreenPixel(int x, int y) {
  const TScreenDC screen;
  return screen.GetPixel(x, y);
}

// The screen pixel at a client point of the window.
COLORREF Shown(const TWindow& window, int x, int y) {
  TPoint p(x, y);
  window.ClientToScreen(p);
  return ScreenPixel(p.x, p.y);
}

class TransparentCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    UseTestClock(true);
    backdrop = MakeBackdrop();
    RunUntilIdle();
  }
  void TearDown() override {
    DestroyWindow(backdrop);
    RunUntilIdle();
    UseTestClock(false);
  }
  // A graph over the backdrop, with a black line across its middle row.
  std::unique_ptr<TGraph> MakeGraph(DWORD style, COLORREF background, int x = 120, int y = 120) {
    auto graph = std::make_unique<TGraph>(nullptr, x, y, 160, 80, style, background);
    EXPECT_TRUE(graph->Create());
    graph->SetPen(PS_SOLID, 1, kBlack);
    graph->LineToLocal(0, 40, 0);
    graph->LineToLocal(159, 40, 1);
    RunUntilIdle();
    return graph;
  }

  HWND backdrop = nullptr;
};

TEST_F(TransparentCapture, TheGraphHidesTakesTheScreenAndShowsItOutsideItsDrawing) {
  // A light background keeps the screen by SRCAND; a dark one is inverted
  // and combined by MERGEPAINT, so the screen shows through lightened.
  const struct {
    const char* name;
    DWORD style;
    COLORREF background;
    COLORREF overRed, overBlue, lineOverRed;
  } cases[] = {
      {"bordered, scrolling", WS_POPUP | WS_BORDER, kWhite, kRed, kBlue, kBlack},
      {"frameless, stretched (whole window)", WS_POPUP | kGraphStretch, kWhite, kRed, kBlue, kBlack},
      // The drawing's colours are ORed into the screen: black vanishes.
      {"dark background", WS_POPUP | kGraphStretch, kNavy, RGB(255, 0, 128), kBlue, kRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto graph = MakeGraph(c.style, c.background);
    graph->SetTransparent(1);
    EXPECT_FALSE(graph->IsWindowVisible()) << "hidden while what lies under it repaints";
    AdvanceClock(kCaptureWait);
    ASSERT_TRUE(graph->IsWindowVisible());
    EXPECT_EQ(Shown(*graph, 10, 10), c.overRed);    // screen x 130: the red half
    EXPECT_EQ(Shown(*graph, 150, 10), c.overBlue);  // screen x 270: the blue half
    EXPECT_EQ(Shown(*graph, 10, 40), c.lineOverRed);
    graph->Destroy();
  }
}

TEST_F(TransparentCapture, GalleryTransparentGraph) {
  auto graph = MakeGraph(WS_POPUP | WS_CAPTION | kGraphStretch, kWhite);
  graph->SetCaption("Transparent");
  graph->SetPen(PS_SOLID, 2, RGB(0, 160, 0));
  graph->LineToLocal(10, 70, 0);
  graph->LineToLocal(150, 10, 1);
  graph->SetTransparent(1);
  AdvanceClock(kCaptureWait);
  std::string error;
  EXPECT_TRUE(SaveWindowPng(graph->GetHandle(), "gallery_transparent_graph.png", &error)) << error;
}

TEST_F(TransparentCapture, AMoveTakesTheScreenAtTheNewPlace) {
  auto graph = MakeGraph(WS_POPUP | kGraphStretch, kWhite);
  graph->SetTransparent(1);
  AdvanceClock(kCaptureWait);
  ASSERT_EQ(Shown(*graph, 10, 10), kRed);
  graph->MoveWindow(220, 120, 160, 80, true);
  EXPECT_FALSE(graph->IsWindowVisible());
  AdvanceClock(kCaptureWait);
  EXPECT_TRUE(graph->IsWindowVisible());
  EXPECT_EQ(graph->GetWindowRect().TopLeft(), TPoint(220, 120));
  EXPECT_EQ(Shown(*graph, 10, 10), kBlue);  // screen x 230
  EXPECT_EQ(Shown(*graph, 10, 40), kBlack);
}

TEST_F(TransparentCapture, AWindowThatDoesNotFollowMovesIsHeldAtItsFirstPlace) {
  auto graph = MakeGraph(WS_POPUP | kGraphStretch, kWhite);
  graph->SetFollowMoveX(0);
  graph->SetTransparent(1);
  AdvanceClock(kCaptureWait);
  graph->MoveWindow(220, 150, 160, 80, true);
  AdvanceClock(kCaptureWait);
  EXPECT_EQ(graph->GetWindowRect().TopLeft(), TPoint(120, 150));
  EXPECT_EQ(Shown(*graph, 10, 10), kRed);
}

TEST_F(TransparentCapture, AGrownWindowTakesTheScreenUnderItsNewPart) {
  auto graph = MakeGraph(WS_POPUP | kGraphStretch, kWhite);
  graph->SetTransparent(1);
  AdvanceClock(kCaptureWait);
  graph->SetBitmapSize(240, 80);
  AdvanceClock(kCaptureWait);
  EXPECT_EQ(Shown(*graph, 10, 10), kRed) << "a new bitmap takes the screen again";
  graph->SetWindowPos(nullptr, 0, 0, 240, 80, SWP_NOMOVE | SWP_NOZORDER);
  AdvanceClock(kCaptureWait);
  ASSERT_EQ(graph->GetClientSize(), TSize(240, 80));
  EXPECT_EQ(Shown(*graph, 200, 10), kBlue);  // screen x 320, outside the first capture
  EXPECT_EQ(Shown(*graph, 10, 10), kRed);
}

TEST_F(TransparentCapture, SwitchedOffWhileHiddenTheWindowComesBackOpaque) {
  auto graph = MakeGraph(WS_POPUP | kGraphStretch, kWhite);
  graph->SetTransparent(1);
  graph->SetTransparent(0);
  AdvanceClock(kCaptureWait);
  EXPECT_TRUE(graph->IsWindowVisible());
  EXPECT_EQ(Shown(*graph, 10, 10), kWhite);
  EXPECT_EQ(TransparentGraphs().IndexOf(graph.get()), -1);
}

TEST_F(TransparentCapture, ActivationBringsAWindowToTheFrontOfTheTransparentOnes) {
  auto back = MakeGraph(WS_POPUP | WS_BORDER, kWhite, 120, 120);
  auto front = MakeGraph(WS_POPUP | WS_BORDER, kWhite, 240, 140);
  back->SetTransparent(1);
  front->SetTransparent(1);
  AdvanceClock(kCaptureWait);
  ASSERT_EQ(TransparentGraphs().At(0), front.get());
  Click(back->GetHandle(), POINT{20, 10});
  AdvanceClock(kCaptureWait);
  EXPECT_EQ(TransparentGraphs().At(0), back.get());
  EXPECT_EQ(TransparentGraphs().At(1), front.get());
  EXPECT_EQ(GetFocus(), back->GetHandle());
  EXPECT_TRUE(back->IsWindowVisible());
  EXPECT_TRUE(front->IsWindowVisible());
  EXPECT_EQ(Shown(*back, 10, 10), kRed);
  back->Destroy();
  EXPECT_EQ(TransparentGraphs().IndexOf(back.get()), -1);
  EXPECT_EQ(TransparentGraphs().At(0), front.get());
}

TEST_F(TransparentCapture, AChildGraphShowsItsParentsPaintingUnderIt) {
  TWindow parent(backdrop, nullptr);
  auto graph = std::make_unique<TGraph>(&parent, 50, 20, 100, 60, WS_CHILD | kGraphStretch, kWhite);
  ASSERT_TRUE(graph->Create());
  graph->SetTransparent(1);
  AdvanceClock(kCaptureWait);
  EXPECT_EQ(Shown(*graph, 10, 10), kRed);   // backdrop x 60
  EXPECT_EQ(Shown(*graph, 90, 10), kBlue);  // backdrop x 140
  graph->Destroy();
}

}  // namespace
