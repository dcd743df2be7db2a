#include <gtest/gtest.h>

#include <vector>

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

// The pixels of a region within a box, row by row.
std::vector<bool> PixelsOf(HRGN region, const RECT& box) {
  std::vector<bool> pixels;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) pixels.push_back(PtInRegion(region, x, y) != 0);
  return pixels;
}

TEST(Regions, APolygonAskedForAgainIsItsOwnRegion) {
  POINT star[] = {{15, 0}, {24, 28}, {0, 10}, {30, 10}, {6, 28}};
  const RECT box{-5, -5, 40, 40};
  HRGN first = CreatePolygonRgn(star, 5, ALTERNATE);
  const std::vector<bool> shape = PixelsOf(first, box);
  // Changing one region leaves the next made of the same points as it was.
  OffsetRgn(first, 5, 5);
  HRGN second = CreatePolygonRgn(star, 5, ALTERNATE);
  EXPECT_EQ(PixelsOf(second, box), shape);
  HRGN square = CreateRectRgn(10, 10, 20, 20);
  CombineRgn(second, second, square, RGN_OR);
  HRGN third = CreatePolygonRgn(star, 5, ALTERNATE);
  EXPECT_EQ(PixelsOf(third, box), shape);
  // The same points in the other fill mode, or split into other polygons,
  // are other shapes.
  HRGN winding = CreatePolygonRgn(star, 5, WINDING);
  EXPECT_TRUE(PtInRegion(winding, 15, 15));
  EXPECT_FALSE(PtInRegion(third, 15, 15));
  POINT squares[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}, {15, 5}, {15, 15}, {5, 15}};
  const int two[] = {4, 4};
  HRGN pair = CreatePolyPolygonRgn(squares, two, 2, ALTERNATE);
  HRGN one = CreatePolygonRgn(squares, 8, ALTERNATE);
  EXPECT_FALSE(PtInRegion(pair, 7, 7));  // inside both squares: even
  EXPECT_FALSE(EqualRgn(pair, one));
  for (HRGN r : {first, second, third, square, winding, pair, one}) DeleteObject(r);
}

TEST(Regions, ARegionCutToARectangleIsAsSimpleAsWhatIsLeft) {
  POINT star[] = {{15, 0}, {24, 28}, {0, 10}, {30, 10}, {6, 28}};
  struct Case {
    const char* what;
    RECT cut;
    int complexity;
  };
  const Case cases[] = {
      {"across the star", {4, 5, 22, 20}, COMPLEXREGION},
      {"around it", {-10, -10, 50, 50}, COMPLEXREGION},
      {"beside it", {31, 0, 40, 30}, NULLREGION},
      {"inside its top point", {14, 7, 17, 9}, SIMPLEREGION},
  };
  for (const Case& c : cases) {
    HRGN shape = CreatePolygonRgn(star, 5, ALTERNATE);
    HRGN cut = CreateRectRgn(c.cut.left, c.cut.top, c.cut.right, c.cut.bottom);
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    for (HRGN first : {shape, cut}) {
      HRGN second = first == shape ? cut : shape;
      EXPECT_EQ(CombineRgn(out, first, second, RGN_AND), c.complexity) << c.what;
    }
    for (HRGN r : {shape, cut, out}) DeleteObject(r);
  }
  // Bands that differ only outside the cut become one: two stacked
  // rectangles of different widths cut to the narrower are a rectangle.
  HRGN stacked = CreateRectRgn(0, 0, 10, 5);
  HRGN lower = CreateRectRgn(0, 5, 20, 10);
  CombineRgn(stacked, stacked, lower, RGN_OR);
  HRGN cut = CreateRectRgn(0, 0, 10, 10);
  EXPECT_EQ(CombineRgn(cut, stacked, cut, RGN_AND), SIMPLEREGION);
  HRGN whole = CreateRectRgn(0, 0, 10, 10);
  EXPECT_TRUE(EqualRgn(cut, whole));
  for (HRGN r : {stacked, lower, cut, whole}) DeleteObject(r);
}

