#include "ui/graphs/graph.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/controls/common_dialogs/color_dialog.h"
#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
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

TEST(GraphWindow, EnlargingBeyondTheBitmapSnapsBack) {
  auto graph = MakeGraph(kGraphStretch, 120, 80);
  const TRect outer = graph->GetWindowRect();
  graph->SetWindowPos(nullptr, 0, 0, outer.Width() + 50, outer.Height() + 30,
                      SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(graph->GetClientSize(), TSize(120, 80));
}

TEST(GraphWindow, ScrollModeCopiesTheBitmapAtTheScrollOffset) {
  auto graph = MakeGraph(0, 200, 150);
  graph->SetBitmapSize(400, 300);
  EXPECT_EQ(graph->GetBitmapSize(), TSize(400, 300));
  graph->ScrollTo(50, 40);
  EXPECT_EQ(graph->GetScrollOffset(), TPoint(50, 40));
  graph->ScrollTo(5000, 5000);  // held inside the range
  EXPECT_LE(graph->GetScrollOffset().x, 400 - graph->GetClientSize().cx);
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
