#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/framework/dc.h"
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
  EXPECT_EQ(dib.GetPixelColor(0, 0).rgbtRed, 10);
  dib.SetPixel(9, 9, RGB(1, 1, 1));  // outside: nothing
  EXPECT_EQ(dib.GetPixelColor(9, 9).rgbtRed, 0);

  TODib four(8, 2, 16, DIB_RGB_COLORS);
  four.SetPixel(3, 1, 0x12);
  EXPECT_EQ(four.GetPixelIndex(3, 1), 2);
  TODib one(10, 2, 2, DIB_RGB_COLORS);
  one.SetPixelIndex(9, 0, 1);
  EXPECT_EQ(one.GetPixelIndex(9, 0), 1);
  EXPECT_EQ(one.GetPixelIndex(8, 0), 0);
}

int CountColored(const TODib& dib, BYTE red) {
  int n = 0;
  for (int y = 0; y < dib.Height(); ++y)
    for (int x = 0; x < dib.Width(); ++x) n += dib.GetPixelColor(x, y).rgbtRed == red;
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
  EXPECT_EQ(dib.GetPixelColor(2, 2).rgbtRed, 50);
  EXPECT_EQ(dib.GetPixelColor(9, 9).rgbtRed, 0);
}

// A memory DC over a true-colour bitmap with the palette realised into it.
struct PaletteCanvas {
  HDC dc;
  HBITMAP bitmap;
  explicit PaletteCanvas(const TOPalette& palette, int width, int height) {
    HDC display = GetDC(nullptr);
    dc = CreateCompatibleDC(display);
    bitmap = CreateCompatibleBitmap(display, width, height);
    ReleaseDC(nullptr, display);
    SelectObject(dc, bitmap);
    palette.Realize(dc);
  }
  ~PaletteCanvas() {
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  PaletteCanvas(const PaletteCanvas&) = delete;
  PaletteCanvas& operator=(const PaletteCanvas&) = delete;
};

COLORREF EntryOf(const TOPalette& palette, int index) {
  PALETTEENTRY e;
  GetPaletteEntries(palette.GetHandle(), static_cast<UINT>(index), 1, &e);
  return RGB(e.peRed, e.peGreen, e.peBlue);
}

// Pixel (x, y) of the 20 x 10 test pictures holds index 10 x + y.
void PaintIndices(TODib& dib) {
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) dib.SetPixelIndex(x, y, 10 * x + y);
}

void ExpectPaletteColours(const TOPalette& palette, HDC dc, int scale) {
  for (int y = 0; y < 10 * scale; ++y)
    for (int x = 0; x < 20 * scale; ++x)
      ASSERT_EQ(GetPixel(dc, x, y), EntryOf(palette, 10 * (x / scale) + y / scale)) << x << ", " << y;
}

TEST(Dib, PaletteIndexPicturesShowTheRealisedPalette) {
  TOPalette palette;  // 216 entries
  TODib dib(20, 10, 256, DIB_PAL_COLORS);
  EXPECT_EQ(dib.BitsPerPixel(), 8);
  EXPECT_EQ(dib.Usage(), DIB_PAL_COLORS);
  PaintIndices(dib);
  PaletteCanvas canvas(palette, 40, 20);
  TDC dc(canvas.dc);
  EXPECT_EQ(dib.SetDIBitsToDevice(dc, 0, 0), 10);
  ExpectPaletteColours(palette, canvas.dc, 1);
  dib.StretchToDevice(dc, TRect(0, 0, 40, 20));
  ExpectPaletteColours(palette, canvas.dc, 2);

  // New scale colours show at the next drawing, with no change to the bits.
  const TColorScale blue[] = {{100, RGB(0, 0, 0), RGB(0, 0, 200), nullptr}};
  palette.SetScaleColors(blue, 1, 0);
  dib.SetDIBitsToDevice(dc, 0, 0);
  ExpectPaletteColours(palette, canvas.dc, 1);
  EXPECT_EQ(GetPixel(canvas.dc, 5, 0), RGB(0, 0, 100));

  // A copy is a picture of its own.
  TODib copy(dib);
  EXPECT_EQ(copy.Usage(), DIB_PAL_COLORS);
  copy.SetPixelIndex(0, 0, 7);
  EXPECT_EQ(copy.GetPixelIndex(0, 0), 7);
  EXPECT_EQ(dib.GetPixelIndex(0, 0), 0);
  EXPECT_EQ(copy.GetPixelIndex(19, 9), 199);
}

TEST(Dib, AnRgbPictureTurnedToPaletteIndicesShowsThePalette) {
  TOPalette palette;
  TODib dib(20, 10, 256, DIB_RGB_COLORS);
  EXPECT_EQ(dib.Usage(), DIB_RGB_COLORS);
  PaintIndices(dib);
  PaletteCanvas canvas(palette, 20, 10);
  TDC dc(canvas.dc);
  dib.SetDIBitsToDevice(dc, 0, 0);
  EXPECT_EQ(GetPixel(canvas.dc, 10, 5), RGB(0, 0, 0));  // a blank RGB table is black
  dib.UsePaletteIndices();
  EXPECT_EQ(dib.Usage(), DIB_PAL_COLORS);
  dib.SetDIBitsToDevice(dc, 0, 0);
  ExpectPaletteColours(palette, canvas.dc, 1);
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
  TDC dc(screen);
  dib.SetDIBitsToDevice(dc, 10, 10);
  SetBkMode(screen, TRANSPARENT);
  TextOut(screen, 10, kSize + 20, "Intensity", 9);
  std::string error;
  EXPECT_TRUE(WriteDcPng(screen, "gallery_picture.png", &error)) << error;
  DeleteDC(screen);
  DeleteObject(bitmap);
}

}  // namespace
