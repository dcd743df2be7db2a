#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "ui/pictures/o_dib.h"
#include "ui/pictures/o_palette.h"

namespace {

TEST(Palette, DefaultPaletteHasTwoScalesAndTheStandardColours) {
  TOPalette palette;
  EXPECT_EQ(palette.EntryCount(), 216);
  EXPECT_EQ(palette.PaletteIndex(0), PALETTEINDEX(200));
  EXPECT_EQ(palette.ValueToColor(0.0), RGB(0, 255, 0));
  EXPECT_EQ(palette.ValueToColor(1.0), RGB(255, 2, 0));  // one step short of red
  EXPECT_EQ(palette.ValueToIndexClamped(-3.0), PALETTEINDEX(0));
  EXPECT_EQ(palette.ValueToIndexClamped(9.0), PALETTEINDEX(199));
  palette.SelectScaleRange(5);
  EXPECT_EQ(palette.RangeCount(), 100);  // the last scale alone
  EXPECT_EQ(palette.IndexInRange(0), PALETTEINDEX(100));
  EXPECT_EQ(palette.ColorInRange(0), RGB(255, 255, 0));
  EXPECT_EQ(TOPalette::StandardColorRef(12), RGB(255, 0, 0));
  EXPECT_EQ(StandardColorOrIndex(3, true), PALETTEINDEX(3));
}

TEST(Palette, ScaleColoursCanBeReplaced) {
  const TColorScale grey[] = {{4, RGB(0, 0, 0), RGB(200, 200, 200), nullptr}};
  TOPalette palette(grey, 1, 0, 0);
  EXPECT_EQ(palette.EntryCount(), 4);
  const TColorScale blue[] = {{4, RGB(0, 0, 0), RGB(0, 0, 200), nullptr}};
  palette.SetScaleColors(blue, 1, 0);
  EXPECT_EQ(palette.ColorInRange(2), RGB(0, 0, 100));
}

TEST(Dib, StridesRowsAndPixelLayouts) {
  EXPECT_EQ(TODib(1, 1).Stride(), 4);
  EXPECT_EQ(TODib(5, 1).Stride(), 16);
  TODib dib(4, 3);
  dib.SetPixel(0, 0, RGB(10, 20, 30));
  // Image line 0 is the last row of the bits.
  const std::uint8_t* last = dib.Bits() + 2 * dib.Stride();
  EXPECT_EQ(last[0], 30);
  EXPECT_EQ(last[2], 10);
  EXPECT_EQ(dib.GetPixelColor(0, 0).red, 10);
  dib.SetPixel(9, 9, RGB(1, 1, 1));  // outside: nothing
  EXPECT_EQ(dib.GetPixelColor(9, 9).red, 0);

  TODib four(8, 2, 4);
  four.SetPixel(3, 1, 0x12);
  EXPECT_EQ(four.GetPixelIndex(3, 1), 2);
  TODib one(10, 2, 1);
  one.SetPixelIndex(9, 0, 1);
  EXPECT_EQ(one.GetPixelIndex(9, 0), 1);
  EXPECT_EQ(one.GetPixelIndex(8, 0), 0);
}

int CountColored(const TODib& dib, BYTE red) {
  int n = 0;
  for (int y = 0; y < dib.Height(); ++y)
    for (int x = 0; x < dib.Width(); ++x) n += dib.GetPixelColor(x, y).red == red;
  return n;
}

TEST(Dib, LinesSpansAndTriangles) {
  TODib dib(20, 20);
  dib.MoveTo(3, 3);
  dib.LineTo(3, 3, RGB(255, 0, 0));
  EXPECT_EQ(CountColored(dib, 255), 1);
  dib.FillRows(0);
  dib.MoveTo(0, 0);
  dib.LineTo(9, 9, RGB(255, 0, 0));  // 45 degrees: n + 1 pixels
  EXPECT_EQ(CountColored(dib, 255), 10);
  dib.FillRows(0);
  dib.HLine(15, 2, 4, RGB(200, 0, 0));
  EXPECT_EQ(CountColored(dib, 200), 14);
  dib.HLine(-5, 50, 5, RGB(100, 0, 0));
  EXPECT_EQ(CountColored(dib, 100), 20);
  dib.FillRows(0);
  dib.FillTriangle(0, 0, 10, 0, 0, 10, RGB(50, 0, 0));
  EXPECT_EQ(dib.GetPixelColor(2, 2).red, 50);
  EXPECT_EQ(dib.GetPixelColor(9, 9).red, 0);
}

TEST(Gallery, PictureWithAPalette) {
  TOPalette palette;
  palette.SelectScaleRange(0, 1);
  constexpr int kSize = 200;
  TODib dib(kSize, kSize);
  // An Airy-like ring pattern mapped onto the green-yellow-red scales.
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double r = std::hypot(x - kSize / 2.0, y - kSize / 2.0) / 12.0 + 1e-9;
      const double v = std::pow(std::sin(r) / r, 2.0);
      dib.SetPixel(x, y, palette.ValueToColor(std::min(v, 1.0)));
    }
  }
  HDC display = GetDC(nullptr);
  HDC screen = CreateCompatibleDC(display);
  HBITMAP bitmap = CreateCompatibleBitmap(display, kSize + 20, kSize + 60);
  ReleaseDC(nullptr, display);
  SelectObject(screen, bitmap);
  PatBlt(screen, 0, 0, kSize + 20, kSize + 60, WHITENESS);
  palette.Realize(screen);
  dib.SetDIBitsToDevice(screen, 10, 10);
  SetBkMode(screen, TRANSPARENT);
  TextOut(screen, 10, kSize + 20, "Intensity", 9);
  std::string error;
  EXPECT_TRUE(WriteDcPng(screen, "gallery_picture.png", &error)) << error;
  DeleteDC(screen);
  DeleteObject(bitmap);
}

}  // namespace
