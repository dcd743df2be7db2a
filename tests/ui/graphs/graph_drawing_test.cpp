#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "ui/graphs/axes.h"
#include "ui/graphs/curve_pen.h"
#include "ui/graphs/general_graph.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr int kWidth = 300;
constexpr int kHeight = 200;

class GraphDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    graph = std::make_unique<TGGraph>(nullptr, 0, 0, kWidth, kHeight,
                                      kGraphBitmapOnly | kGraphStretch | WS_POPUP, kWhite);
    ASSERT_TRUE(graph->Create());
  }
  // Read through the whole bitmap: GetPixel answers only inside the clip.
  COLORREF Pixel(int x, int y) const {
    graph->ResetClip();
    return graph->GetMemoryDC()->GetPixel(x, y);
  }
  int CountInRow(int y, COLORREF color, int from = 0, int to = kWidth) const {
    int n = 0;
    for (int x = from; x < to; ++x) n += Pixel(x, y) == color;
    return n;
  }

  std::unique_ptr<TGGraph> graph;
};

TEST_F(GraphDrawing, WorldPointsLandOnTheirPixels) {
  graph->SetViewport(5, 20, 100, 50);
  graph->SetWorldWindow(0.0, 10.0, -1.0, 1.0);
  graph->DrawPoint(10.0, 1.0, kBlue);
  graph->DrawPoint(9.999, 0.0, kBlue);
  EXPECT_EQ(Pixel(105, 20), kBlue);
  EXPECT_EQ(Pixel(104, 45), kBlue);
  EXPECT_EQ(Pixel(105, 45), kWhite);
  double x = 0.0, y = 0.0;
  graph->DeviceToWorld(55, 45, &x, &y);
  EXPECT_DOUBLE_EQ(x, 5.0);
  EXPECT_DOUBLE_EQ(y, 0.0);
}

TEST_F(GraphDrawing, LinesAreClippedToTheViewportAndItsMargin) {
  graph->SetViewport(40, 10, -20, -30);  // 239 x 159 at (40, 10)
  graph->SetWorldWindow(0.0, 1.0, 0.0, 1.0);
  graph->SetPen(PS_SOLID, 1, kBlack);
  graph->LineTo(-1e6, 0.5, 0);  // far outside: clamped, then clipped
  graph->LineTo(1e6, 0.5, 1);
  const int row = graph->WorldToDevice(0.0, 0.5).y;
  EXPECT_EQ(Pixel(38, row), kWhite);
  EXPECT_EQ(Pixel(39, row), kBlack);  // the one-pixel margin
  EXPECT_EQ(Pixel(279, row), kBlack);
  EXPECT_EQ(Pixel(280, row), kWhite);
  EXPECT_EQ(CountInRow(row, kBlack), 280 - 39);
}

TEST_F(GraphDrawing, TextsAreNotClippedToTheViewport) {
  graph->SetViewport(100, 100, 50, 50);
  graph->SetWorldWindow(0.0, 1.0, 0.0, 1.0);
  TOFont font("Arial", 16, 0, 0);
  graph->SelectFont(font);
  graph->TextOut(5, 5, "Outside", TA_LEFT | TA_TOP);
  int dark = 0;
  for (int y = 5; y < 25; ++y) dark += 300 - CountInRow(y, kWhite, 0, 90);
  EXPECT_GT(dark, 20);
}

TEST_F(GraphDrawing, MarkersOfHalfWidthZeroAreSinglePixels) {
  graph->SetWorldWindow(0.0, 299.0, 0.0, 199.0);
  graph->SetMarkerSize(1, 5);
  graph->DrawPointLocal(50, 50, kBlue);
  EXPECT_EQ(Pixel(50, 50), kBlue);
  EXPECT_EQ(Pixel(50, 51), kWhite);
  graph->SetMarkerSize(4, 4);
  graph->DrawSquarePointLocal(100, 100, kBlue);
  EXPECT_EQ(Pixel(98, 98), kBlue);
  EXPECT_EQ(Pixel(101, 101), kBlue);
  EXPECT_EQ(Pixel(102, 102), kWhite);
}

TEST_F(GraphDrawing, SettingTheSamePenColourKeepsThePen) {
  graph->SetPen(PS_SOLID, 1, kBlue);
  EXPECT_EQ(graph->SetPenColor(kBlue), kBlue);
  EXPECT_EQ(graph->SetPenColor(kBlack), kBlue);
  EXPECT_EQ(graph->GetPenColor(), kBlack);
  EXPECT_EQ(graph->SetPenWidth(3), 1);
}

