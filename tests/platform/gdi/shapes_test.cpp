#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/gdi/canvas.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

TEST(Rectangles, LeaveOutTheRightAndBottomEdges) {
  Canvas canvas(8, 7);
  HBRUSH red = CreateSolidBrush(kRed);
  SelectObject(canvas.dc, red);
  Rectangle(canvas.dc, 1, 1, 6, 5);
  EXPECT_EQ(canvas.Picture(),
            "........\n"
            ".#####..\n"
            ".#####..\n"
            ".#####..\n"
            ".#####..\n"
            "........\n"
            "........\n");
  EXPECT_EQ(canvas.At(1, 1), kBlack);
  EXPECT_EQ(canvas.At(2, 2), kRed);
  EXPECT_EQ(canvas.At(4, 3), kRed);
  EXPECT_EQ(canvas.At(5, 2), kBlack);
  EXPECT_EQ(canvas.At(3, 4), kBlack);
  SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(red);
}

TEST(Rectangles, WithoutAPenTheFillIsOnePixelSmaller) {
  Canvas canvas(8, 7);
  SelectObject(canvas.dc, GetStockObject(NULL_PEN));
  SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
  Rectangle(canvas.dc, 1, 1, 6, 5);
  RECT box = canvas.InkBox();
  EXPECT_EQ(box.left, 1);
  EXPECT_EQ(box.top, 1);
  EXPECT_EQ(box.right, 5);
  EXPECT_EQ(box.bottom, 4);
}

TEST(Rectangles, WidePensAreCentredAndInsideFramePensStayInside) {
  struct Case {
    int style;
    RECT ink;
  };
  const Case cases[] = {{PS_SOLID, {9, 9, 31, 31}}, {PS_INSIDEFRAME, {10, 10, 30, 30}}};
  for (const Case& c : cases) {
    Canvas canvas(40, 40);
    HPEN pen = CreatePen(c.style, 3, kBlack);
    SelectObject(canvas.dc, pen);
    SelectObject(canvas.dc, GetStockObject(NULL_BRUSH));
    Rectangle(canvas.dc, 10, 10, 30, 30);
    RECT box = canvas.InkBox();
    EXPECT_EQ(box.left, c.ink.left) << c.style;
    EXPECT_EQ(box.top, c.ink.top) << c.style;
    EXPECT_EQ(box.right, c.ink.right) << c.style;
    EXPECT_EQ(box.bottom, c.ink.bottom) << c.style;
    // The frame is three pixels thick and the middle is left alone.
    EXPECT_EQ(canvas.At(c.ink.left + 2, 20), kBlack);
    EXPECT_EQ(canvas.At(c.ink.left + 3, 20), kWhite);
    SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
  }
}

TEST(Ellipses, StayInsideTheBoxWithoutRightAndBottomEdges) {
  Canvas canvas(30, 20);
  SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
  Ellipse(canvas.dc, 2, 3, 24, 15);
  RECT box = canvas.InkBox();
  EXPECT_EQ(box.left, 2);
  EXPECT_EQ(box.top, 3);
  EXPECT_EQ(box.right, 24);
  EXPECT_EQ(box.bottom, 15);
  // Corners of the box stay empty; the shape is symmetric both ways.
  EXPECT_EQ(canvas.At(2, 3), kWhite);
  EXPECT_EQ(canvas.At(23, 14), kWhite);
  for (auto [x, y] : canvas.Inked()) {
    EXPECT_EQ(canvas.At(2 + 23 - x, y), kBlack) << x << "," << y;
    EXPECT_EQ(canvas.At(x, 3 + 14 - y), kBlack) << x << "," << y;
  }
}

TEST(Ellipses, OutlineIsClosedAndOnePixelWide) {
  Canvas canvas(24, 24);
  SelectObject(canvas.dc, GetStockObject(NULL_BRUSH));
  Ellipse(canvas.dc, 2, 2, 22, 22);
  // Every row and column crossing the circle meets the outline exactly twice
  // or once at the extremes, with no gaps.
  for (int y = 3; y < 21; ++y) {
    int runs = 0;
    bool in = false;
    for (int x = 0; x < 24; ++x) {
      bool ink = canvas.At(x, y) == kBlack;
      if (ink && !in) ++runs;
      in = ink;
    }
    EXPECT_EQ(runs, 2) << "row " << y << "\n" << canvas.Picture();
  }
  EXPECT_EQ(canvas.At(12, 12), kWhite);
}

