#include "ui/graphs/graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/common_dialogs/color_dialog.h"
#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "tests/support/tolerances.h"
#include "ui/graphs/o_font.h"
#include "ui/pictures/o_palette.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

std::unique_ptr<TGraph> MakeGraph(DWORD style, int width = 300, int height = 200,
                                  COLORREF background = kWhite) {
  auto graph = std::make_unique<TGraph>(nullptr, 10, 10, width, height,
                                        style | WS_OVERLAPPEDWINDOW, background);
  EXPECT_TRUE(graph->Create());
  return graph;
}

COLORREF BitmapPixel(TGraph& graph, int x, int y) { return graph.GetMemoryDC()->GetPixel(x, y); }

TEST(GraphWindow, ClientSizeAndBitmapFollowTheRequest) {
  auto graph = MakeGraph(kGraphStretch);
  EXPECT_TRUE(graph->IsCreated());
  EXPECT_EQ(graph->GetClientSize(), TSize(300, 200));
  EXPECT_EQ(graph->GetBitmapSize(), TSize(300, 200));
  EXPECT_FALSE(graph->IsScrollMode());
  EXPECT_EQ(BitmapPixel(*graph, 150, 100), kWhite);
}

TEST(GraphWindow, BitmapOnlyGraphsStayInvisibleAndDrawIntoTheBitmap) {
  auto graph = MakeGraph(kGraphBitmapOnly);
  EXPECT_FALSE(IsWindowVisible(graph->GetHandle()));
  EXPECT_TRUE(graph->DrawsToBitmap());
  EXPECT_FALSE(graph->DrawsToScreen());
  graph->SetPen(PS_SOLID, 1, kRed);
  graph->LineToLocal(10, 10, 0);
  graph->LineToLocal(50, 10, 1);
  EXPECT_EQ(BitmapPixel(*graph, 30, 10), kRed);
  // Another window can take the picture without ever showing the graph.
  HDC copy = CreateCompatibleDC(*graph->GetMemoryDC());
  HBITMAP bitmap = CreateCompatibleBitmap(*graph->GetMemoryDC(), 300, 200);
  SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, 300, 200, *graph->GetMemoryDC(), 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(copy, 30, 10), kRed);
  DeleteDC(copy);
  DeleteObject(bitmap);
}

TEST(GraphWindow, StyleBitsChooseTheDrawingTargets) {
  const struct {
    DWORD flags;
    bool bitmap, screen, scroll;
  } cases[] = {
      {0, true, true, true},
      {kGraphToBitmap, true, false, true},
      {kGraphToScreen | kGraphStretch, false, true, false},
      {kGraphToBitmap | kGraphToScreen, true, true, true},
      {kGraphBitmapOnly | kGraphToScreen, true, false, true},
  };
  for (const auto& c : cases) {
    auto graph = MakeGraph(c.flags, 60, 40);
    EXPECT_EQ(graph->DrawsToBitmap(), c.bitmap) << c.flags;
    EXPECT_EQ(graph->DrawsToScreen(), c.screen) << c.flags;
    EXPECT_EQ(graph->IsScrollMode(), c.scroll) << c.flags;
  }
}

TEST(GraphWindow, TransparencyChoosesTheCombiningOperation) {
  auto light = MakeGraph(kGraphStretch, 40, 30, kWhite);
  light->SetTransparent(1);
  EXPECT_EQ(light->GetCopyROP(), 0x008800C6u);  // SRCAND
  light->SetTransparent(0);
  EXPECT_EQ(light->GetCopyROP(), static_cast<DWORD>(SRCCOPY));

  const COLORREF navy = RGB(0, 0, 128);
  auto dark = MakeGraph(kGraphStretch, 40, 30, navy);
  dark->SetTransparent(1);
  EXPECT_EQ(dark->GetCopyROP(), 0x00BB0226u);  // MERGEPAINT
  EXPECT_EQ(BitmapPixel(*dark, 5, 5), RGB(255, 255, 127));  // the background inverted
  dark->SetTransparent(0);
  EXPECT_EQ(BitmapPixel(*dark, 5, 5), navy);
  EXPECT_EQ(dark->GetBackgroundColor(), navy);
}

