// The 256-colour conversion of movie frames against a plain scan of every
// palette entry, the answer the cell table must give for each colour.

#include <gtest/gtest.h>

#include <random>

#include "animation/nearest_color.h"
#include "animation/windows/dib_to_8bit.h"
#include "platform/framework/palette.h"
#include "ui/pictures/o_dib.h"

namespace {

std::vector<TPaletteColor> RandomPalette(int n, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> level(0, 255);
  std::vector<TPaletteColor> p;
  for (int i = 0; i < n; ++i) p.push_back({std::uint8_t(level(random)), std::uint8_t(level(random)), std::uint8_t(level(random))});
  // Equal entries: the lower index wins.
  p.push_back(p[3]);
  p.push_back(p[0]);
  return p;
}

TEST(NearestColor, NamedColoursGoToTheirEntries) {
  const std::vector<TPaletteColor> p = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 0, 255}, {255, 0, 0}};
  TNearestColorTable table(p);
  struct Case {
    std::uint8_t r, g, b;
    int index;
  } cases[] = {{10, 10, 10, 0}, {250, 240, 250, 1}, {200, 10, 10, 2}, {255, 0, 0, 2}, {20, 20, 170, 3}, {128, 128, 128, 1}};
  for (const Case& c : cases) EXPECT_EQ(table.Nearest(c.r, c.g, c.b), c.index) << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

TEST(NearestColor, TableAgreesWithTheScanForEveryColourOfAGrid) {
  for (int n : {1, 16, 233, 254}) {
    const std::vector<TPaletteColor> p = RandomPalette(n < 4 ? 4 : n, unsigned(n));
    TNearestColorTable table(p);
    for (int r = 0; r < 256; r += 3)
      for (int g = 0; g < 256; g += 5)
        for (int b = 0; b < 256; b += 7)
          ASSERT_EQ(table.Nearest(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)),
                    NearestColorByScan(p, std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)))
              << n << ": " << r << "," << g << "," << b;
  }
}

TEST(DibTo8Bit, EveryPixelIsItsNearestPaletteEntry) {
  const std::vector<TPaletteColor> p = RandomPalette(231, 7);
  std::vector<PALETTEENTRY> entries;
  for (const TPaletteColor& c : p) entries.push_back(PALETTEENTRY{c.red, c.green, c.blue, 0});
  const TPalette palette(entries.data(), int(entries.size()));
  TODib picture(61, 37);
  std::mt19937 random(3);
  for (int y = 0; y < 37; ++y)
    for (int x = 0; x < 61; ++x)
      if (x < 30) picture.SetPixelRGB(x, y, BYTE(x * 8), BYTE(y * 7), BYTE(x * y));
      else picture.SetPixelRGB(x, y, BYTE(random()), BYTE(random()), BYTE(random()));
  const std::unique_ptr<TODib> out = DibTo8Bit(picture, palette);
  ASSERT_EQ(out->BitsPerPixel(), 8);
  ASSERT_EQ(out->Width(), 61);
  ASSERT_EQ(out->Height(), 37);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const RGBQUAD q = out->GetColors()[i];
    EXPECT_EQ(q.rgbRed, p[i].red);
    EXPECT_EQ(q.rgbBlue, p[i].blue);
  }
  for (int y = 0; y < 37; ++y)
    for (int x = 0; x < 61; ++x) {
      const RGBTRIPLE c = picture.GetPixelColor(x, y);
      ASSERT_EQ(out->GetPixelIndex(x, y), NearestColorByScan(p, c.rgbtRed, c.rgbtGreen, c.rgbtBlue)) << x << "," << y;
    }
}

}  // namespace
