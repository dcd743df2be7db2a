#include "ui/graphs/viewport_mapping.h"

#include <gtest/gtest.h>

namespace {

constexpr SIZE kBitmap{300, 200};

TEST(ViewportMapping, WidthsBelowOneCountFromTheFarEdge) {
  ViewportMapping m;
  m.SetViewport(0, 0, 0, 0, kBitmap);
  EXPECT_EQ(m.Width(), 299);
  EXPECT_EQ(m.Height(), 199);
  m.SetViewport(40, 10, -20, -30, kBitmap);
  EXPECT_EQ(m.Width(), 239);
  EXPECT_EQ(m.Height(), 159);
  m.SetViewport(40, 10, 100, 50, kBitmap);
  EXPECT_EQ(m.Width(), 100);
}

TEST(ViewportMapping, WorldToDeviceTruncates) {
  ViewportMapping m;
  m.SetViewport(5, 20, 100, 50, kBitmap);
  m.SetWorldWindow(0.0, 10.0, -1.0, 1.0);
  const struct {
    double x, y;
    LONG px, py;
  } cases[] = {
      {10.0, 1.0, 105, 20},   // ymax is the top row
      {9.999, 1.0, 104, 20},  // truncated, not rounded
      {0.0, -1.0, 5, 70},
      {5.0, 0.0, 55, 45},
      {-0.05, 0.0, 4, 45},    // toward zero: 4.5 gives 4
  };
  for (const auto& c : cases) {
    const POINT p = m.WorldToDevice(c.x, c.y);
    EXPECT_EQ(p.x, c.px) << c.x;
    EXPECT_EQ(p.y, c.py) << c.y;
  }
  double x = 0.0, y = 0.0;
  m.DeviceToWorld(55, 45, &x, &y);
  EXPECT_DOUBLE_EQ(x, 5.0);
  EXPECT_DOUBLE_EQ(y, 0.0);
  EXPECT_EQ(m.LocalToDevice(1, 2).x, 6);
  EXPECT_EQ(m.DeviceToLocal(6, 22).y, 2);
}

TEST(ViewportMapping, FarPointsSaturateAndClampToTheGdiRange) {
  ViewportMapping m;
  m.SetViewport(0, 0, 100, 100, kBitmap);
  m.SetWorldWindow(0.0, 1.0, 0.0, 1.0);
  const POINT p = m.WorldToDevice(1e300, -1e300);
  EXPECT_EQ(ClampPixel(p.x), kPixelLimit);
  EXPECT_EQ(ClampPixel(p.y), kPixelLimit);
  EXPECT_EQ(ClampPixel(-40000), -kPixelLimit);
}

TEST(ViewportMapping, EmptyWorldRangeKeepsTheScale) {
  ViewportMapping m;
  m.SetViewport(0, 0, 100, 100, kBitmap);
  m.SetWorldWindow(0.0, 10.0, 0.0, 10.0);
  m.SetWorldWindow(3.0, 3.0, 0.0, 10.0);
  EXPECT_DOUBLE_EQ(m.ScaleX(), 10.0);
}

TEST(ViewportMapping, ClipRectanglesHaveAOnePixelMargin) {
  ViewportMapping m;
  m.SetViewport(40, 10, -20, -30, kBitmap);
  const RECT b = m.BitmapClip();
  EXPECT_EQ(b.left, 39);
  EXPECT_EQ(b.top, 9);
  EXPECT_EQ(b.right, 280);
  EXPECT_EQ(b.bottom, 170);

  const RECT scrolled = m.ScreenClip(true, POINT{10, 5}, SIZE{200, 100}, kBitmap);
  EXPECT_EQ(scrolled.left, 29);  // trunc(30 - 0.5)
  EXPECT_EQ(scrolled.top, 4);
  EXPECT_EQ(scrolled.right, 270);
  EXPECT_EQ(scrolled.bottom, 165);

  const RECT stretched = m.ScreenClip(false, POINT{10, 5}, SIZE{150, 100}, kBitmap);
  EXPECT_EQ(stretched.left, 19);   // trunc(40 * 0.5 - 0.5)
  EXPECT_EQ(stretched.top, 4);     // trunc(10 * 0.5 - 0.5)
  EXPECT_EQ(stretched.right, 141); // trunc(279 * 0.5 + 1.5)
  EXPECT_EQ(stretched.bottom, 86); // trunc(169 * 0.5 + 1.5)
  m.SetViewport(0, 0, 10, 10, kBitmap);
  EXPECT_EQ(m.BitmapClip().left, 0);
}

}  // namespace
