// Pictures written to BMP files and read back at every depth, and pictures
// from files the program didn't write (top-down, 32 bits, damaged).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/framework/dc.h"
#include "platform/framework/gdi_object.h"
#include "platform/framework/palette.h"
#include "platform/bmp/bmp_file.h"
#include "platform/win/clipboard.h"
#include "ui/pictures/o_dib.h"

namespace {

COLORREF ColorAt(const TODib& dib, int x, int y) {
  const RGBTRIPLE p = dib.GetPixelColor(x, y);
  return RGB(p.rgbtRed, p.rgbtGreen, p.rgbtBlue);
}

// Index (x + 3 y) mod colours: every pixel of a row differs from its
// neighbours, so a shifted or flipped row shows.
int IndexAt(int x, int y, int colors) { return (x + 3 * y) % colors; }
COLORREF ColorOf(int x, int y) { return RGB(10 * x, 20 * y, 200 - x - y); }

TEST(DibFiles, IndexedPicturesComeBackWithTheirTableAndPixels) {
  const struct {
    int colors, bits;
  } cases[] = {{2, 1}, {16, 4}, {256, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bits);
    TODib dib(13, 7, c.colors, DIB_RGB_COLORS);  // odd width: padded rows
    ASSERT_EQ(dib.BitsPerPixel(), c.bits);
    RGBQUAD* table = dib.GetColors();
    for (int i = 0; i < c.colors; ++i) table[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), 7, 0};
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 13; ++x) dib.SetPixelIndex(x, y, IndexAt(x, y, c.colors));
    const std::string name = "indexed_" + std::to_string(c.bits) + ".bmp";
    ASSERT_TRUE(dib.WriteFile(name.c_str())) << dib.GetError();

    const TODib read(name.c_str());
    ASSERT_TRUE(read.IsOK()) << read.GetError();
    EXPECT_EQ(read.BitsPerPixel(), c.bits);
    EXPECT_EQ(read.Width(), 13);
    EXPECT_EQ(read.Height(), 7);
    EXPECT_EQ(read.NumColors(), c.colors);
    const RGBQUAD* back = reinterpret_cast<const RGBQUAD*>(read.Info()->bmiColors);
    EXPECT_EQ(back[c.colors - 1].rgbBlue, static_cast<BYTE>(c.colors - 1));
    EXPECT_EQ(back[c.colors - 1].rgbGreen, static_cast<BYTE>(256 - c.colors));
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 13; ++x) ASSERT_EQ(read.GetPixelIndex(x, y), IndexAt(x, y, c.colors)) << x << ", " << y;
  }
}

// A 32-bit BMP file as other programs write it: blue, green, red, reserved.
void Write32BitFile(const std::string& name, int width, int height, bool topDown) {
  BITMAPINFOHEADER h;
  h.biWidth = width;
  h.biHeight = topDown ? -height : height;
  h.biBitCount = 32;
  h.biSizeImage = static_cast<DWORD>(width * height * 4);
  BITMAPFILEHEADER f;
  f.bfOffBits = sizeof f + sizeof h;
  f.bfSize = f.bfOffBits + h.biSizeImage;
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&f), sizeof f);
  out.write(reinterpret_cast<const char*>(&h), sizeof h);
  for (int row = 0; row < height; ++row) {
    const int y = topDown ? row : height - 1 - row;
    for (int x = 0; x < width; ++x) {
      const COLORREF c = ColorOf(x, y);
      const char pixel[4] = {static_cast<char>(GetBValue(c)), static_cast<char>(GetGValue(c)),
                             static_cast<char>(GetRValue(c)), 0};
      out.write(pixel, 4);
    }
  }
}

TEST(DibFiles, TrueColourPicturesOfBothDepthsAndRowOrders) {
  TODib dib(9, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 9; ++x) dib.SetPixel(x, y, ColorOf(x, y));
  ASSERT_TRUE(dib.WriteFile("true_24.bmp"));
  Write32BitFile("true_32.bmp", 9, 5, false);
  Write32BitFile("true_32_top_down.bmp", 9, 5, true);

  const struct {
    const char* name;
    int bits;
  } cases[] = {{"true_24.bmp", 24}, {"true_32.bmp", 32}, {"true_32_top_down.bmp", 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TODib read(c.name);
    ASSERT_TRUE(read.IsOK()) << read.GetError();
    EXPECT_EQ(read.BitsPerPixel(), c.bits);
    EXPECT_EQ(read.Height(), 5);  // a top-down file is turned bottom-up
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 9; ++x) ASSERT_EQ(ColorAt(read, x, y), ColorOf(x, y)) << x << ", " << y;

    // Writing keeps the pixel layout of the depth: the fourth byte of a
    // 32-bit pixel stays zero.
    read.SetPixelRGB(8, 0, 1, 2, 3);
    read.HLine(0, 3, 4, RGB(40, 50, 60));
    const std::uint8_t* lastLine = read.Bits();  // rows are bottom-up
    EXPECT_EQ(lastLine[0], 60);
    if (c.bits == 32) {
      EXPECT_EQ(lastLine[3], 0);
      EXPECT_EQ(lastLine[4], 60);
    }
    EXPECT_EQ(ColorAt(read, 8, 0), RGB(1, 2, 3));
    const std::string again = std::string("again_") + c.name;
    ASSERT_TRUE(read.WriteFile(again.c_str()));
    TODib back(again.c_str());
    EXPECT_EQ(ColorAt(back, 8, 0), RGB(1, 2, 3));
    EXPECT_EQ(ColorAt(back, 3, 4), RGB(40, 50, 60));
    EXPECT_EQ(ColorAt(back, 4, 4), ColorOf(4, 4));
    back.FillRows(RGB(9, 8, 7));
    EXPECT_EQ(ColorAt(back, 8, 4), RGB(9, 8, 7));
    EXPECT_EQ(ColorAt(back, 0, 0), RGB(9, 8, 7));
  }
}

