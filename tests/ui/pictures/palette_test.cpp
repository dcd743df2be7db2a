// Palettes of colour scales and of the framework's kinds, the standard
// colours at the end of a palette, and the swatch picture of a palette.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/framework/dc.h"
#include "platform/gdi/gdi.h"
#include "ui/pictures/o_dib.h"
#include "ui/pictures/o_palette.h"
#include "ui/pictures/standard_color.h"

namespace {

COLORREF EntryOf(const TOPalette& palette, int index) {
  PALETTEENTRY e;
  palette.GetPaletteEntry(static_cast<WORD>(index), e);
  return RGB(e.peRed, e.peGreen, e.peBlue);
}

COLORREF ColorOf(RGBTRIPLE t) { return RGB(t.rgbtRed, t.rgbtGreen, t.rgbtBlue); }

TEST(Palette, TheStandardColoursCloseThePaletteInTheirOrder) {
  TOPalette palette;
  ASSERT_EQ(palette.EntryCount(), 216);
  ASSERT_EQ(palette.GetNumEntries(), 216u);
  for (int n = 0; n < kStandardColorCount; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(palette.PaletteIndex(n), PALETTEINDEX(static_cast<WORD>(200 + n)));
    EXPECT_EQ(EntryOf(palette, 200 + n), StandardColor(n));
    EXPECT_EQ(TOPalette::StandardColorRef(n), StandardColor(n));
    EXPECT_EQ(ColorOf(TOPalette::StandardRGBTriple(n)), StandardColor(n));
    EXPECT_EQ(StandardColorOrIndex(n, false), StandardColor(n));
  }
  const RGBTRIPLE navy = TOPalette::StandardRGBTriple(1);
  EXPECT_EQ(navy.rgbtBlue, 127);  // blue first, as 24-bit rows hold it
  EXPECT_EQ(navy.rgbtRed, 0);

  const TColorScale grey[] = {{8, RGB(0, 0, 0), RGB(255, 255, 255), nullptr}};
  const TOPalette without(grey, 1, 0, 0);
  EXPECT_EQ(without.EntryCount(), 8);
  const TOPalette with(grey, 1, 1, PC_NOCOLLAPSE);
  EXPECT_EQ(with.EntryCount(), 24);
  EXPECT_EQ(EntryOf(with, 8 + 12), RGB(255, 0, 0));
  PALETTEENTRY e;
  with.GetPaletteEntry(20, e);
  EXPECT_EQ(e.peFlags, PC_NOCOLLAPSE);  // the caller's flags on every entry
}

TEST(Palette, ValuesMapOntoTheSelectedScales) {
  TOPalette palette;  // scales of 100: green to yellow, yellow to red
  const struct {
    int first, last;
    double value;
    int entry;
  } cases[] = {
      {0, 1, 0.0, 0},    {0, 1, 1.0, 199},  {0, 1, 0.5, 99},   {0, 1, -2.0, 0},  {0, 1, 3.0, 199},
      {1, -1, 0.0, 100}, {1, -1, 1.0, 199}, {0, -1, 1.0, 99},  {7, -1, 0.0, 100},
      {0, 1, std::numeric_limits<double>::quiet_NaN(), 0},  // no number: the first entry
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << ".." << c.last << " at " << c.value);
    palette.SelectScaleRange(c.first, c.last);
    EXPECT_EQ(palette.ValueToIndexClamped(c.value), PALETTEINDEX(static_cast<WORD>(c.entry)));
    EXPECT_EQ(palette.ValueToColor(c.value), EntryOf(palette, c.entry));
    EXPECT_EQ(ColorOf(palette.ValueToRGBTriple(c.value)), EntryOf(palette, c.entry));
  }
  palette.SelectAllScales();
  EXPECT_EQ(palette.RangeCount(), 200);
  EXPECT_EQ(ColorOf(palette.RGBTripleInRange(150)), RGB(255, 127, 0));
  EXPECT_EQ(palette.ColorInRange(500), EntryOf(palette, 199));
}