TEST(GraphWindow, ReplacingTheBackgroundKeepsTheDrawing) {
  auto graph = MakeGraph(kGraphStretch, 60, 40);
  graph->SetPen(PS_SOLID, 1, kBlack);
  graph->LineToLocal(0, 20, 0);
  graph->LineToLocal(50, 20, 1);
  graph->ReplaceBackgroundColor(RGB(0, 128, 0));
  EXPECT_EQ(BitmapPixel(*graph, 5, 5), RGB(0, 128, 0));
  EXPECT_EQ(BitmapPixel(*graph, 10, 20), RGB(255, 127, 255));  // black ^ white ^ green
  graph->ReplaceBackgroundColor(kWhite);
  EXPECT_EQ(BitmapPixel(*graph, 10, 20), kBlack);
}

// The items of the popup menu the graph opens, read when it is shown.
std::vector<std::string> shownItems;
WNDPROC graphProc = nullptr;

LRESULT RecordMenu(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITMENUPOPUP) {
    const HMENU menu = reinterpret_cast<HMENU>(wParam);
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      char text[64] = "";
      GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
      const bool checked = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED;
      shownItems.push_back(std::string(text) + (checked ? " [x]" : ""));
    }
  }
  return CallWindowProc(graphProc, hwnd, message, wParam, lParam);
}

std::vector<std::string> PopupMenuOf(TGraphWindow& graph) {
  shownItems.clear();
  graphProc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
      graph.GetHandle(), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordMenu)));
  // The menu's own window has no caption; Escape dismisses it.
  WhenDialogOpens("", [](HWND menu) { PostMessage(menu, WM_KEYDOWN, VK_ESCAPE, 0); });
  SendMessage(graph.GetHandle(), WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));
  SetWindowLongPtr(graph.GetHandle(), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(graphProc));
  ClearDialogScripts();
  return shownItems;
}

TEST(GraphWindow, ThePopupMenuOffersTransparencyOnlyToTopLevelGraphs) {
  auto top = MakeGraph(kGraphStretch | kGraphPopupMenu, 80, 60);
  const std::vector<std::string> topLevel = {"Duplicate",        "", "Transparent", "",
                                             "Background color", "Refresh window"};
  EXPECT_EQ(PopupMenuOf(*top), topLevel);
  top->SetTransparent(1);
  EXPECT_EQ(PopupMenuOf(*top)[2], "Transparent [x]");
  top->SetTransparent(0);

  auto child = std::make_unique<TGraph>(top.get(), 5, 5, 40, 30,
                                        WS_CHILD | kGraphStretch | kGraphPopupMenu, kWhite);
  ASSERT_TRUE(child->Create());
  const std::vector<std::string> inChild = {"Duplicate", "", "Background color", "Refresh window"};
  EXPECT_EQ(PopupMenuOf(*child), inChild);

  auto silent = MakeGraph(kGraphStretch, 80, 60);  // no popup menu asked for
  EXPECT_TRUE(PopupMenuOf(*silent).empty());
}

TEST(GraphWindow, ABitmapTooLargeIsReportedAndTheWindowStaysWithoutOne) {
  auto graph = MakeGraph(kGraphStretch, 80, 60);
  std::vector<MessageBoxRequest> shown;
  SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
    shown.push_back(r);
    return IDOK;
  });
  EXPECT_EQ(graph->SetBitmapSize(30000, 30000), 0);
  SetMessageBoxAnswerer({});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Create - too few memory!");
  EXPECT_EQ(shown[0].caption, "Warning");
  EXPECT_EQ(shown[0].type & MB_ICONHAND, static_cast<UINT>(MB_ICONHAND));
  EXPECT_FALSE(graph->IsCreated());
  graph->CopyBitmapToWindow();  // copies nothing
  graph->Redraw();
  // Set to a size that fits, the graph draws again.
  EXPECT_EQ(graph->SetBitmapSize(80, 60), 1);
  EXPECT_TRUE(graph->IsCreated());
  EXPECT_EQ(BitmapPixel(*graph, 10, 10), kWhite);
}

TEST(GraphWindow, InStretchModeWindowPointsAreScaledToTheBitmap) {
  auto graph = MakeGraph(kGraphStretch, 200, 100);
  graph->SetBitmapSize(400, 300);
  ASSERT_EQ(graph->GetClientSize(), TSize(200, 100));
  graph->SetViewport(0, 0, 400, 300);
  graph->SetWorldWindow(0.0, 4.0, 0.0, 3.0);
  double x = 0.0, y = 0.0;
  graph->DeviceToWorld(100, 50, &x, &y);  // bitmap pixel (200, 150)
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 1.5);
  graph->DeviceToWorld(199, 99, &x, &y);  // (398, 297): truncated, not rounded
  EXPECT_NEAR(x, 3.98, kSameArithmetic);
  EXPECT_NEAR(y, 0.03, kSameArithmetic);
}

