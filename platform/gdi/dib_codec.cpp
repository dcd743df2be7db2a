#include "platform/gdi/dib_codec.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/bitmap_limits.h"

namespace gdi {
namespace {

const RGBQUAD* ColorTable(const BITMAPINFO* info) {
  const BYTE* p = reinterpret_cast<const BYTE*>(info) + info->bmiHeader.biSize;
  if (info->bmiHeader.biCompression == BI_BITFIELDS) p += 3 * sizeof(DWORD);
  return reinterpret_cast<const RGBQUAD*>(p);
}

std::uint32_t Pack(BYTE r, BYTE g, BYTE b) {
  return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
}

// The stored row index of image row y (0 at the top).
int StoredRow(const BITMAPINFOHEADER& h, int y) {
  int height = std::abs(h.biHeight);
  return h.biHeight > 0 ? height - 1 - y : y;
}

}  // namespace

std::vector<std::uint32_t> DibColors(const BITMAPINFO* info, UINT usage, const DeviceContext* dc) {
  int n = DibColorCount(info->bmiHeader);
  std::vector<std::uint32_t> colors(static_cast<std::size_t>(n));
  if (usage == DIB_PAL_COLORS) {
    const WORD* index = reinterpret_cast<const WORD*>(ColorTable(info));
    for (int i = 0; i < n; ++i) {
      colors[i] = dc != nullptr ? dc->Resolve(0x01000000u | index[i]) : 0;
    }
    return colors;
  }
  const RGBQUAD* table = ColorTable(info);
  for (int i = 0; i < n; ++i) colors[i] = Pack(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue);
  return colors;
}

DibWindow WholeDib(const BITMAPINFOHEADER& h) { return {0, 0, h.biWidth, std::abs(h.biHeight)}; }

void DecodeDibRows(const BITMAPINFO* info, const void* bits, UINT usage, const DeviceContext* dc,
                   int first, int count, Raster& out) {
  DecodeDibWindow(info, bits, usage, dc, first, count, WholeDib(info->bmiHeader), out);
}

void DecodeDibWindow(const BITMAPINFO* info, const void* bits, UINT usage, const DeviceContext* dc,
                     int first, int count, DibWindow window, Raster& out) {
  const BITMAPINFOHEADER& h = info->bmiHeader;
  int width = h.biWidth;
  int height = std::abs(h.biHeight);
  const int left = std::clamp(window.left, 0, width);
  const int right = std::clamp(window.left + std::max(window.width, 0), left, width);
  const int top = std::clamp(window.top, 0, height);
  const int bottom = std::clamp(window.top + std::max(window.height, 0), top, height);
  if (out.width != right - left || out.height != bottom - top) out.Resize(right - left, bottom - top);
  if (left == right || top == bottom) return;
  std::vector<std::uint32_t> colors = DibColors(info, usage, dc);
  auto color = [&](unsigned index) { return index < colors.size() ? colors[index] : 0u; };
  int stride = DibRowBytes(width, h.biBitCount);
  const BYTE* base = static_cast<const BYTE*>(bits);
  for (int stored = first; stored < first + count && stored < height; ++stored) {
    if (stored < 0) continue;
    int y = StoredRow(h, stored);
    if (y < top || y >= bottom) continue;
    const BYTE* row = base + static_cast<std::size_t>(stored - first) * stride;
    std::uint32_t* px = &out.At(0, y - top);
    for (int x = left; x < right; ++x) {
      std::uint32_t& p = px[x - left];
      switch (h.biBitCount) {
        case 1: p = color(row[x >> 3] >> (7 - (x & 7)) & 1); break;
        case 4: p = color((x & 1) ? row[x >> 1] & 0xF : row[x >> 1] >> 4); break;
        case 8: p = color(row[x]); break;
        case 24: p = Pack(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
        case 32: p = Pack(row[4 * x + 2], row[4 * x + 1], row[4 * x]); break;
        default: break;
      }
    }
  }
}

void EncodeDibRows(const Raster& raster, const BITMAPINFO* info, UINT usage, const DeviceContext* dc,
                   int first, int count, void* bits) {
  const BITMAPINFOHEADER& h = info->bmiHeader;
  int width = h.biWidth;
  int height = std::abs(h.biHeight);
  int stride = DibRowBytes(width, h.biBitCount);
  std::vector<std::uint32_t> colors = DibColors(info, usage, dc);
  // The nearest table entry of each pixel value, remembered while encoding.
  auto nearest = [&](std::uint32_t p) {
    unsigned best = 0;
    long best_d = -1;
    for (std::size_t i = 0; i < colors.size(); ++i) {
      long dr = static_cast<long>(p >> 16 & 0xFF) - static_cast<long>(colors[i] >> 16 & 0xFF);
      long dg = static_cast<long>(p >> 8 & 0xFF) - static_cast<long>(colors[i] >> 8 & 0xFF);
      long db = static_cast<long>(p & 0xFF) - static_cast<long>(colors[i] & 0xFF);
      long d = dr * dr + dg * dg + db * db;
      if (best_d < 0 || d < best_d) {
        best_d = d;
        best = static_cast<unsigned>(i);
      }
    }
    return best;
  };
  std::uint32_t last_pixel = 0;
  unsigned last_index = h.biBitCount <= 8 ? nearest(0) : 0;
  BYTE* base = static_cast<BYTE*>(bits);
  for (int stored = first; stored < first + count && stored < height; ++stored) {
    if (stored < 0) continue;
    BYTE* row = base + static_cast<std::size_t>(stored - first) * stride;
    std::memset(row, 0, static_cast<std::size_t>(stride));
    int y = StoredRow(h, stored);
    if (y >= raster.height) continue;
    for (int x = 0; x < width && x < raster.width; ++x) {
      std::uint32_t p = raster.At(x, y);
      if (h.biBitCount <= 8 && p != last_pixel) {
        last_pixel = p;
        last_index = nearest(p);
      }
      switch (h.biBitCount) {
        case 1: row[x >> 3] |= static_cast<BYTE>((last_index & 1) << (7 - (x & 7))); break;
        case 4: row[x >> 1] |= static_cast<BYTE>((x & 1) ? last_index & 0xF : (last_index & 0xF) << 4); break;
        case 8: row[x] = static_cast<BYTE>(last_index); break;
        case 24:
          row[3 * x] = static_cast<BYTE>(p);
          row[3 * x + 1] = static_cast<BYTE>(p >> 8);
          row[3 * x + 2] = static_cast<BYTE>(p >> 16);
          break;
        case 32:
          row[4 * x] = static_cast<BYTE>(p);
          row[4 * x + 1] = static_cast<BYTE>(p >> 8);
          row[4 * x + 2] = static_cast<BYTE>(p >> 16);
          row[4 * x + 3] = 0;
          break;
        default: break;
      }
    }
  }
}

}  // namespace gdi
