#include "ui/pictures/o_dib.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/gdi.h"

TODib::TODib(int width, int height) : TDib(width, height, 0) { Cache(); }

TODib::TODib(int width, int height, int nColors, UINT mode)
    : TDib(width, height, static_cast<UINT>(nColors), mode) {
  Cache();
}

TODib::TODib(const TODib& other) : TDib(other) { Cache(); }

void TODib::Cache() {
  // Readers that copy the header size its colour table by biClrUsed.
  if (IsOK() && BitsPixel() <= 8) GetInfoHeader()->biClrUsed = static_cast<DWORD>(NumColors());
  pixels_ = static_cast<std::uint8_t*>(GetBits());
  bits_ = BitsPixel();
  width_ = Width();
  height_ = Height();
  stride_ = DibRowBytes(width_, bits_);
  penX_ = 0;
  penY_ = 0;
}

void TODib::UsePaletteIndices() {
  SetMode(DIB_PAL_COLORS);
  WORD* index = reinterpret_cast<WORD*>(GetColors());
  for (int i = 0; i < NumColors(); ++i) index[i] = static_cast<WORD>(i);
}

int TODib::StretchToDevice(TDC& dc, const TRect& destination, const TRect* source) const {
  const TRect whole(0, 0, width_, height_);
  return StretchDIBits(dc, destination, source ? *source : whole, SRCCOPY);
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