TEST(Polygons, FillByTheTopLeftRule) {
  Canvas canvas(12, 12);
  SelectObject(canvas.dc, GetStockObject(NULL_PEN));
  SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
  POINT square[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
  Polygon(canvas.dc, square, 4);
  RECT box = canvas.InkBox();
  EXPECT_EQ(box.left, 2);
  EXPECT_EQ(box.top, 2);
  EXPECT_EQ(box.right, 8);
  EXPECT_EQ(box.bottom, 8);
  EXPECT_EQ(canvas.Inked().size(), 36u);
}

TEST(Polygons, AdjacentPolygonsShareNoPixels) {
  Canvas canvas(16, 16);
  SelectObject(canvas.dc, GetStockObject(NULL_PEN));
  SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
  SetROP2(canvas.dc, R2_XORPEN);
  POINT left[] = {{1, 1}, {9, 1}, {5, 14}};
  POINT right[] = {{9, 1}, {13, 14}, {5, 14}};
  Polygon(canvas.dc, left, 3);
  Polygon(canvas.dc, right, 3);
  // Touching triangles XOR'd together: no pixel painted twice, so none is
  // back to white inside the union.
  Canvas one(16, 16);
  SelectObject(one.dc, GetStockObject(NULL_PEN));
  SelectObject(one.dc, GetStockObject(BLACK_BRUSH));
  POINT both[] = {{1, 1}, {9, 1}, {13, 14}, {5, 14}};
  Polygon(one.dc, both, 4);
  EXPECT_EQ(canvas.Inked(), one.Inked()) << canvas.Picture() << "\n" << one.Picture();
}

TEST(Polygons, FillModesDifferOnlyWhereThePathWindsTwice) {
  // A five-pointed star drawn in one stroke: its centre is wound twice.
  POINT star[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
  struct Case {
    int mode;
    COLORREF centre;
  };
  for (Case c : {Case{ALTERNATE, kWhite}, Case{WINDING, kBlack}}) {
    Canvas canvas(40, 40);
    SelectObject(canvas.dc, GetStockObject(NULL_PEN));
    SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
    SetPolyFillMode(canvas.dc, c.mode);
    EXPECT_EQ(GetPolyFillMode(canvas.dc), c.mode);
    Polygon(canvas.dc, star, 5);
    EXPECT_EQ(canvas.At(20, 20), c.centre) << c.mode;
    EXPECT_EQ(canvas.At(20, 6), kBlack) << c.mode;  // a point of the star
  }
}

TEST(Polygons, PolyPolygonCutsHolesInAlternateMode) {
  Canvas canvas(20, 20);
  SelectObject(canvas.dc, GetStockObject(NULL_PEN));
  SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
  POINT points[] = {{2, 2}, {18, 2}, {18, 18}, {2, 18}, {6, 6}, {14, 6}, {14, 14}, {6, 14}};
  int counts[] = {4, 4};
  PolyPolygon(canvas.dc, points, counts, 2);
  EXPECT_EQ(canvas.At(3, 3), kBlack);
  EXPECT_EQ(canvas.At(10, 10), kWhite);
  EXPECT_EQ(canvas.Inked().size(), 16u * 16 - 8 * 8);
}

TEST(Shapes, RoundRectPieChordAndArcDrawInsideTheirBox) {
  Canvas canvas(60, 60);
  SelectObject(canvas.dc, GetStockObject(GRAY_BRUSH));
  auto box_of = [&](auto draw) {
    canvas.Fill(kWhite);
    draw();
    return canvas.InkBox();
  };
  RECT r = box_of([&] { RoundRect(canvas.dc, 10, 10, 50, 40, 12, 12); });
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 10);
  EXPECT_EQ(r.right, 50);
  EXPECT_EQ(r.bottom, 40);
  EXPECT_EQ(canvas.At(10, 10), kWhite);  // rounded corner
  // The right half of a circle: a pie from 12 o'clock to 6 o'clock clockwise
  // is drawn counter-clockwise from the bottom ray to the top ray.
  r = box_of([&] { Pie(canvas.dc, 10, 10, 51, 51, 30, 60, 30, 0); });
  EXPECT_GE(r.left, 29);
  EXPECT_LE(r.right, 51);
  EXPECT_EQ(canvas.At(40, 30), RGB(128, 128, 128));
  r = box_of([&] { Chord(canvas.dc, 10, 10, 51, 51, 60, 30, 0, 30); });
  EXPECT_LE(r.bottom, 32);  // the upper half
  EXPECT_EQ(canvas.At(30, 20), RGB(128, 128, 128));
  r = box_of([&] { Arc(canvas.dc, 10, 10, 51, 51, 60, 30, 0, 30); });
  EXPECT_LE(r.bottom, 32);
  EXPECT_EQ(canvas.At(30, 20), kWhite);  // an arc fills nothing
}

TEST(Shapes, ArcsLieOnTheOutlineOfTheirEllipse) {
  Canvas ellipse(50, 40);
  SelectObject(ellipse.dc, GetStockObject(NULL_BRUSH));
  Ellipse(ellipse.dc, 3, 4, 47, 36);
  Pixels outline = ellipse.Inked();
  // The same start and end point: the whole outline.
  Canvas full(50, 40);
  Arc(full.dc, 3, 4, 47, 36, 0, 20, 0, 20);
  EXPECT_EQ(full.Inked(), outline);
  // A quarter, from the top counter-clockwise to the left: the upper left.
  Canvas quarter(50, 40);
  Arc(quarter.dc, 3, 4, 47, 36, 25, 0, 0, 20);
  Pixels part = quarter.Inked();
  EXPECT_GT(part.size(), outline.size() / 5);
  EXPECT_LT(part.size(), outline.size() / 3);
  for (auto p : part) {
    EXPECT_TRUE(outline.count(p)) << p.first << "," << p.second;
    EXPECT_LE(p.first, 25);
    EXPECT_LE(p.second, 20);
  }
}

TEST(Shapes, PiesAndChordsDrawEachPixelOnce) {
  for (bool pie : {true, false}) {
    Canvas canvas(50, 50);
    Raster before = canvas.Pixels();
    SetROP2(canvas.dc, R2_XORPEN);
    SelectObject(canvas.dc, GetStockObject(WHITE_PEN));
    SelectObject(canvas.dc, GetStockObject(GRAY_BRUSH));
    auto draw = [&] {
      if (pie) {
        Pie(canvas.dc, 5, 5, 45, 45, 50, 25, 25, 50);
      } else {
        Chord(canvas.dc, 5, 5, 45, 45, 50, 25, 25, 50);
      }
    };
    draw();
    // Outline pixels are black (white XOR white), the inside grey-on-white.
    EXPECT_EQ(canvas.At(44, 25), RGB(0, 0, 0)) << pie;
    EXPECT_EQ(canvas.At(30, 20), RGB(127, 127, 127)) << pie;
    EXPECT_EQ(canvas.At(38, 38), RGB(255, 255, 255)) << pie;  // the part left out
    draw();
    EXPECT_EQ(canvas.Pixels().pixels, before.pixels) << pie;
  }
}

TEST(Rects, FillFrameAndInvert) {
  Canvas canvas(10, 10);
  RECT r{2, 2, 7, 6};
  HBRUSH red = CreateSolidBrush(kRed);
  FillRect(canvas.dc, &r, red);
  EXPECT_EQ(canvas.Inked().size(), 20u);
  EXPECT_EQ(canvas.At(6, 5), kRed);
  EXPECT_EQ(canvas.At(7, 6), kWhite);
  canvas.Fill(kWhite);
  FrameRect(canvas.dc, &r, red);
  EXPECT_EQ(canvas.Inked().size(), 14u);
  EXPECT_EQ(canvas.At(4, 4), kWhite);
  InvertRect(canvas.dc, &r);
  EXPECT_EQ(canvas.At(4, 4), kBlack);
  EXPECT_EQ(canvas.At(2, 2), RGB(0, 255, 255));
  DeleteObject(red);
}

TEST(Pixels, SetAndGetInsideAndOutside) {
  Canvas canvas(4, 4);
  EXPECT_EQ(SetPixel(canvas.dc, 1, 2, RGB(10, 20, 30)), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(canvas.dc, 1, 2), RGB(10, 20, 30));
  EXPECT_EQ(SetPixel(canvas.dc, 4, 0, kBlack), CLR_INVALID);
  EXPECT_EQ(GetPixel(canvas.dc, -1, 0), CLR_INVALID);
}

TEST(Brushes, HatchesRepeatEveryEightPixels) {
  Canvas canvas(16, 16);
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, kBlack);
  SetBkMode(canvas.dc, TRANSPARENT);
  RECT all{0, 0, 16, 16};
  FillRect(canvas.dc, &all, hatch);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(canvas.At(x, y), canvas.At(x + 8, y + 8));
    }
  }
  // A cross hatch: one full row and one full column in every cell; the
  // transparent background keeps the white.
  EXPECT_EQ(canvas.Inked().size(), 4u * 15);
  DeleteObject(hatch);
}

