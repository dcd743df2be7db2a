#include <gtest/gtest.h>

#include "tests/platform/gdi/canvas.h"

namespace {

struct LineCase {
  const char* name;
  POINT from;
  POINT to;
  Pixels expected;
};

// Every octant: the first pixel is drawn, the last left out; a tie (the line
// passes half-way between two pixels) goes up or left.
const LineCase kLines[] = {
    {"east", {2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
    {"west", {6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
    {"south", {5, 2}, {5, 6}, {{5, 2}, {5, 3}, {5, 4}, {5, 5}}},
    {"north", {5, 6}, {5, 2}, {{5, 6}, {5, 5}, {5, 4}, {5, 3}}},
    {"east-south-east", {1, 1}, {5, 3}, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
    {"west-north-west", {5, 3}, {1, 1}, {{5, 3}, {4, 2}, {3, 2}, {2, 1}}},
    {"south-south-east", {1, 1}, {3, 5}, {{1, 1}, {1, 2}, {2, 3}, {2, 4}}},
    {"north-north-west", {3, 5}, {1, 1}, {{3, 5}, {2, 4}, {2, 3}, {1, 2}}},
    {"east-north-east", {1, 5}, {5, 3}, {{1, 5}, {2, 4}, {3, 4}, {4, 3}}},
    {"west-south-west", {5, 3}, {1, 5}, {{5, 3}, {4, 3}, {3, 4}, {2, 4}}},
    {"north-north-east", {1, 5}, {3, 1}, {{1, 5}, {1, 4}, {2, 3}, {2, 2}}},
    {"south-south-west", {3, 1}, {1, 5}, {{3, 1}, {2, 2}, {2, 3}, {1, 4}}},
    {"diagonal", {0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    {"anti-diagonal", {4, 0}, {0, 4}, {{4, 0}, {3, 1}, {2, 2}, {1, 3}}},
    {"shallow", {0, 0}, {6, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}}},
    {"one pixel", {3, 3}, {4, 3}, {{3, 3}}},
    {"zero length", {3, 3}, {3, 3}, {}},
};

TEST(Lines, EachOctantLeavesOutItsLastPixel) {
  for (const LineCase& c : kLines) {
    Canvas canvas(10, 10);
    MoveToEx(canvas.dc, c.from.x, c.from.y, nullptr);
    LineTo(canvas.dc, c.to.x, c.to.y);
    EXPECT_EQ(canvas.Inked(), c.expected) << c.name << "\n" << canvas.Picture();
  }
}

void Collect(int x, int y, LPARAM data) { reinterpret_cast<Pixels*>(data)->insert({x, y}); }

TEST(Lines, LineDdaWalksThePixelsOfLineTo) {
  for (const LineCase& c : kLines) {
    Pixels walked;
    LineDDA(c.from.x, c.from.y, c.to.x, c.to.y, Collect, reinterpret_cast<LPARAM>(&walked));
    EXPECT_EQ(walked, c.expected) << c.name;
  }
}

TEST(Lines, PolylineDrawsEachJointOnce) {
  Canvas canvas(10, 10);
  SetROP2(canvas.dc, R2_XORPEN);
  SelectObject(canvas.dc, GetStockObject(WHITE_PEN));
  POINT square[] = {{1, 1}, {6, 1}, {6, 6}, {1, 6}, {1, 1}};
  Polyline(canvas.dc, square, 5);
  // XOR with white turns every drawn pixel black once: a closed outline of
  // 20 pixels without holes at the corners.
  EXPECT_EQ(canvas.Inked().size(), 20u) << canvas.Picture();
  EXPECT_EQ(canvas.At(1, 1), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(6, 6), RGB(0, 0, 0));
}

TEST(Lines, MoveToReportsThePreviousPosition) {
  Canvas canvas(4, 4);
  MoveToEx(canvas.dc, 3, 2, nullptr);
  DWORD previous = MoveTo(canvas.dc, 1, 1);
  EXPECT_EQ(LOWORD(previous), 3);
  EXPECT_EQ(HIWORD(previous), 2);
  LineTo(canvas.dc, 2, 1);
  POINT p;
  GetCurrentPositionEx(canvas.dc, &p);
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(p.y, 1);
}

struct DashCase {
  int style;
  const char* pattern;  // one character per pixel of a 30-pixel line
};

TEST(Lines, StyledPensFollowTheirPattern) {
  const DashCase cases[] = {
      {PS_SOLID, "##############################"},
      {PS_DASH, "##################......######"},
      {PS_DOT, "###...###...###...###...###..."},
      {PS_DASHDOT, "#########......###......######"},
      {PS_DASHDOTDOT, "#########...###...###...######"},
      {PS_NULL, ".............................."},
  };
  for (const DashCase& c : cases) {
    Canvas canvas(32, 3);
    HPEN pen = CreatePen(c.style, 1, RGB(0, 0, 0));
    HPEN old = SelectObject(canvas.dc, pen);
    SetBkMode(canvas.dc, TRANSPARENT);
    MoveToEx(canvas.dc, 0, 1, nullptr);
    LineTo(canvas.dc, 30, 1);
    std::string drawn;
    for (int x = 0; x < 30; ++x) drawn += canvas.At(x, 1) == RGB(0, 0, 0) ? '#' : '.';
    EXPECT_EQ(drawn, c.pattern) << "style " << c.style;
    SelectObject(canvas.dc, old);
    DeleteObject(pen);
  }
}

TEST(Lines, OpaqueGapsOfStyledPensTakeTheBackgroundColour) {
  Canvas canvas(10, 3);
  HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
  SelectObject(canvas.dc, pen);
  SetBkColor(canvas.dc, RGB(255, 0, 0));
  MoveToEx(canvas.dc, 0, 1, nullptr);
  LineTo(canvas.dc, 6, 1);
  EXPECT_EQ(canvas.At(2, 1), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(3, 1), RGB(255, 0, 0));
  SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST(Lines, WidePensAreCentredOnTheLine) {
  Canvas canvas(20, 20);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  SelectObject(canvas.dc, pen);
  MoveToEx(canvas.dc, 5, 10, nullptr);
  LineTo(canvas.dc, 15, 10);
  // Three rows, centred on y = 10, with round ends reaching past the ends.
  for (int x = 5; x <= 15; ++x) {
    EXPECT_EQ(canvas.At(x, 9), RGB(0, 0, 0)) << x;
    EXPECT_EQ(canvas.At(x, 10), RGB(0, 0, 0)) << x;
    EXPECT_EQ(canvas.At(x, 11), RGB(0, 0, 0)) << x;
  }
  EXPECT_EQ(canvas.At(10, 8), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(10, 12), RGB(255, 255, 255));
  RECT box = canvas.InkBox();
  EXPECT_EQ(box.top, 9);
  EXPECT_EQ(box.bottom, 12);
  SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST(Lines, ClippedLinesStayInsideTheBitmap) {
  Canvas canvas(8, 8);
  MoveToEx(canvas.dc, -20, -20, nullptr);
  LineTo(canvas.dc, 40, 40);
  EXPECT_EQ(canvas.Inked().size(), 8u);
}

}  // namespace
