#include "platform/gdi/bitmaps.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/gdi/bitmap_limits.h"
#include "platform/gdi/dc_data.h"
#include "platform/gdi/handle_table.h"

using namespace gdi;

namespace {

int MonoRowBytes(int width) { return (width + 15) / 16 * 2; }

std::size_t BitsSize(const BitmapData& bm) {
  std::size_t rows = static_cast<std::size_t>(bm.raster.height);
  return bm.monochrome ? rows * MonoRowBytes(bm.raster.width) : rows * bm.raster.width * 4;
}

HBITMAP NewBitmap(int width, int height, bool monochrome) {
  if (!BitmapSizeAllowed(width, height)) return nullptr;
  try {
    auto data = std::make_shared<BitmapData>();
    data->monochrome = monochrome;
    data->raster.Resize(width, height, 0);
    return MakeHandle<HBITMAP>(AddObject(ObjectKind::Bitmap, data));
  } catch (const std::bad_alloc&) {
    return nullptr;  // the caller reports the lack of memory
  }
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits) {
  if (planes != 1 || (bits_per_pixel != 1 && bits_per_pixel != 32)) return nullptr;
  HBITMAP bitmap = NewBitmap(width, height, bits_per_pixel == 1);
  if (bitmap != nullptr && bits != nullptr) {
    auto data = Find<BitmapData>(bitmap, ObjectKind::Bitmap);
    SetBitmapBits(bitmap, static_cast<DWORD>(BitsSize(*data)), bits);
  }
  return bitmap;
}

HBITMAP CreateBitmapIndirect(const BITMAP* bm) {
  if (bm == nullptr) return nullptr;
  return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return nullptr;
  return NewBitmap(width, height, dc->Monochrome());
}

LONG GetBitmapBits(HBITMAP bitmap, LONG size, void* bits) {
  auto bm = Find<BitmapData>(bitmap, ObjectKind::Bitmap);
  if (!bm || bits == nullptr || size < 0) return 0;
  std::size_t n = std::min(BitsSize(*bm), static_cast<std::size_t>(size));
  auto* out = static_cast<BYTE*>(bits);
  if (!bm->monochrome) {
    std::memcpy(out, bm->raster.pixels.data(), n);
    return static_cast<LONG>(n);
  }
  int stride = MonoRowBytes(bm->raster.width);
  std::memset(out, 0, n);
  for (int y = 0; y < bm->raster.height; ++y) {
    for (int x = 0; x < bm->raster.width; ++x) {
      std::size_t at = static_cast<std::size_t>(y) * stride + x / 8;
      if (at < n && bm->raster.At(x, y)) out[at] |= static_cast<BYTE>(0x80 >> (x % 8));
    }
  }
  return static_cast<LONG>(n);
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits) {
  auto bm = Find<BitmapData>(bitmap, ObjectKind::Bitmap);
  if (!bm || bits == nullptr) return 0;
  std::size_t n = std::min(BitsSize(*bm), static_cast<std::size_t>(size));
  const auto* in = static_cast<const BYTE*>(bits);
  if (!bm->monochrome) {
    std::memcpy(bm->raster.pixels.data(), in, n);
    for (std::uint32_t& p : bm->raster.pixels) p &= kRgbMask;
    return static_cast<LONG>(n);
  }
  int stride = MonoRowBytes(bm->raster.width);
  for (int y = 0; y < bm->raster.height; ++y) {
    for (int x = 0; x < bm->raster.width; ++x) {
      std::size_t at = static_cast<std::size_t>(y) * stride + x / 8;
      if (at < n) bm->raster.At(x, y) = (in[at] >> (7 - x % 8) & 1) ? kRgbMask : 0;
    }
  }
  return static_cast<LONG>(n);
}
