#include "platform/gdi/png_writer.h"

#include <png.h>

#include <algorithm>
#include <cstdio>

#include "platform/gdi/dc_data.h"
#include "platform/system/file_replacement.h"

namespace {

struct PngWrite {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngWrite() { png_destroy_write_struct(&png, &info); }
};

bool WriteRows(std::FILE* file, const Raster& raster) {
  PngWrite w;
  w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (w.png == nullptr) return false;
  w.info = png_create_info_struct(w.png);
  if (w.info == nullptr) return false;
  std::vector<png_byte> row(static_cast<std::size_t>(raster.width) * 3);
  if (setjmp(png_jmpbuf(w.png))) return false;
  png_init_io(w.png, file);
  png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(raster.width),
               static_cast<png_uint_32>(raster.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(w.png, w.info);
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      std::uint32_t p = raster.At(x, y);
      row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(p >> 16);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(p >> 8);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(p);
    }
    png_write_row(w.png, row.data());
  }
  png_write_end(w.png, nullptr);
  return true;
}

}  // namespace

bool WritePng(const std::string& path, const Raster& raster, std::string* error) {
  auto fail = [&](const std::string& message) {
    if (error != nullptr) *error = message;
    return false;
  };
  if (raster.width <= 0 || raster.height <= 0 ||
      raster.pixels.size() != static_cast<std::size_t>(raster.width) * raster.height) {
    return fail("nothing to write: the picture is empty");
  }
  if (!WriteFileReplacing(path, [&](std::FILE* file) { return WriteRows(file, raster); })) {
    return fail("cannot write \"" + path + "\"");
  }
  return true;
}

Raster CopyDcPixels(HDC hdc) {
  Raster out;
  gdi::DeviceContext* dc = gdi::FindDc(hdc);
  if (dc == nullptr || dc->target.raster == nullptr) return out;
  const Raster& r = *dc->target.raster;
  RECT c = dc->target.clip;
  int left = std::max<int>(c.left, 0);
  int top = std::max<int>(c.top, 0);
  int right = std::min<int>(c.right, r.width);
  int bottom = std::min<int>(c.bottom, r.height);
  if (right <= left || bottom <= top) return out;
  out.Resize(right - left, bottom - top);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) out.At(x - left, y - top) = r.At(x, y);
  }
  return out;
}

bool WriteDcPng(HDC dc, const std::string& path, std::string* error) {
  if (gdi::FindDc(dc) == nullptr) {
    if (error != nullptr) *error = "not a device context";
    return false;
  }
  return WritePng(path, CopyDcPixels(dc), error);
}

std::vector<std::uint8_t> ToRgba(const Raster& raster) {
  std::vector<std::uint8_t> out;
  out.reserve(raster.pixels.size() * 4);
  for (std::uint32_t p : raster.pixels) {
    out.push_back(static_cast<std::uint8_t>(p >> 16));
    out.push_back(static_cast<std::uint8_t>(p >> 8));
    out.push_back(static_cast<std::uint8_t>(p));
    out.push_back(0xFF);
  }
  return out;
}
