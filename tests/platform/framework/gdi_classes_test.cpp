#include <gtest/gtest.h>

#include <algorithm>

#include "platform/framework/dc.h"
#include "platform/framework/dib.h"
#include "platform/framework/gdi_object.h"
#include "platform/framework/module.h"
#include "platform/framework/palette.h"
#include "platform/resources/resource_name.h"
#include "tests/fixtures/resources/controls_ids.h"

namespace {

TEST(FrameworkGdi, DibOfTheScriptDrawsItsPixelsRightSideUp) {
  TModule module;
  TDib dib(module, MAKEINTRESOURCE(IDB_TINY));
  ASSERT_TRUE(dib.IsOK()) << dib.GetError();
  EXPECT_EQ(dib.Size(), TSize(2, 2));
  EXPECT_EQ(dib.BitsPixel(), 24);
  TScreenDC screen;
  TMemoryDC dc(screen);
  TBitmap target(screen, 4, 4);  // a memory DC's own bitmap is monochrome
  dc.SelectObject(target);
  EXPECT_EQ(dib.SetDIBitsToDevice(dc, 1, 1), 2);
  // The fixture's rows are red then green from left to right.
  EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(dc.GetPixel(2, 1), RGB(0, 255, 0));
  TDib missing(module, "NOSUCHBITMAP");
  EXPECT_FALSE(missing.IsOK());
  EXPECT_EQ(missing.GetError(), "Resource not found: bitmap \"NOSUCHBITMAP\"");
}

TEST(FrameworkGdi, PaletteKeepsItsEntriesAndFindsTheNearest) {
  const PALETTEENTRY entries[3] = {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 0, 250, 0}};
  TPalette palette(entries, 3);
  ASSERT_TRUE(palette.IsValid());
  EXPECT_EQ(palette.GetNumEntries(), 3u);
  EXPECT_EQ(palette.GetNearestPaletteIndex(RGB(10, 10, 200)), 2u);
  PALETTEENTRY changed{0, 255, 0, 0};
  EXPECT_TRUE(palette.SetPaletteEntry(0, changed));
  TPalette copy(palette);
  PALETTEENTRY read;
  ASSERT_TRUE(copy.GetPaletteEntry(0, read));
  EXPECT_EQ(read.peGreen, 255);
}

TEST(FrameworkGdi, DibWithPaletteIndicesShowsThePaletteOfTheDc) {
  PALETTEENTRY entries[256];
  for (int i = 0; i < 256; ++i) {
    entries[i] = PALETTEENTRY{static_cast<BYTE>(255 - i), static_cast<BYTE>(i), static_cast<BYTE>(i / 2), 0};
  }
  TPalette palette(entries, 256);
  TScreenDC screen;
  TMemoryDC dc(screen);
  TBitmap target(screen, 16, 16);
  dc.SelectObject(target);
  dc.SelectObject(palette);
  EXPECT_EQ(dc.RealizePalette(), 256u);

  TDib dib(16, 16, 256, DIB_PAL_COLORS);
  ASSERT_TRUE(dib.IsOK());
  EXPECT_EQ(dib.Usage(), DIB_PAL_COLORS);
  EXPECT_EQ(dib.BitsPixel(), 8);
  auto* bits = static_cast<BYTE*>(dib.GetBits());
  for (int i = 0; i < 256; ++i) bits[i] = static_cast<BYTE>(i);  // stored row r, column c: 16 r + c
  EXPECT_EQ(dib.SetDIBitsToDevice(dc, 0, 0), 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const PALETTEENTRY& e = entries[(15 - y) * 16 + x];
      ASSERT_EQ(dc.GetPixel(x, y), RGB(e.peRed, e.peGreen, e.peBlue)) << x << ", " << y;
    }
  }
  EXPECT_TRUE(palette.SetPaletteEntry(17, PALETTEENTRY{1, 2, 3, 0}));
  dib.StretchDIBits(dc, TRect(0, 0, 16, 16), TRect(0, 0, 16, 16), SRCCOPY);
  EXPECT_EQ(dc.GetPixel(1, 14), RGB(1, 2, 3));

  // The same bits read as RGB quads: the table (black here) decides.
  TDib rgb(16, 16, 256);
  EXPECT_EQ(rgb.Usage(), DIB_RGB_COLORS);
  std::copy(bits, bits + 256, static_cast<BYTE*>(rgb.GetBits()));
  rgb.GetColors()[17] = RGBQUAD{30, 20, 10, 0};
  rgb.SetDIBitsToDevice(dc, 0, 0);
  EXPECT_EQ(dc.GetPixel(1, 14), RGB(10, 20, 30));
  EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0));
}

}  // namespace