TEST(GraphWindow, EnlargingBeyondTheBitmapSnapsBack) {
  auto graph = MakeGraph(kGraphStretch, 120, 80);
  const TRect outer = graph->GetWindowRect();
  graph->SetWindowPos(nullptr, 0, 0, outer.Width() + 50, outer.Height() + 30,
                      SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(graph->GetClientSize(), TSize(120, 80));
}

// What the display shows at a client point.
COLORREF ShownColor(const TGraphWindow& graph, int x, int y) {
  TPoint client(0, 0);
  graph.ClientToScreen(client);
  const TRect frame = graph.GetWindowRect();
  const Raster shown = CaptureWindow(graph.GetHandle());
  const std::uint32_t p = shown.At(client.x - frame.left + x, client.y - frame.top + y);
  return RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
}

TEST(GraphWindow, ScrollModeCopiesTheBitmapAtTheScrollOffset) {
  auto graph = MakeGraph(0, 200, 150);
  graph->SetBitmapSize(400, 300);
  EXPECT_EQ(graph->GetBitmapSize(), TSize(400, 300));
  graph->SetViewport(0, 0, 0, 0);  // the whole new bitmap
  graph->SetPen(PS_SOLID, 1, kRed);
  graph->LineToLocal(250, 0, 0);
  graph->LineToLocal(250, 300, 1);  // a red column of the bitmap
  graph->ScrollTo(50, 40);
  EXPECT_EQ(graph->GetScrollOffset(), TPoint(50, 40));
  graph->ScrollTo(5000, 5000);  // held inside the range
  EXPECT_EQ(graph->GetScrollOffset(), TPoint(400 - graph->GetClientSize().cx,
                                             300 - graph->GetClientSize().cy));
  graph->ScrollTo(0, 0);
  ASSERT_EQ(graph->GetClientSize(), TSize(200, 150));

  // The scroll bars move the picture under the window.
  const HWND h = graph->GetHandle();
  const struct {
    UINT code;
    int thumb;
    int expectedX;
  } steps[] = {{SB_LINEDOWN, 0, 1}, {SB_THUMBTRACK, 120, 120}, {SB_LINEUP, 0, 119},
               {SB_PAGEDOWN, 0, 200}, {SB_PAGEUP, 0, 0}, {SB_THUMBPOSITION, 77, 77},
               {SB_BOTTOM, 0, 200}, {SB_TOP, 0, 0}};
  for (const auto& s : steps) {
    SendMessage(h, WM_HSCROLL, MAKEWPARAM(s.code, s.thumb), 0);
    EXPECT_EQ(graph->GetScrollOffset().x, s.expectedX) << s.code;
    EXPECT_EQ(GetScrollPos(h, SB_HORZ), s.expectedX) << s.code;
    const int column = 250 - s.expectedX;  // where the red column shows
    if (column < 0 || column + 1 >= graph->GetClientSize().cx) continue;
    EXPECT_EQ(ShownColor(*graph, column, 20), kRed) << s.code;
    EXPECT_EQ(ShownColor(*graph, column + 1, 20), kWhite) << s.code;
  }
}

TEST(GraphWindow, DuplicatesCopyThePictureAndCanBeDuplicatedAgain) {
  auto graph = MakeGraph(kGraphStretch, 80, 60);
  graph->SetPen(PS_SOLID, 1, kRed);
  graph->LineToLocal(0, 30, 0);
  graph->LineToLocal(70, 30, 1);
  graph->SetDuplicateTitle("Copy");
  TGraphWindow* copy = graph->Duplicate(nullptr, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetBitmapSize(), graph->GetBitmapSize());
  EXPECT_EQ(copy->GetMemoryDC()->GetPixel(35, 30), kRed);
  TGraphWindow* second = copy->Duplicate(nullptr, 0);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetMemoryDC()->GetPixel(35, 30), kRed);
  second->Destroy();
  delete second;
  copy->Destroy();
  delete copy;
}

}  // namespace

