#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>

#include "tests/platform/gdi/canvas.h"

namespace {

Raster ReadPng(const std::string& path) {
  Raster out;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return out;
  out.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
  for (std::size_t i = 0; i < out.pixels.size(); ++i) {
    out.pixels[i] = bytes[3 * i] << 16 | bytes[3 * i + 1] << 8 | bytes[3 * i + 2];
  }
  return out;
}

TEST(Png, WrittenPixelsReadBack) {
  Canvas canvas(17, 9);
  SetPixel(canvas.dc, 0, 0, RGB(255, 0, 0));
  SetPixel(canvas.dc, 16, 8, RGB(1, 2, 3));
  std::string error;
  ASSERT_TRUE(WriteDcPng(canvas.dc, "png_round_trip.png", &error)) << error;
  Raster back = ReadPng("png_round_trip.png");
  EXPECT_EQ(back.width, 17);
  EXPECT_EQ(back.height, 9);
  EXPECT_EQ(back.pixels, canvas.Pixels().pixels);
  EXPECT_FALSE(std::filesystem::exists("png_round_trip.png.tmp"));
  std::vector<std::uint8_t> rgba = ToRgba(canvas.Pixels());
  EXPECT_EQ(rgba.size(), 17u * 9 * 4);
  EXPECT_EQ(rgba[0], 255);
  EXPECT_EQ(rgba[3], 255);
}

TEST(Png, FailuresAreReportedAndLeaveNoFile) {
  Raster empty;
  std::string error;
  EXPECT_FALSE(WritePng("empty.png", empty, &error));
  EXPECT_FALSE(error.empty());
  Raster one;
  one.Resize(1, 1);
  EXPECT_FALSE(WritePng("no_such_directory/x.png", one, &error));
  EXPECT_NE(error.find("no_such_directory"), std::string::npos);
  EXPECT_FALSE(WriteDcPng(nullptr, "x.png", &error));
}

}  // namespace
