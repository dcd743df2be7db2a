#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/gdi/canvas.h"

namespace {

TEST(Palettes, NearestIndexIsTheClosestEntryFirstOfEquals) {
  HPALETTE pal = MakePalette({{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {255, 0, 0, 0},
                              {128, 128, 128, 0}});
  struct Case {
    COLORREF color;
    UINT index;
  };
  const Case cases[] = {{RGB(0, 0, 0), 0},      {RGB(250, 10, 10), 1}, {RGB(255, 0, 0), 1},
                        {RGB(10, 200, 30), 2},  {RGB(120, 130, 140), 4}, {RGB(40, 40, 40), 0}};
  for (const Case& c : cases) EXPECT_EQ(GetNearestPaletteIndex(pal, c.color), c.index) << c.color;
  EXPECT_EQ(GetNearestPaletteIndex(nullptr, 0), CLR_INVALID_INDEX);
  DeleteObject(pal);
}

TEST(Palettes, EntriesCanBeReadAndChanged) {
  HPALETTE pal = MakePalette({{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}});
  EXPECT_EQ(GetPaletteEntries(pal, 0, 0, nullptr), 3u);
  PALETTEENTRY e[3];
  EXPECT_EQ(GetPaletteEntries(pal, 1, 5, e), 2u);
  EXPECT_EQ(e[0].peRed, 4);
  PALETTEENTRY change{200, 100, 50, 0};
  EXPECT_EQ(SetPaletteEntries(pal, 2, 1, &change), 1u);
  EXPECT_EQ(SetPaletteEntries(pal, 3, 1, &change), 0u);
  GetPaletteEntries(pal, 2, 1, e);
  EXPECT_EQ(e[0].peGreen, 100);
  WORD count = 0;
  GetObject(pal, sizeof count, &count);
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(ResizePalette(pal, 5));
  EXPECT_EQ(GetPaletteEntries(pal, 0, 0, nullptr), 5u);
  DeleteObject(pal);
}

TEST(Palettes, PaletteIndexColoursDrawTheRealisedEntry) {
  Canvas canvas(4, 4);
  HPALETTE pal = MakePalette({{10, 20, 30, 0}, {200, 150, 100, 0}});
  HPALETTE old = SelectPalette(canvas.dc, pal, FALSE);
  EXPECT_EQ(old, reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)));
  EXPECT_EQ(RealizePalette(canvas.dc), 2u);
  EXPECT_EQ(SetPixel(canvas.dc, 0, 0, PALETTEINDEX(1)), RGB(200, 150, 100));
  EXPECT_EQ(GetPixel(canvas.dc, 0, 0), RGB(200, 150, 100));
  EXPECT_EQ(GetNearestColor(canvas.dc, PALETTEINDEX(0)), RGB(10, 20, 30));
  // True colour: a PALETTERGB colour is drawn as it is.
  EXPECT_EQ(GetNearestColor(canvas.dc, PALETTERGB(1, 2, 3)), RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(PALETTEINDEX(0));
  RECT r{1, 1, 2, 2};
  FillRect(canvas.dc, &r, brush);
  EXPECT_EQ(canvas.At(1, 1), RGB(10, 20, 30));
  EXPECT_FALSE(DeleteObject(pal));  // still selected
  SelectPalette(canvas.dc, old, FALSE);
  EXPECT_TRUE(DeleteObject(pal));
  EXPECT_EQ(SelectObject(canvas.dc, ToGdiObject(old)), nullptr);  // palettes need SelectPalette
  DeleteObject(brush);
}

}  // namespace
