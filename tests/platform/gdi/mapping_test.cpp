#include <gtest/gtest.h>

#include "tests/platform/gdi/canvas.h"

namespace {

struct MapCase {
  const char* name;
  int mode;
  POINT window_origin;
  SIZE window_extent;
  POINT viewport_origin;
  SIZE viewport_extent;
  POINT logical;
  POINT device;
};

// At 96 pixels per inch.
const MapCase kCases[] = {
    {"text", MM_TEXT, {0, 0}, {1, 1}, {0, 0}, {1, 1}, {7, 9}, {7, 9}},
    {"text with origins", MM_TEXT, {10, 20}, {1, 1}, {3, 4}, {1, 1}, {15, 25}, {8, 9}},
    {"lometric: 25.4 mm is an inch, y up", MM_LOMETRIC, {0, 0}, {}, {0, 0}, {}, {254, -254}, {96, 96}},
    {"himetric", MM_HIMETRIC, {0, 0}, {}, {0, 0}, {}, {1270, 1270}, {48, -48}},
    {"loenglish", MM_LOENGLISH, {0, 0}, {}, {0, 0}, {}, {100, 50}, {96, -48}},
    {"hienglish", MM_HIENGLISH, {0, 0}, {}, {0, 0}, {}, {500, 0}, {48, 0}},
    {"twips", MM_TWIPS, {0, 0}, {}, {0, 0}, {}, {1440, -720}, {96, 48}},
    {"anisotropic", MM_ANISOTROPIC, {-1, 1}, {2, -2}, {0, 0}, {200, 100}, {0, 0}, {100, 50}},
    {"anisotropic rounds to nearest", MM_ANISOTROPIC, {0, 0}, {3, 3}, {0, 0}, {10, 10}, {1, 2}, {3, 7}},
    // Isotropic takes the smaller scale: 100 / 2 in y wins over 200 / 2 in x.
    {"isotropic", MM_ISOTROPIC, {-1, 1}, {2, -2}, {0, 0}, {200, 100}, {1, -1}, {100, 100}},
};

TEST(Mapping, LogicalToDeviceAndBack) {
  for (const MapCase& c : kCases) {
    Canvas canvas(4, 4);
    SetMapMode(canvas.dc, c.mode);
    if (c.window_extent.cx != 0) {
      SetWindowExtEx(canvas.dc, c.window_extent.cx, c.window_extent.cy, nullptr);
      SetViewportExtEx(canvas.dc, c.viewport_extent.cx, c.viewport_extent.cy, nullptr);
    }
    SetWindowOrgEx(canvas.dc, c.window_origin.x, c.window_origin.y, nullptr);
    SetViewportOrgEx(canvas.dc, c.viewport_origin.x, c.viewport_origin.y, nullptr);
    POINT p = c.logical;
    LPtoDP(canvas.dc, &p, 1);
    EXPECT_EQ(p.x, c.device.x) << c.name;
    EXPECT_EQ(p.y, c.device.y) << c.name;
    if (c.mode != MM_ANISOTROPIC || c.window_extent.cx != 3) {
      DPtoLP(canvas.dc, &p, 1);
      EXPECT_EQ(p.x, c.logical.x) << c.name;
      EXPECT_EQ(p.y, c.logical.y) << c.name;
    }
  }
}

TEST(Mapping, ExtentsOnlyChangeInTheScalableModes) {
  Canvas canvas(4, 4);
  SetWindowExtEx(canvas.dc, 10, 10, nullptr);
  SIZE e;
  GetWindowExtEx(canvas.dc, &e);
  EXPECT_EQ(e.cx, 1);
  EXPECT_EQ(SetMapMode(canvas.dc, MM_ANISOTROPIC), MM_TEXT);
  EXPECT_FALSE(SetWindowExtEx(canvas.dc, 0, 10, nullptr));
  DWORD previous = SetViewportExt(canvas.dc, 30, 40);
  EXPECT_EQ(LOWORD(previous), 1);
  EXPECT_EQ(GetMapMode(canvas.dc), MM_ANISOTROPIC);
  EXPECT_EQ(SetMapMode(canvas.dc, 99), 0);
}

TEST(Mapping, DrawingFollowsTheMapping) {
  Canvas canvas(40, 40);
  SetMapMode(canvas.dc, MM_ANISOTROPIC);
  SetWindowExtEx(canvas.dc, 10, 10, nullptr);
  SetViewportExtEx(canvas.dc, 40, 40, nullptr);
  SelectObject(canvas.dc, GetStockObject(NULL_PEN));
  SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
  RECT r{1, 1, 3, 2};
  FillRect(canvas.dc, &r, GetStockBrush(BLACK_BRUSH));
  RECT ink = canvas.InkBox();
  EXPECT_EQ(ink.left, 4);
  EXPECT_EQ(ink.top, 4);
  EXPECT_EQ(ink.right, 12);
  EXPECT_EQ(ink.bottom, 8);
  // Pens are as wide as their logical width: 1 unit is 4 pixels.
  canvas.Fill(RGB(255, 255, 255));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  SelectObject(canvas.dc, pen);
  MoveToEx(canvas.dc, 2, 5, nullptr);
  LineTo(canvas.dc, 8, 5);
  ink = canvas.InkBox();
  EXPECT_EQ(ink.bottom - ink.top, 4);
  SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST(Mapping, TextHeightsScaleWithTheMapping) {
  Canvas canvas(4, 4);
  SetMapMode(canvas.dc, MM_LOMETRIC);
  // 5 mm at 96 dpi is 19 pixels; the metrics come back in 0.1 mm.
  HFONT font = CreateFont(-50, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  SelectObject(canvas.dc, font);
  TEXTMETRIC tm;
  GetTextMetrics(canvas.dc, &tm);
  EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, 50, 3);
  SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

}  // namespace