TEST_F(GraphDrawing, RubberFrameDrawnTwiceRestoresThePicture) {
  graph->SetViewport(10, 10, 200, 150);
  graph->SetWorldWindow(0.0, 1.0, 0.0, 1.0);
  graph->SetFrame(20, 20, 80, 60);
  const COLORREF onFrame = Pixel(10 + 20, 10 + 20);
  EXPECT_EQ(onFrame, kBlack);  // white XOR white
  graph->EnableFrame(0);
  EXPECT_EQ(Pixel(30, 30), kWhite);
  EXPECT_EQ(graph->GetFrame(), TRect(0, 0, 0, 0));
  for (int x = 0; x < 300; x += 7) EXPECT_EQ(Pixel(x, 30), kWhite) << x;
}

TEST_F(GraphDrawing, DraggingStartsAFrameOrMovesTheOneClickedIn) {
  graph->SetViewport(10, 10, 200, 150);
  graph->SetWorldWindow(0.0, 1.0, 0.0, 1.0);
  TPoint p(10, 10);
  graph->EvLButtonDown(0, p);  // disabled: nothing
  EXPECT_FALSE(graph->IsFrameEnabled());
  graph->EnableFrame(1);
  TPoint down(40, 30), move(90, 70), up(90, 70);
  graph->EvLButtonDown(0, down);
  graph->EvMouseMove(0, move);
  graph->EvLButtonUp(0, up);
  EXPECT_EQ(graph->GetFrame(), TRect(30, 20, 80, 60));  // local pixels
  TPoint inside(50, 40), moved(60, 45);
  graph->EvLButtonDown(0, inside);
  graph->EvMouseMove(0, moved);
  EXPECT_EQ(graph->GetFrame(), TRect(40, 25, 90, 65));
}

TEST_F(GraphDrawing, AxesCrossAtZeroWithTicksAtNiceSteps) {
  graph->SetViewport(30, 10, -10, -30);
  graph->SetWorldWindow(-2.0, 10.0, -1.0, 4.0);
  graph->SetPen(PS_SOLID, 1, kBlack);
  DrawAxes(*graph, 0.0, 1, 0.0, 1, 0);
  const TPoint origin = graph->WorldToDevice(0.0, 0.0);
  EXPECT_EQ(Pixel(origin.x + 40, origin.y), kBlack);  // the X axis
  EXPECT_EQ(Pixel(origin.x, origin.y - 40), kBlack);  // the Y axis
  // A fifth of the range, 2.4, makes ticks every 2.5 units, pointing up.
  const TPoint tick = graph->WorldToDevice(5.0, 0.0);
  EXPECT_EQ(Pixel(tick.x, tick.y - 4), kBlack);
  const TPoint between = graph->WorldToDevice(4.0, 0.0);
  EXPECT_EQ(Pixel(between.x, between.y - 4), kWhite);
}

TEST_F(GraphDrawing, GridModesDrawDottedLines) {
  graph->SetViewport(0, 0, 0, 0);
  graph->SetWorldWindow(0.0, 10.0, 0.0, 10.0);
  graph->SetPen(PS_SOLID, 1, kBlue);
  DrawScaleLinesX(*graph, 2.0, 0);
  const int x = graph->WorldToDevice(4.0, 0.0).x;
  int dots = 0;
  for (int y = 0; y < 200; ++y) dots += Pixel(x, y) == kBlue;
  EXPECT_NEAR(dots, 199 / 5, 2);
  DottedLineV(*graph, 1000.0, 0.0, 10.0, kBlue, 1);  // outside the bitmap: nothing
}

TEST_F(GraphDrawing, OnADarkBackgroundTheFrameShowsTheComplement) {
  auto dark = std::make_unique<TGGraph>(nullptr, 0, 0, 120, 80,
                                        kGraphBitmapOnly | kGraphStretch | WS_POPUP, RGB(0, 0, 128));
  ASSERT_TRUE(dark->Create());
  dark->SetFrame(10, 10, 60, 40);
  dark->ResetClip();
  EXPECT_EQ(dark->GetMemoryDC()->GetPixel(10, 10), RGB(255, 255, 127));
  EXPECT_EQ(dark->GetMemoryDC()->GetPixel(30, 30), RGB(0, 0, 128));
}

