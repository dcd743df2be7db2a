#include "ui/pictures/o_dib.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/gdi.h"

namespace {

constexpr DWORD kSrcCopy = 0x00CC0020;

}  // namespace

TODib::TODib(int width, int height) : TODib(width, height, 24) {}

TODib::TODib(int width, int height, int bitsPerPixel)
    : bits_(bitsPerPixel), stride_(DibRowBytes(width, bitsPerPixel)), width_(width), height_(height) {
  const int colors = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
  info_.assign(sizeof(BITMAPINFOHEADER) + static_cast<std::size_t>(colors) * sizeof(RGBQUAD), 0);
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info_.data());
  *header = BITMAPINFOHEADER();
  header->biWidth = width;
  header->biHeight = height;
  header->biBitCount = static_cast<WORD>(bitsPerPixel);
  header->biSizeImage = static_cast<DWORD>(stride_ * height);
  header->biClrUsed = static_cast<DWORD>(colors);
  auto* table = reinterpret_cast<RGBQUAD*>(info_.data() + sizeof(BITMAPINFOHEADER));
  for (int i = 0; i < colors; ++i) {
    const BYTE grey = static_cast<BYTE>(colors > 1 ? i * 255 / (colors - 1) : 0);
    table[i] = RGBQUAD{grey, grey, grey, 0};
  }
  pixels_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height), 0);
}

int TODib::SetDIBitsToDevice(HDC dc, int x, int y, const RECT* source) const {
  const RECT whole{0, 0, width_, height_};
  const RECT& r = source ? *source : whole;
  const int h = r.bottom - r.top;
  return ::SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(r.right - r.left), static_cast<DWORD>(h),
                             r.left, height_ - (r.top + h), 0, static_cast<UINT>(height_),
                             pixels_.data(), Info(), DIB_RGB_COLORS);
}

int TODib::StretchToDevice(HDC dc, const RECT& d, const RECT* source) const {
  const RECT whole{0, 0, width_, height_};
  const RECT& s = source ? *source : whole;
  return ::StretchDIBits(dc, d.left, d.top, d.right - d.left, d.bottom - d.top, s.left,
                         height_ - s.bottom, s.right - s.left, s.bottom - s.top, pixels_.data(),
                         Info(), DIB_RGB_COLORS, kSrcCopy);
}

void TODib::SetPixelIndex(int x, int y, int index, HPALETTE palette) {
  if (!Inside(x, y)) return;
  std::uint8_t* row = Row(y);
  switch (bits_) {
    case 1: {
      const auto mask = static_cast<std::uint8_t>(0x80 >> (x % 8));
      if (index)
        row[x / 8] |= mask;
      else
        row[x / 8] &= static_cast<std::uint8_t>(~mask);
      break;
    }
    case 4: {
      std::uint8_t& b = row[x / 2];
      const auto v = static_cast<std::uint8_t>(index & 0x0F);
      b = x % 2 == 0 ? static_cast<std::uint8_t>((b & 0x0F) | (v << 4)) : static_cast<std::uint8_t>((b & 0xF0) | v);
      break;
    }
    case 8: row[x] = static_cast<std::uint8_t>(index); break;
    case 24: {
      PALETTEENTRY e;
      if (palette && GetPaletteEntries(palette, static_cast<UINT>(index), 1, &e)) SetPixelRGB(x, y, e.peRed, e.peGreen, e.peBlue);
      break;
    }
    default: break;
  }
}

void TODib::SetPixelRGB(int x, int y, BYTE red, BYTE green, BYTE blue) {
  if (!Inside(x, y) || bits_ != 24) return;
  std::uint8_t* p = Row(y) + x * 3;
  p[0] = blue;
  p[1] = green;
  p[2] = red;
}

void TODib::SetPixel(int x, int y, COLORREF color) {
  if (bits_ < 24)
    SetPixelIndex(x, y, static_cast<int>(color & 0xFFFF));
  else
    SetPixelRGB(x, y, GetRValue(color), GetGValue(color), GetBValue(color));
}

int TODib::GetPixelIndex(int x, int y) const {
  if (!Inside(x, y)) return 0;
  const std::uint8_t* row = Row(y);
  switch (bits_) {
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4: return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
    case 8: return row[x];
    default: return 0;
  }
}