namespace {

TEST(GraphWindow, BackgroundColourChosenInTheColourDialogReplacesTheOld) {
  auto graph = MakeGraph(kGraphStretch, 60, 40);
  graph->SetPen(PS_SOLID, 1, kBlack);
  graph->LineToLocal(0, 20, 0);
  graph->LineToLocal(50, 20, 1);
  COLORREF offered = 0, firstCustom = 1, chosen = 2;
  SetCommonDialogAnswerer([&](CommonDialog& dialog) {
    auto* colors = dynamic_cast<ColorDialog*>(&dialog);
    ASSERT_NE(colors, nullptr);
    offered = colors->color();
    firstCustom = colors->customColors()[1];
    colors->SelectBasicColor(0);
    chosen = colors->color();
    colors->PressOk();
  });
  graph->CmBackgroundColor();
  SetCommonDialogAnswerer({});
  EXPECT_EQ(offered, kWhite);               // the old background to start from
  EXPECT_EQ(firstCustom, RGB(16, 16, 16));  // the grey ramp
  EXPECT_EQ(graph->GetBackgroundColor(), chosen);
  EXPECT_EQ(BitmapPixel(*graph, 5, 5), chosen);
  EXPECT_NE(BitmapPixel(*graph, 10, 20), chosen);  // the drawing stays apart
}

}  // namespace

namespace {

TEST(GraphWindow, APaletteIsSelectedIntoBothDrawingTargets) {
  TOPalette palette;
  auto graph = MakeGraph(kGraphStretch, 60, 40);
  EXPECT_EQ(graph->SetPalette(&palette), nullptr);
  for (TDC* dc : {static_cast<TDC*>(graph->GetMemoryDC()), static_cast<TDC*>(graph->GetWindowDC())})
    EXPECT_EQ(GetCurrentObject(*dc, OBJ_PAL), reinterpret_cast<HGDIOBJ>(palette.GetHandle()));
  auto made = std::make_unique<TGraph>(nullptr, 10, 10, 60, 40, kGraphStretch | WS_OVERLAPPEDWINDOW,
                                       kWhite, &palette);
  ASSERT_TRUE(made->Create());
  EXPECT_EQ(GetCurrentObject(*made->GetMemoryDC(), OBJ_PAL),
            reinterpret_cast<HGDIOBJ>(palette.GetHandle()));
  made->Destroy();
  graph->Destroy();
}

}  // namespace
namespace {

struct ScrollRanges {
  int x, y;
  bool operator==(const ScrollRanges&) const = default;
};

// How far each bar scrolls: its last position.
ScrollRanges RangesOf(const TGraphWindow& graph) {
  auto last = [&](int bar) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    GetScrollInfo(graph.GetHandle(), bar, &info);
    return std::max(info.nMax - info.nMin - std::max(static_cast<int>(info.nPage), 1) + 1, 0);
  };
  return ScrollRanges{last(SB_HORZ), last(SB_VERT)};
}

