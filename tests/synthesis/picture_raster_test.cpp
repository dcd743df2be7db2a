// What a colour picture shows of its composite: every pixel of the view,
// the last row and column included, and the zoomed view about a centre.
#include "synthesis/picture_raster.h"

#include <gtest/gtest.h>

namespace {

Mem<COLORVECTOR> Ramp(int w, int h) {
  Mem<COLORVECTOR> rgb;
  rgb.Allocate(w, h);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      rgb[r * w + c] = {static_cast<float>(c), static_cast<float>(r), 7.0f};
  return rgb;
}

TEST(PictureRaster, OneToOneShowsEveryPixelTheLastRowAndColumnIncluded) {
  const Mem<COLORVECTOR> rgb = Ramp(8, 6);
  std::vector<std::uint32_t> pixels;
  SampleComposite(rgb, {0, 0, 7, 5}, 8, 6, pixels);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 8; ++c)
      EXPECT_EQ(pixels[r * 8 + c], static_cast<std::uint32_t>(c + 256 * r + 65536 * 7)) << c << "," << r;
}

TEST(PictureRaster, EnlargedViewInterpolatesAndLeavesTheOutsideAlone) {
  const Mem<COLORVECTOR> rgb = Ramp(4, 4);
  std::vector<std::uint32_t> pixels(16 * 16, 0xABCDEFu);
  // A view reaching two pixels left of the image: its bitmap columns stay.
  SampleComposite(rgb, {-2, 0, 1, 3}, 16, 16, pixels);
  EXPECT_EQ(pixels[0], 0xABCDEFu);
  EXPECT_EQ(pixels[7], 0xABCDEFu);
  EXPECT_EQ(pixels[8] & 0xFF, 0u);    // image column 0
  EXPECT_EQ(pixels[10] & 0xFF, 0u);   // a quarter of the way to column 1: trunc(0.5)
  EXPECT_EQ(pixels[12] & 0xFF, 1u);
}

TEST(PictureRaster, ZoomViewsAndFlips) {
  const TPictureView v = ViewAround(128, 128, 64, 64, 4.0f);
  EXPECT_EQ(v.left, 48);
  EXPECT_EQ(v.right, 79);
  EXPECT_EQ(v.right - v.left + 1, 32);
  Mem<COLORVECTOR> rgb = Ramp(3, 2);
  FlipComposite(rgb, true);
  EXPECT_EQ(rgb[0].r, 2.0f);
  EXPECT_EQ(rgb[2].r, 0.0f);
  FlipComposite(rgb, false);
  EXPECT_EQ(rgb[0].g, 1.0f);
}

}  // namespace