PixelBGR TODib::GetPixelColor(int x, int y) const {
  if (!Inside(x, y) || bits_ != 24) return PixelBGR{};
  const std::uint8_t* p = Row(y) + x * 3;
  return PixelBGR{p[0], p[1], p[2]};
}

void TODib::CopyRow8(int y, const std::uint8_t* source, int count) {
  if (y < 0 || y >= height_ || count > width_ || count < 0) return;
  std::memcpy(Row(y), source, static_cast<std::size_t>(count));
}

void TODib::CopyRow24(int y, const std::uint8_t* source, int count) {
  if (y < 0 || y >= height_ || count > width_ || count < 0) return;
  std::memcpy(Row(y), source, static_cast<std::size_t>(count) * 3);
}

void TODib::FillRows(COLORREF value) {
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = Row(y);
    switch (bits_) {
      case 4: std::memset(row, static_cast<int>((value & 0x0F) | ((value & 0x0F) << 4)), static_cast<std::size_t>((width_ + 1) / 2)); break;
      case 8: std::memset(row, static_cast<int>(value & 0xFF), static_cast<std::size_t>(width_)); break;
      case 24:
        for (int x = 0; x < width_; ++x) {
          row[x * 3] = GetBValue(value);
          row[x * 3 + 1] = GetGValue(value);
          row[x * 3 + 2] = GetRValue(value);
        }
        break;
      default: break;
    }
  }
}

void TODib::LineTo(int x, int y, COLORREF color) {
  const int dx = x - penX_, dy = y - penY_;
  if (dx == 0 && dy == 0) {
    SetPixel(x, y, color);
    return;
  }
  if (std::abs(dx) >= std::abs(dy)) {
    const double slope = static_cast<double>(dy) / dx;
    const int step = dx > 0 ? 1 : -1;
    for (int i = 0; i != dx + step; i += step)
      SetPixel(penX_ + i, penY_ + static_cast<int>(std::trunc(i * slope + 0.5)), color);
  } else {
    const double slope = static_cast<double>(dx) / dy;
    const int step = dy > 0 ? 1 : -1;
    for (int i = 0; i != dy + step; i += step)
      SetPixel(penX_ + static_cast<int>(std::trunc(i * slope + 0.5)), penY_ + i, color);
  }
  penX_ = x;
  penY_ = y;
}

void TODib::HLine(int x1, int x2, int y, COLORREF color) {
  if (x1 > x2) std::swap(x1, x2);
  if (y < 0 || y >= height_ || x1 >= width_ || x2 < 0) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, width_ - 1);
  std::uint8_t* row = Row(y);
  if (bits_ == 8) {
    std::memset(row + x1, static_cast<int>(color & 0xFF), static_cast<std::size_t>(x2 - x1 + 1));
  } else if (bits_ == 24) {
    for (int x = x1; x <= x2; ++x) {
      row[x * 3] = GetBValue(color);
      row[x * 3 + 1] = GetGValue(color);
      row[x * 3 + 2] = GetRValue(color);
    }
  }
}

void TODib::FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, COLORREF color) {
  struct P {
    int x, y;
  } v[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  std::stable_sort(v, v + 3, [](const P& a, const P& b) { return a.y < b.y; });
  const P top = v[0], mid = v[1], bottom = v[2];
  auto edgeX = [](const P& a, const P& b, int row) {
    return static_cast<int>(std::trunc(a.x + (row - a.y) * (static_cast<double>(b.x - a.x) / (b.y - a.y)) + 0.5));
  };
  if (top.y == mid.y) {
    HLine(top.x, mid.x, top.y, color);
  } else {
    for (int row = top.y; row <= mid.y; ++row)
      HLine(edgeX(top, mid, row), edgeX(top, bottom, row), row, color);
  }
  if (mid.y == bottom.y) {
    HLine(mid.x, bottom.x, mid.y, color);
  } else {
    for (int row = mid.y + 1; row <= bottom.y; ++row)
      HLine(edgeX(mid, bottom, row), edgeX(top, bottom, row), row, color);
  }
}