// In scroll mode the size asked for is the client area inside the scroll
// bars. A picture that fits shows without bars and the window keeps the
// room they would take. A picture too large in one direction only gets one
// bar: the room kept for the other one shows the rest of the picture, and
// it is never scrolled past its edge.
TEST(GraphWindow, ScrollModeKeepsTheRequestedAreaInsideTheScrollBars) {
  const int bar = GetSystemMetrics(SM_CXVSCROLL), hbar = GetSystemMetrics(SM_CYHSCROLL);
  auto graph = MakeGraph(0, 200, 150);
  ASSERT_TRUE(graph->IsScrollMode());
  EXPECT_EQ(graph->GetClientSize(), TSize(200 + bar, 150 + hbar));
  EXPECT_EQ(graph->GetBitmapSize(), graph->GetClientSize());
  EXPECT_EQ(RangesOf(*graph), (ScrollRanges{0, 0}));
  EXPECT_EQ(graph->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);

  const struct {
    const char* what;
    TSize bitmap;
    TSize client;
    ScrollRanges ranges;
  } cases[] = {
      {"larger both ways", TSize(400, 300), TSize(200, 150), {200, 150}},
      {"wider only", TSize(400, 150), TSize(200 + bar, 150), {400 - 200 - bar, 0}},
      {"higher only", TSize(200, 300), TSize(200, 150 + hbar), {0, 300 - 150 - hbar}},
      {"wider, and higher by less than the bar", TSize(400, 160), TSize(200, 150), {200, 10}},
      {"over by less than the bars: none", TSize(210, 160), TSize(210, 160), {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    graph->SetBitmapSize(c.bitmap.cx, c.bitmap.cy);
    EXPECT_EQ(graph->GetBitmapSize(), c.bitmap);
    EXPECT_EQ(graph->GetClientSize(), c.client);
    EXPECT_EQ(RangesOf(*graph), c.ranges);
  }
}

TEST(GraphWindow, AStretchedGraphGivenScrollBarsNeverShowsThem) {
  auto graph = MakeGraph(kGraphStretch | WS_HSCROLL | WS_VSCROLL, 200, 150);
  graph->SetBitmapSize(400, 300);
  EXPECT_EQ(graph->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
  EXPECT_EQ(RangesOf(*graph), (ScrollRanges{0, 0}));
  EXPECT_EQ(graph->GetScrollOffset(), TPoint(0, 0));
}

TEST(GraphWindow, AnOuterSizeInScrollModeIsKept) {
  auto graph = MakeGraph(kGraphOuterSize, 200, 150);
  EXPECT_EQ(graph->GetWindowRect().Size(), TSize(200, 150));
  EXPECT_EQ(graph->GetBitmapSize(), graph->GetClientSize());
  EXPECT_EQ(RangesOf(*graph), (ScrollRanges{0, 0}));
}

// A framed curve on a bitmap larger than the window, scrolled to its far
// corner, and one only wider than the window, scrolled to its bottom.
TEST(GraphWindow, GalleryScrolledGraph) {
  const struct {
    const char* file;
    TSize bitmap;
  } cases[] = {{"gallery_scrolled_graph.png", TSize(400, 300)},
               {"gallery_scrolled_wide_graph.png", TSize(400, 150)}};
  for (const auto& c : cases) {
    auto graph = MakeGraph(0, 200, 150);
    graph->SetBitmapSize(c.bitmap.cx, c.bitmap.cy);
    graph->SetViewport(10, 10, -10, -10, 1, 1);
    graph->SetWorldWindow(0.0, 1.0, -1.0, 1.0);
    graph->SetPen(PS_SOLID, 2, kRed);
    graph->LineTo(0.0, 0.0, 0);
    for (int i = 1; i <= 100; ++i) graph->LineTo(i / 100.0, std::sin(i / 8.0), 1);
    graph->ScrollTo(c.bitmap.cx, c.bitmap.cy);
    graph->CopyBitmapToWindow();
    RunUntilIdle();
    std::string error;
    ASSERT_TRUE(SaveWindowPng(graph->GetHandle(), c.file, &error)) << error;
  }
}

// A new bitmap comes with a new memory DC: what the graph chose to draw
// with is selected into it again.
TEST(GraphWindow, AResizedBitmapDrawsWithTheGraphsPenFontPaletteAndMode) {
  TOPalette palette;
  auto graph = std::make_unique<TGraph>(nullptr, 10, 10, 120, 80, kGraphStretch | WS_POPUP,
                                        kWhite, &palette);
  ASSERT_TRUE(graph->Create());
  constexpr COLORREF kBlue = RGB(0, 0, 255);
  graph->SetPen(PS_SOLID, 3, kRed);
  TOFont font("Arial", 24);
  graph->SelectFont(font);
  graph->SetTextColor(kBlue);
  graph->SetROP2(R2_XORPEN);
  graph->SetBitmapSize(200, 150);

  TDC& memory = *graph->GetMemoryDC();
  EXPECT_EQ(GetCurrentObject(memory, OBJ_PAL), reinterpret_cast<HGDIOBJ>(palette.GetHandle()));
  EXPECT_EQ(GetCurrentObject(memory, OBJ_FONT), reinterpret_cast<HGDIOBJ>(static_cast<HFONT>(*font.GetHandle())));
  EXPECT_EQ(memory.GetTextColor(), kBlue);
  EXPECT_EQ(memory.GetROP2(), R2_XORPEN);

  graph->SetROP2(R2_COPYPEN);
  graph->SetViewport(0, 0, 0, 0);
  graph->LineToLocal(10, 50, 0);
  graph->LineToLocal(190, 50, 1);
  graph->ResetClip();
  for (TDC* dc : {&memory, static_cast<TDC*>(graph->GetWindowDC())}) {
    EXPECT_EQ(dc->GetPixel(60, 50), kRed);
    EXPECT_EQ(dc->GetPixel(60, 51), kRed);  // three pixels wide
  }
  graph->TextOut(10, 10, "Hg", TA_LEFT | TA_TOP);
  int blue = 0;
  for (int y = 10; y < 40; ++y)
    for (int x = 10; x < 50; ++x) blue += memory.GetPixel(x, y) == kBlue;
  EXPECT_GT(blue, 20);
  graph->Destroy();
}

}  // namespace