TEST_F(GraphDrawing, EnablingTheFrameDrawsTheStoredRectangle) {
  graph->SetFrame(30, 30, 50, 50);
  EXPECT_EQ(Pixel(30, 30), kBlack);
  graph->DrawFrame();  // erased, the rectangle kept
  EXPECT_EQ(Pixel(30, 30), kWhite);
  graph->EnableFrame(1);
  EXPECT_EQ(Pixel(30, 30), kBlack);
  EXPECT_EQ(Pixel(49, 40), kWhite);  // the right edge lies on column 50
  int dots = 0;
  for (int y = 30; y < 50; ++y) dots += Pixel(50, y) == kBlack;
  EXPECT_GT(dots, 5);  // dotted
  EXPECT_LT(dots, 20);
  EXPECT_TRUE(graph->IsFrameEnabled());
  EXPECT_EQ(graph->GetFrame(), TRect(30, 30, 50, 50));
}

// Dark pixels of a rectangle of the bitmap: labels and ticks.
int DarkIn(TGGraph& g, const TRect& r) {
  g.ResetClip();
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const COLORREF c = g.GetMemoryDC()->GetPixel(x, y);
      n += GetRValue(c) + GetGValue(c) + GetBValue(c) < 384;
    }
  return n;
}

TEST_F(GraphDrawing, TheCommonPowerOfTenIsShownAtTheEndOfTheXAxis) {
  const struct {
    double xmax;
    bool exponent;
  } cases[] = {{25000.0, true}, {0.002, false}, {10.0, false}};
  for (const auto& c : cases) {
    graph->SetViewport(0, 0, 0, 0, 0, 1);
    graph->FillBackground();
    graph->SetViewport(40, 30, -40, -40);
    graph->SetWorldWindow(0.0, c.xmax, 0.0, 1.0);
    graph->SetPen(PS_SOLID, 1, kBlack);
    DrawAxes(*graph, 0.0, 1, 0.0, 1, 0);
    graph->CopyBitmapToWindow();  // labels are written as the picture is shown
    const TPoint end = graph->WorldToDevice(c.xmax, 0.0);
    // Right- and bottom-aligned two pixels left of and above the axis end.
    const int above = DarkIn(*graph, TRect(end.x - 40, end.y - 16, end.x - 2, end.y - 6));
    EXPECT_EQ(above > 20, c.exponent) << c.xmax << ": " << above;
  }
}

TEST_F(GraphDrawing, TicksStartAtTheFirstNiceMultipleInsideTheRange) {
  graph->SetViewport(20, 10, -20, -40);
  graph->SetWorldWindow(3.2, 7.9, 3.2, 7.9);
  graph->SetPen(PS_SOLID, 1, kBlack);
  DrawAxisX(*graph, 5.0, 0.0, 1);
  for (double v : {4.0, 5.0, 6.0, 7.0}) {
    const TPoint p = graph->WorldToDevice(v, 5.0);
    EXPECT_EQ(Pixel(p.x, p.y - 4), kBlack) << v;  // major ticks point up
    EXPECT_EQ(Pixel(p.x + 3, p.y - 4), kWhite) << v;
  }
  const TPoint before = graph->WorldToDevice(3.5, 5.0);
  EXPECT_EQ(Pixel(before.x, before.y - 4), kWhite);
}

TEST_F(GraphDrawing, GridModesChooseTheDirections) {
  const struct {
    int mode;
    bool vertical, horizontal;
  } cases[] = {{0, false, false}, {10, false, false}, {1, true, false},
               {11, true, true},  {20, false, true}};
  for (const auto& c : cases) {
    graph->SetViewport(0, 0, 0, 0, 0, 1);
    graph->SetViewport(30, 10, -10, -30);
    graph->SetWorldWindow(-2.0, 10.0, -1.0, 4.0);
    graph->SetPen(PS_SOLID, 1, kBlue);
    DrawAxes(*graph, 0.0, 1, 0.0, 1, c.mode);
    // Grid dots lie on the lines through the labelled steps, away from the
    // axes and their ticks.
    const TPoint vertical = graph->WorldToDevice(7.5, 2.5);
    const TPoint horizontal = graph->WorldToDevice(6.0, 3.0);
    int onVertical = 0, onHorizontal = 0;
    for (int d = -10; d < 10; ++d) {
      onVertical += Pixel(vertical.x, vertical.y + d) == kBlue;
      onHorizontal += Pixel(horizontal.x + d, horizontal.y) == kBlue;
    }
    EXPECT_EQ(onVertical > 0, c.vertical) << c.mode;
    EXPECT_EQ(onHorizontal > 0, c.horizontal) << c.mode;
  }
}