TEST(Brushes, PatternBrushesTileTheirBitmap) {
  // A monochrome 8 x 8 pattern with its left half set (white) draws the
  // background colour there and the text colour elsewhere.
  const BYTE rows[16] = {0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0};
  HBITMAP bits = CreateBitmap(8, 8, 1, 1, rows);
  HBRUSH pattern = CreatePatternBrush(bits);
  DeleteObject(bits);  // the brush keeps its own copy
  Canvas canvas(16, 8);
  SetTextColor(canvas.dc, RGB(255, 0, 0));
  SetBkColor(canvas.dc, RGB(0, 0, 255));
  RECT all{0, 0, 16, 8};
  FillRect(canvas.dc, &all, pattern);
  EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 255));
  EXPECT_EQ(canvas.At(4, 3), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(8, 7), RGB(0, 0, 255));
  EXPECT_EQ(canvas.At(15, 7), RGB(255, 0, 0));
  DeleteObject(pattern);
}

COLORREF TestSystemColor(int index) { return RGB(index, 2 * index, 3 * index); }

TEST(Rects, SystemColourIndicesPlusOneFillLikeBrushes) {
  Canvas canvas(4, 4);
  RECT r{0, 0, 2, 2};
  SetSystemColorSource(nullptr);
  EXPECT_EQ(FillRect(canvas.dc, &r, reinterpret_cast<HBRUSH>(std::uintptr_t{16})), 0);
  SetSystemColorSource(TestSystemColor);
  EXPECT_EQ(FillRect(canvas.dc, &r, reinterpret_cast<HBRUSH>(std::uintptr_t{15 + 1})), 1);
  EXPECT_EQ(canvas.At(1, 1), RGB(15, 30, 45));
  SetSystemColorSource(nullptr);
}

}  // namespace