TEST(Palette, FrameworkPalettesAreOneScaleOverAllEntries) {
  const PALETTEENTRY entries[] = {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {9, 9, 9, 0}};
  std::vector<unsigned char> block(sizeof(LOGPALETTE) + sizeof entries);
  auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
  log->palNumEntries = 4;
  std::memcpy(log->palPalEntry, entries, sizeof entries);

  TODib picture(3, 3, 16, DIB_RGB_COLORS);
  for (int i = 0; i < 4; ++i)
    picture.GetColors()[i] = RGBQUAD{entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};

  TOPalette fromEntries(entries, 4);
  const TOPalette fromLog(log);
  const TOPalette fromDib(picture, 0);  // all 16 entries of its table
  const TOPalette copy(fromEntries);
  const TOPalette wrapped(CreatePalette(log), true);
  const struct {
    const char* what;
    const TOPalette& palette;
    int entries;
  } cases[] = {{"entries", fromEntries, 4}, {"LOGPALETTE", fromLog, 4}, {"DIB", fromDib, 16},
               {"copy", copy, 4},         {"handle", wrapped, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.palette.EntryCount(), c.entries);
    EXPECT_EQ(c.palette.ScaleCount(), 1);
    EXPECT_EQ(c.palette.RangeCount(), c.entries);
    EXPECT_EQ(c.palette.ColorInRange(2), RGB(0, 0, 255));
    EXPECT_EQ(c.palette.ValueToIndexClamped(1.0), PALETTEINDEX(static_cast<WORD>(c.entries - 1)));
  }
  // The copy is a palette of its own.
  const PALETTEENTRY white{255, 255, 255, 0};
  fromEntries.SetPaletteEntry(2, white);
  EXPECT_EQ(copy.ColorInRange(2), RGB(0, 0, 255));
}

TEST(Palette, ScaleColoursAreReplacedAndTheStandardColoursStay) {
  TOPalette palette;
  const TColorScale blue[] = {{100, RGB(0, 0, 0), RGB(0, 0, 200), nullptr},
                              {100, RGB(0, 0, 200), RGB(200, 200, 200), nullptr}};
  palette.SetScaleColors(blue, 2, 0);
  EXPECT_EQ(palette.ColorInRange(50), RGB(0, 0, 100));
  EXPECT_EQ(palette.ColorInRange(150), RGB(100, 100, 200));
  EXPECT_EQ(EntryOf(palette, 212), StandardColor(12));
}

TEST(Palette, OurDisplayIsNoPaletteDevice) { EXPECT_FALSE(IsPaletteDevice()); }

// The default palette as swatches, then a false-colour picture through it.
TEST(Gallery, PaletteSwatchesAndAFalseColourPicture) {
  TOPalette palette;
  constexpr int kWidth = 520, kHeight = 330;
  TScreenDC screen;
  TMemoryDC dc(screen);
  const TBitmap bitmap(screen, kWidth, kHeight);
  dc.SelectObject(bitmap);
  dc.PatBlt(TRect(0, 0, kWidth, kHeight), WHITENESS);
  palette.ShowSwatches(dc, 0);  // scale 0 alone: one row of green to yellow
  EXPECT_EQ(dc.GetPixel(12, 20), RGB(0, 255, 0));
  EXPECT_EQ(dc.GetPixel(10 + 5 * 99 + 2, 20), EntryOf(palette, 99));
  EXPECT_EQ(dc.GetPixel(12, 70), RGB(255, 255, 255));
  palette.ShowSwatches(dc, 1, -1);  // then the second scale over it
  EXPECT_EQ(dc.GetPixel(12, 20), RGB(255, 255, 0));

  palette.SelectScaleRange(0, 1);
  TODib picture(500, 200, 256, DIB_PAL_COLORS);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 500; ++x) {
      // A defocused point: rings of intensity falling off from the centre.
      const double r = std::hypot(x - 250.0, (y - 100.0) * 2.0) / 9.0 + 1e-9;
      const double v = std::sqrt(std::abs(std::sin(r) / r)) * 0.8 + 0.2 * x / 500.0;
      picture.SetPixelIndex(x, y, static_cast<int>(palette.ValueToIndexClamped(v) & 0xFFFF));
    }
  }
  picture.SetDIBitsToDevice(dc, 10, 60);
  EXPECT_EQ(dc.GetPixel(260, 160), palette.ValueToColor(0.8 + 0.2 * 0.5));
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(10, 270, "False colour: green (0) to yellow to red (1)");
  for (int n = 0; n < kStandardColorCount; ++n) {
    const TBrush brush(palette.PaletteIndex(n));
    dc.FillRect(TRect(10 + 30 * n, 295, 38 + 30 * n, 320), brush);
    dc.FrameRect(TRect(10 + 30 * n, 295, 38 + 30 * n, 320), TBrush(RGB(0, 0, 0)));
  }
  EXPECT_EQ(dc.GetPixel(10 + 30 * 9 + 5, 300), StandardColor(9));
  EXPECT_EQ(dc.GetPixel(10 + 30 * 15 + 5, 300), StandardColor(15));
  std::string error;
  EXPECT_TRUE(WriteDcPng(dc, "gallery_palette.png", &error)) << error;
}

}  // namespace