// Labels of axes crossing inside a framed plot: written once each, along
// their axis inside the frame clear of its lines, and over what is drawn
// after the axes (grid dots, curves).
TEST_F(GraphDrawing, AxisLabelsAreWrittenOnceInsideTheFrameOverTheCurves) {
  graph->SetViewport(20, 10, -20, -20, 1, 1);
  graph->SetWorldWindow(-1.0, 1.0, -250.0, 250.0);
  graph->SetPen(PS_SOLID, 1, kBlack);
  graph->SetTextColor(kBlack);
  DrawAxes(*graph, 0.5, 1, 100.0, 1, 11);
  const std::vector<TGraphLabel> labels = graph->WaitingLabels();
  std::vector<std::string> texts;
  for (const TGraphLabel& l : labels) texts.push_back(l.text);
  // X at -1, -0.5, 0, 0.5, 1 (the ends inside the frame), Y at -200 .. 200.
  EXPECT_EQ(texts, (std::vector<std::string>{"0.", "0.5", "1.", "-0.5", "-1.", "0.", "100.",
                                             "200.", "-100.", "-200."}));
  const ViewportMapping& m = graph->Mapping();
  const TRect inside(m.Left() + 1, m.Top() + 1, m.Left() + m.Width() - 1, m.Top() + m.Height() - 1);
  for (const TGraphLabel& l : labels) {
    SCOPED_TRACE(l.text);
    EXPECT_EQ(l.box & inside, l.box) << "inside the frame";
  }
  // A wide curve over the whole plot after the axes.
  graph->SetPen(PS_SOLID, 1, kBlue);
  graph->ForEachDrawingDC([&](TDC& dc) {
    const TBrush blue(kBlue);
    dc.FillRect(inside, blue);
  });
  graph->CopyBitmapToWindow();
  EXPECT_TRUE(graph->WaitingLabels().empty());
  for (const TGraphLabel& l : labels) {
    SCOPED_TRACE(l.text);
    const int under = l.box.Width() * l.box.Height();
    int blue = 0;
    for (int y = l.box.top; y < l.box.bottom; ++y) blue += CountInRow(y, kBlue, l.box.left, l.box.right);
    EXPECT_GT(under - blue, 3) << "the label's ink lies over the curve";
  }
}

TEST_F(GraphDrawing, ClearingThePictureDropsTheLabelsNotYetWritten) {
  graph->SetViewport(20, 10, -20, -20);
  graph->SetWorldWindow(0.0, 10.0, 0.0, 10.0);
  DrawAxes(*graph, 0.0, 1, 0.0, 1, 0);
  EXPECT_FALSE(graph->WaitingLabels().empty());
  graph->ClearViewport();
  EXPECT_TRUE(graph->WaitingLabels().empty());
  DrawAxes(*graph, 0.0, 1, 0.0, 1, 0);
  graph->ResetPen();  // clears the whole picture
  EXPECT_TRUE(graph->WaitingLabels().empty());
}

TEST_F(GraphDrawing, GalleryGraphWithAxesAndCurves) {
  graph->SetViewport(50, 15, -15, -35, 1, 1);
  graph->SetWorldWindow(0.0, 25000.0, -1.2, 1.2);
  graph->SetPen(PS_SOLID, 1, kBlack);
  DrawAxes(*graph, 0.0, 2, 0.5, 1, 11);
  graph->SetPen(PS_SOLID, 2, kBlue);
  for (int i = 0; i <= 200; ++i) {
    const double x = 25000.0 * i / 200.0;
    graph->LineTo(x, std::sin(x / 2500.0), i > 0);
  }
  TCurvePen red(graph.get(), RGB(200, 0, 0), 1, PS_SOLID);
  for (int i = 0; i <= 200; ++i) {
    const double x = 25000.0 * i / 200.0;
    red.LineTo(x, 0.8 * std::cos(x / 4000.0), i > 0);
  }
  graph->CopyBitmapToWindow();
  std::string error;
  ASSERT_TRUE(WriteDcPng(*graph->GetMemoryDC(), "gallery_graph.png", &error)) << error;
  EXPECT_TRUE(std::filesystem::exists("gallery_graph.png"));
}

}  // namespace
