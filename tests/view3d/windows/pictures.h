#pragma once
// Pictures of the rasteriser for tests: as a raster, written to and read
// back from PNG files.

#include <png.h>

#include <string>

#include "platform/gdi/png_writer.h"
#include "ui/pictures/o_dib.h"

inline Raster ToRaster(const TODib& dib) {
  Raster r;
  r.Resize(dib.Width(), dib.Height());
  for (int y = 0; y < dib.Height(); ++y)
    for (int x = 0; x < dib.Width(); ++x) {
      const RGBTRIPLE p = dib.GetPixelColor(x, y);
      r.At(x, y) = static_cast<std::uint32_t>(p.rgbtRed) << 16 | static_cast<std::uint32_t>(p.rgbtGreen) << 8 | p.rgbtBlue;
    }
  return r;
}

inline bool SavePng(const TODib& dib, const std::string& path) {
  std::string error;
  return WritePng(path, ToRaster(dib), &error);
}

// 0x00RRGGBB pixels of a PNG file; empty when it can't be read.
inline Raster ReadPng(const std::string& path) {
  Raster r;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return r;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return r;
  r.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
  for (std::size_t i = 0; i < r.pixels.size(); ++i)
    r.pixels[i] = static_cast<std::uint32_t>(bytes[3 * i]) << 16 | static_cast<std::uint32_t>(bytes[3 * i + 1]) << 8 |
                  bytes[3 * i + 2];
  return r;
}

// Pixels that differ between two pictures of the same size (all when the
// sizes differ).
inline int DifferentPixels(const Raster& a, const Raster& b) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height + b.width * b.height;
  int n = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) n += (a.pixels[i] & 0xFFFFFF) != (b.pixels[i] & 0xFFFFFF);
  return n;
}