TEST(DibFiles, ADamagedFileGivesAnEmptyPictureAndTheReason) {
  TODib sound(4, 4);
  sound.FillRows(RGB(255, 0, 0));
  ASSERT_TRUE(sound.WriteFile("cut.bmp"));
  std::vector<char> bytes(60);
  std::ifstream("cut.bmp", std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::ofstream("cut.bmp", std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  for (const char* name : {"cut.bmp", "no_such_picture.bmp"}) {
    SCOPED_TRACE(name);
    TODib dib(name);
    EXPECT_FALSE(dib.IsOK());
    EXPECT_NE(dib.GetError(), "");
    EXPECT_EQ(dib.Width(), 0);
    dib.SetPixel(0, 0, RGB(1, 1, 1));  // nothing to write into, and no harm
    dib.FillRows(0);
    EXPECT_EQ(dib.GetPixelIndex(0, 0), 0);
    EXPECT_FALSE(dib.WriteFile("never.bmp"));
  }
  EXPECT_FALSE(std::ifstream("never.bmp").good());
}

TEST(DibFiles, RowFillsCoverEveryPixelAtEveryDepth) {
  const struct {
    int colors;
    COLORREF value;
    int index;
  } cases[] = {{2, 1, 1}, {16, 0x1B, 11}, {256, 0x1C5, 0xC5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colors);
    TODib dib(11, 3, c.colors, DIB_RGB_COLORS);
    dib.FillRows(c.value);
    for (const int x : {0, 5, 10}) EXPECT_EQ(dib.GetPixelIndex(x, 2), c.index);
  }
}

}  // namespace

namespace {

TEST(DibClipboard, APictureGoesThereAndComesBack) {
  TODib dib(6, 4, 16, DIB_RGB_COLORS);
  dib.GetColors()[5] = RGBQUAD{1, 2, 3, 0};
  dib.SetPixelIndex(5, 3, 5);
  EXPECT_FALSE(dib.ToClipboard());  // not opened
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const TODib none{FromClipboard{}};
  EXPECT_FALSE(none.IsOK());
  EXPECT_NE(none.GetError(), "");
  ASSERT_TRUE(dib.ToClipboard());
  const TODib back{FromClipboard{}};
  ASSERT_TRUE(back.IsOK()) << back.GetError();
  EXPECT_EQ(back.BitsPerPixel(), 4);
  EXPECT_EQ(back.GetPixelIndex(5, 3), 5);
  EXPECT_EQ(back.Info()->bmiColors[5].rgbRed, 3);

  // Damaged data from another program: a picture too big for its bytes, a
  // colour table past the end, a header cut short.
  const std::string packed = *GetClipboardData(CF_DIB);
  std::string taller = packed, colorful = packed;
  reinterpret_cast<BITMAPINFOHEADER*>(taller.data())->biHeight = 4000;
  reinterpret_cast<BITMAPINFOHEADER*>(colorful.data())->biClrUsed = 0x7FFFFFFF;
  for (const std::string& bad : {taller, colorful, packed.substr(0, 20), packed.substr(0, packed.size() - 1)}) {
    SetClipboardData(CF_DIB, bad);
    const TODib damaged{FromClipboard{}};
    EXPECT_FALSE(damaged.IsOK());
    EXPECT_NE(damaged.GetError().find("damaged"), std::string::npos) << damaged.GetError();
  }
  EmptyClipboard();
  CloseClipboard();
}

TEST(DibFromBitmap, TrueColourOrTheNearestEntriesOfAPalette) {
  TScreenDC screen;
  TMemoryDC dc(screen);
  const TBitmap bitmap(screen, 8, 4);
  dc.SelectObject(bitmap);
  dc.FillRect(TRect(0, 0, 8, 4), TBrush(RGB(250, 10, 10)));
  dc.FillRect(TRect(4, 0, 8, 4), TBrush(RGB(12, 12, 240)));
  dc.RestoreObjects();

  const TODib rgb(bitmap, nullptr);
  EXPECT_EQ(rgb.BitsPerPixel(), 24);
  EXPECT_EQ(ColorAt(rgb, 0, 0), RGB(250, 10, 10));
  EXPECT_EQ(ColorAt(rgb, 7, 3), RGB(12, 12, 240));

  const PALETTEENTRY entries[] = {{0, 0, 0, 0}, {0, 0, 255, 0}, {255, 0, 0, 0}};
  const TPalette palette(entries, 3);
  const TODib indexed(bitmap, &palette);
  EXPECT_EQ(indexed.BitsPerPixel(), 8);
  EXPECT_EQ(indexed.Usage(), DIB_RGB_COLORS);  // a picture of its own colours
  EXPECT_EQ(indexed.GetPixelIndex(0, 0), 2);
  EXPECT_EQ(indexed.GetPixelIndex(7, 3), 1);
  EXPECT_EQ(indexed.Info()->bmiColors[2].rgbRed, 255);
  EXPECT_EQ(indexed.Info()->bmiColors[1].rgbBlue, 255);
}

}  // namespace
