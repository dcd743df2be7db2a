// The custom object's pictures as the synthesis reads them, without a
// window: addressed from the top-left corner whichever way the file stores
// its rows; what is no true-colour picture is refused.
#include "synthesis/bmp_picture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "bmp_fixture.h"
#include "tests/support/scratch_directory.h"

namespace {

TEST(BmpPicture, PixelsFromTheTopLeftWhicheverWayTheRowsAreStored) {
  ScratchDirectory dir;
  // 3 x 2: red top-left, blue bottom-right, grey elsewhere.
  const auto pixel = [](int x, int y) {
    if (x == 0 && y == 0) return Rgb{255, 0, 0};
    return x == 2 && y == 1 ? Rgb{0, 0, 255} : Rgb{50, 60, 70};
  };
  for (const bool topDown : {false, true}) {
    SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
    const std::string name = dir / (topDown ? "down.bmp" : "up.bmp");
    WriteBmp(name, 3, 2, pixel, topDown);
    TBmpPicture picture;
    std::string error;
    ASSERT_TRUE(picture.Read(name, &error)) << error;
    EXPECT_EQ(picture.Width(), 3);
    EXPECT_EQ(picture.Height(), 2);
    const struct {
      int x, y;
      int r, g, b;
    } cases[] = {{0, 0, 255, 0, 0}, {2, 1, 0, 0, 255}, {1, 0, 50, 60, 70}, {3, 0, 0, 0, 0}, {0, -1, 0, 0, 0}};
    for (const auto& c : cases) {
      const RGBTRIPLE p = picture.PixelColor(c.x, c.y);
      EXPECT_EQ(p.rgbtRed, c.r) << c.x << "," << c.y;
      EXPECT_EQ(p.rgbtGreen, c.g) << c.x << "," << c.y;
      EXPECT_EQ(p.rgbtBlue, c.b) << c.x << "," << c.y;
    }
  }
}

TEST(BmpPicture, WhatCannotBeReadSaysWhyAndKeepsThePicture) {
  ScratchDirectory dir;
  const std::string good = dir / "good.bmp";
  WriteBmp(good, 2, 2, [](int, int) { return Rgb{1, 2, 3}; });
  const std::string bad = dir / "bad.bmp";
  std::ofstream(bad, std::ios::binary) << "not a picture";
  TBmpPicture picture;
  std::string error;
  ASSERT_TRUE(picture.Read(good, &error));
  EXPECT_FALSE(picture.Read(bad, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(picture.Read(dir / "missing.bmp", &error));
  EXPECT_EQ(picture.Width(), 2) << "the picture read before stays";
  EXPECT_EQ(picture.PixelColor(1, 1).rgbtBlue, 3);
}

}  // namespace