TEST(Regions, CombiningWithARectangleOrAnEmptyRegionKeepsEveryPixelRule) {
  // The star's pixels against a rectangle, an empty region, and itself:
  // each result pixel by pixel as its rule says.
  POINT star[] = {{15, 0}, {24, 28}, {0, 10}, {30, 10}, {6, 28}};
  const RECT cuts[] = {
      {4, 5, 22, 20}, {-10, -10, 50, 50}, {31, 0, 40, 30}, {10, 12, 20, 14}, {0, 0, 0, 0}};
  const struct {
    int mode;
    bool (*rule)(bool, bool);
  } modes[] = {{RGN_AND, [](bool a, bool b) { return a && b; }},
               {RGN_OR, [](bool a, bool b) { return a || b; }},
               {RGN_XOR, [](bool a, bool b) { return a != b; }},
               {RGN_DIFF, [](bool a, bool b) { return a && !b; }}};
  const RECT box{-12, -12, 52, 52};
  HRGN shape = CreatePolygonRgn(star, 5, ALTERNATE);
  HRGN out = CreateRectRgn(0, 0, 0, 0);
  for (const RECT& c : cuts) {
    HRGN cut = CreateRectRgn(c.left, c.top, c.right, c.bottom);
    for (const auto& m : modes)
      for (bool shapeFirst : {true, false}) {
        HRGN first = shapeFirst ? shape : cut, second = shapeFirst ? cut : shape;
        CombineRgn(out, first, second, m.mode);
        for (int y = box.top; y < box.bottom; ++y)
          for (int x = box.left; x < box.right; ++x) {
            const bool expected = m.rule(PtInRegion(first, x, y) != 0, PtInRegion(second, x, y) != 0);
            ASSERT_EQ(PtInRegion(out, x, y) != 0, expected)
                << "mode " << m.mode << " cut " << c.left << "," << c.top << " at " << x << "," << y;
          }
      }
    DeleteObject(cut);
  }
  // A rectangle taken out of the middle of a taller one leaves the parts
  // above and below it as whole bands: the same region as made from them.
  HRGN tall = CreateRectRgn(0, 0, 10, 30);
  HRGN middle = CreateRectRgn(-5, 10, 15, 20);
  EXPECT_EQ(CombineRgn(out, tall, middle, RGN_DIFF), COMPLEXREGION);
  HRGN parts = CreateRectRgn(0, 0, 10, 10);
  HRGN below = CreateRectRgn(0, 20, 10, 30);
  CombineRgn(parts, parts, below, RGN_OR);
  EXPECT_TRUE(EqualRgn(out, parts));
  for (HRGN r : {shape, out, tall, middle, parts, below}) DeleteObject(r);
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

TEST(Clipping, SetPixelPaintsOnlyVisiblePixels) {
  Canvas canvas(30, 30);
  POINT star[] = {{15, 0}, {24, 28}, {0, 10}, {30, 10}, {6, 28}};
  HRGN clip = CreatePolygonRgn(star, 5, ALTERNATE);
  SelectClipRgn(canvas.dc, clip);
  SetViewportOrgEx(canvas.dc, 3, 2, nullptr);
  const COLORREF red = RGB(255, 0, 0);
  for (int y = -6; y < 36; ++y)
    for (int x = -6; x < 36; ++x) {
      const int dx = x + 3, dy = y + 2;
      const bool visible = dx >= 0 && dx < 30 && dy >= 0 && dy < 30 && PtInRegion(clip, dx, dy);
      ASSERT_EQ(SetPixel(canvas.dc, x, y, red) != CLR_INVALID, visible) << x << "," << y;
    }
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      ASSERT_EQ(canvas.At(x, y) == red, PtInRegion(clip, x, y) != 0) << x << "," << y;
  DeleteObject(clip);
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
