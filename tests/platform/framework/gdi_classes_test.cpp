#include <gtest/gtest.h>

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

}  // namespace
