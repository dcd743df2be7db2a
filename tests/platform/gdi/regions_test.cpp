#include <gtest/gtest.h>

#include "tests/platform/gdi/canvas.h"

namespace {

TEST(Regions, CombineModesAndComplexity) {
  struct Case {
    int mode;
    int complexity;
    int area;
    POINT inside;
    POINT outside;
  };
  // Two 10 x 10 squares overlapping in a 5 x 5 corner.
  const Case cases[] = {
      {RGN_AND, SIMPLEREGION, 25, {7, 7}, {2, 2}},
      {RGN_OR, COMPLEXREGION, 175, {2, 2}, {2, 12}},
      {RGN_XOR, COMPLEXREGION, 150, {12, 12}, {7, 7}},
      {RGN_DIFF, COMPLEXREGION, 75, {2, 2}, {12, 12}},
      {RGN_COPY, SIMPLEREGION, 100, {7, 7}, {12, 12}},
  };
  for (const Case& c : cases) {
    HRGN a = CreateRectRgn(0, 0, 10, 10);
    HRGN b = CreateRectRgn(5, 5, 15, 15);
    HRGN d = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(d, a, b, c.mode), c.complexity) << c.mode;
    EXPECT_TRUE(PtInRegion(d, c.inside.x, c.inside.y)) << c.mode;
    EXPECT_FALSE(PtInRegion(d, c.outside.x, c.outside.y)) << c.mode;
    int area = 0;
    for (int y = -1; y < 16; ++y) {
      for (int x = -1; x < 16; ++x) area += PtInRegion(d, x, y);
    }
    EXPECT_EQ(area, c.area) << c.mode;
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(d);
  }
}

TEST(Regions, RightAndBottomEdgesAreOutside) {
  HRGN r = CreateRectRgn(2, 3, 6, 8);
  EXPECT_TRUE(PtInRegion(r, 2, 3));
  EXPECT_TRUE(PtInRegion(r, 5, 7));
  EXPECT_FALSE(PtInRegion(r, 6, 7));
  EXPECT_FALSE(PtInRegion(r, 5, 8));
  RECT touching{6, 3, 9, 8};
  RECT overlapping{5, 7, 9, 9};
  EXPECT_FALSE(RectInRegion(r, &touching));
  EXPECT_TRUE(RectInRegion(r, &overlapping));
  RECT box;
  EXPECT_EQ(GetRgnBox(r, &box), SIMPLEREGION);
  EXPECT_EQ(box.right, 6);
  EXPECT_EQ(OffsetRgn(r, 10, 0), SIMPLEREGION);
  EXPECT_TRUE(PtInRegion(r, 12, 3));
  DeleteObject(r);
}

TEST(Regions, EllipseAndPolygonRegionsMatchTheirShapes) {
  Canvas canvas(30, 30);
  SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
  SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
  Ellipse(canvas.dc, 3, 4, 27, 22);
  HRGN ellipse = CreateEllipticRgn(3, 4, 27, 22);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      EXPECT_EQ(PtInRegion(ellipse, x, y) != 0, canvas.At(x, y) == RGB(0, 0, 0)) << x << "," << y;
    }
  }
  POINT star[] = {{15, 0}, {24, 28}, {0, 10}, {30, 10}, {6, 28}};
  HRGN alternate = CreatePolygonRgn(star, 5, ALTERNATE);
  HRGN winding = CreatePolygonRgn(star, 5, WINDING);
  EXPECT_FALSE(PtInRegion(alternate, 15, 15));
  EXPECT_TRUE(PtInRegion(winding, 15, 15));
  EXPECT_TRUE(PtInRegion(alternate, 15, 3));
  EXPECT_FALSE(EqualRgn(alternate, winding));
  DeleteObject(ellipse);
  DeleteObject(alternate);
  DeleteObject(winding);
}

TEST(Regions, FillFrameAndInvert) {
  Canvas canvas(12, 12);
  HRGN r = CreateRectRgn(2, 2, 10, 10);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  EXPECT_TRUE(FillRgn(canvas.dc, r, red));
  EXPECT_EQ(canvas.Inked().size(), 64u);
  canvas.Fill(RGB(255, 255, 255));
  EXPECT_TRUE(FrameRgn(canvas.dc, r, red, 2, 1));
  EXPECT_EQ(canvas.At(3, 5), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(4, 5), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(5, 2), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(5, 3), RGB(255, 255, 255));
  EXPECT_TRUE(InvertRgn(canvas.dc, r));
  EXPECT_EQ(canvas.At(5, 5), RGB(0, 0, 0));
  DeleteObject(r);
  DeleteObject(red);
  EXPECT_FALSE(FillRgn(canvas.dc, r, GetStockBrush(BLACK_BRUSH)));  // a deleted region
}

TEST(Clipping, RegionsAndRectanglesLimitDrawing) {
  Canvas canvas(20, 20);
  HRGN clip = CreateEllipticRgn(0, 0, 20, 20);
  EXPECT_EQ(SelectClipRgn(canvas.dc, clip), COMPLEXREGION);
  DeleteObject(clip);  // the DC keeps its own copy
  RECT whole{0, 0, 20, 20};
  FillRect(canvas.dc, &whole, GetStockBrush(BLACK_BRUSH));
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(10, 10), RGB(0, 0, 0));
  RECT box;
  EXPECT_EQ(GetClipBox(canvas.dc, &box), COMPLEXREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.right, 20);
  SelectClipRgn(canvas.dc, nullptr);
  canvas.Fill(RGB(255, 255, 255));
  IntersectClipRect(canvas.dc, 5, 5, 15, 15);
  ExcludeClipRect(canvas.dc, 8, 8, 12, 12);
  RECT all{0, 0, 20, 20};
  FillRect(canvas.dc, &all, GetStockBrush(BLACK_BRUSH));
  EXPECT_EQ(canvas.Inked().size(), 100u - 16);
  EXPECT_FALSE(PtVisible(canvas.dc, 10, 10));
  EXPECT_TRUE(PtVisible(canvas.dc, 6, 6));
  RECT hole{9, 9, 11, 11};
  EXPECT_FALSE(RectVisible(canvas.dc, &hole));
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetClipRgn(canvas.dc, copy), 1);
  EXPECT_TRUE(PtInRegion(copy, 6, 6));
  DeleteObject(copy);
  // Saved states carry the clip.
  SaveDC(canvas.dc);
  SelectClipRgn(canvas.dc, nullptr);
  EXPECT_TRUE(PtVisible(canvas.dc, 0, 0));
  RestoreDC(canvas.dc, -1);
  EXPECT_FALSE(PtVisible(canvas.dc, 0, 0));
}

TEST(Clipping, ClipRectanglesAreLogical) {
  Canvas canvas(20, 20);
  SetViewportOrgEx(canvas.dc, 10, 10, nullptr);
  IntersectClipRect(canvas.dc, 0, 0, 5, 5);
  RECT box;
  GetClipBox(canvas.dc, &box);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.right, 5);
  EXPECT_TRUE(PtVisible(canvas.dc, 4, 4));
  EXPECT_FALSE(PtVisible(canvas.dc, -1, 0));
  SetPixel(canvas.dc, 0, 0, RGB(0, 0, 0));
  EXPECT_EQ(canvas.Inked(), (Pixels{{10, 10}}));
}

}  // namespace