namespace {

// Coordinates far outside the device cost no more than the visible part:
// each call below would take minutes if it walked every pixel it names.
TEST(WildCoordinates, DrawOnlyWhatIsVisible) {
  constexpr int kFar = 1'000'000'000;
  Canvas canvas(20, 20);
  HPEN wide = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  HPEN dashed = CreatePen(PS_DASH, 1, RGB(0, 0, 0));
  struct Case {
    const char* name;
    std::function<void()> draw;
    int inked;  // -1: some, not counted
  };
  const Case cases[] = {
      {"line", [&] { MoveToEx(canvas.dc, -kFar, 5, nullptr); LineTo(canvas.dc, kFar, 5); }, 20},
      {"steep line", [&] { MoveToEx(canvas.dc, 5, -kFar, nullptr); LineTo(canvas.dc, 6, kFar); }, 20},
      {"diagonal", [&] { MoveToEx(canvas.dc, -kFar, -kFar, nullptr); LineTo(canvas.dc, kFar, kFar); }, 20},
      {"dashed", [&] {
         SelectObject(canvas.dc, dashed);
         MoveToEx(canvas.dc, -kFar, 5, nullptr);
         LineTo(canvas.dc, kFar, 5);
         SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
       }, -1},
      {"wide", [&] {
         SelectObject(canvas.dc, wide);
         MoveToEx(canvas.dc, -kFar, 5, nullptr);
         LineTo(canvas.dc, kFar, 5);
         SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
       }, 60},
      {"rectangle", [&] { Rectangle(canvas.dc, -kFar, -kFar, kFar, kFar); }, 400},
      {"ellipse", [&] { Ellipse(canvas.dc, -kFar, -kFar, kFar, kFar); }, 400},
      {"polygon", [&] {
         POINT p[] = {{-kFar, -kFar}, {kFar, -kFar}, {0, kFar}};
         Polygon(canvas.dc, p, 3);
       }, 400},
      {"fill", [&] {
         RECT r{-kFar, -kFar, kFar, kFar};
         FillRect(canvas.dc, &r, GetStockBrush(BLACK_BRUSH));
       }, 400},
      {"frame", [&] {
         RECT r{-kFar, 0, kFar, kFar};
         FrameRect(canvas.dc, &r, GetStockBrush(BLACK_BRUSH));
       }, 20},
      {"arc", [&] { Arc(canvas.dc, -kFar, -kFar, kFar, kFar, 0, 0, 0, 0); }, 0},
      {"stretch", [&] {
         StretchBlt(canvas.dc, -kFar, -kFar, 2 * kFar, 2 * kFar, canvas.dc, 0, 0, 1, 1, DSTINVERT);
       }, 400},
  };
  SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
  for (const Case& c : cases) {
    canvas.Fill(RGB(255, 255, 255));
    c.draw();
    std::size_t inked = canvas.Inked().size();
    if (c.inked < 0) {
      EXPECT_GT(inked, 0u) << c.name;
    } else {
      EXPECT_EQ(inked, static_cast<std::size_t>(c.inked)) << c.name;
    }
  }
  SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(wide);
  DeleteObject(dashed);
  EXPECT_EQ(CreateBitmap(30000, 30000, 1, 32, nullptr), nullptr);
}

}  // namespace
