#include "ui/pictures/o_dib.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/dc.h"
#include "platform/framework/gdi_object.h"
#include "platform/framework/palette.h"
#include "platform/bmp/bmp_file.h"
#include "platform/gdi/gdi.h"
#include "platform/win/clipboard.h"

namespace {

constexpr int kPaletteColors = 256;

// The clipboard holds a packed DIB; a file header in front makes it a BMP
// file, whose reader checks every size against the data.
std::vector<BYTE> AsBmpFile(const std::string& packed) {
  BITMAPFILEHEADER file;
  std::size_t offset = sizeof file;
  if (packed.size() >= sizeof(BITMAPINFOHEADER)) {
    BITMAPINFOHEADER h;
    std::memcpy(&h, packed.data(), sizeof h);
    const std::size_t colors = h.biBitCount <= 8 && h.biClrUsed == 0 ? std::size_t{1} << h.biBitCount : h.biClrUsed;
    const std::size_t masks = h.biCompression == BI_BITFIELDS && h.biSize == sizeof h ? 3 * sizeof(DWORD) : 0;
    offset += std::size_t{h.biSize} + masks + colors * sizeof(RGBQUAD);
  }
  file.bfOffBits = static_cast<DWORD>(std::min<std::size_t>(offset, 0xFFFFFFFFu));
  std::vector<BYTE> bytes(sizeof file + packed.size());
  std::memcpy(bytes.data(), &file, sizeof file);
  std::memcpy(bytes.data() + sizeof file, packed.data(), packed.size());
  return bytes;
}

}  // namespace

TODib::TODib(int width, int height) : TDib(width, height, 0) { Cache(); }

TODib::TODib(int width, int height, int nColors, UINT mode)
    : TDib(width, height, static_cast<UINT>(nColors), mode) {
  Cache();
}

TODib::TODib(const TODib& other) : TDib(other) { Cache(); }

TODib::TODib(const char* fileName) : TDib(fileName) { Cache(); }

TODib::TODib(const TModule& module, const char* resourceName) : TDib(module, resourceName) { Cache(); }

TODib::TODib(FromClipboard) : TDib(0, 0, 0) {
  const std::optional<std::string> data = GetClipboardData(CF_DIB);
  if (!data) {
    Error = "the clipboard holds no picture";
  } else if (!ParseBmp(AsBmpFile(*data), &Dib, &Error)) {
    Error = "the clipboard's picture is damaged: " + Error;
  }
  Cache();
}

TODib::TODib(const TBitmap& bitmap, const TPalette* palette)
    : TDib(bitmap.Width(), bitmap.Height(), palette ? kPaletteColors : 0, palette ? DIB_PAL_COLORS : DIB_RGB_COLORS) {
  if (IsOK()) ReadBitmap(bitmap, palette);
  Cache();
}

void TODib::ReadBitmap(const TBitmap& bitmap, const TPalette* palette) {
  // Through the palette each pixel becomes the index of its nearest entry;
  // the table then holds those entries, so the picture needs no palette.
  TScreenDC dc;
  if (palette) dc.SelectObject(*palette, false);
  ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(Height()), GetBits(), GetInfo(), Usage());
  if (palette) {
    std::vector<PALETTEENTRY> entries(palette->GetNumEntries());
    palette->GetPaletteEntries(0, static_cast<WORD>(entries.size()), entries.data());
    RGBQUAD* table = GetColors();
    for (int i = 0; i < kPaletteColors; ++i)
      table[i] = i < static_cast<int>(entries.size()) ? RGBQUAD{entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0} : RGBQUAD{};
    SetMode(DIB_RGB_COLORS);
  }
}

bool TODib::ToClipboard() const {
  if (!IsOK()) return false;
  const auto* start = reinterpret_cast<const char*>(Dib.Info());
  const auto* end = reinterpret_cast<const char*>(Dib.Bits()) + Dib.BitsSize();
  return SetClipboardData(CF_DIB, std::string(start, end)) != FALSE;
}

void TODib::Cache() {
  pixels_ = static_cast<std::uint8_t*>(GetBits());
  bits_ = BitsPixel();
  width_ = Width();
  stride_ = DibRowBytes(width_, bits_);
  if (IsOK()) {
    BITMAPINFOHEADER* header = GetInfoHeader();
    // Readers that copy the header size its colour table by biClrUsed.
    if (bits_ <= 8) header->biClrUsed = static_cast<DWORD>(NumColors());
    // Pixels are addressed bottom-up only; a top-down picture turns round.
    if (header->biHeight < 0) {
      header->biHeight = -header->biHeight;
      std::vector<std::uint8_t> swap(static_cast<std::size_t>(stride_));
      for (int top = 0, bottom = header->biHeight - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = pixels_ + static_cast<std::size_t>(top) * stride_;
        std::uint8_t* b = pixels_ + static_cast<std::size_t>(bottom) * stride_;
        std::memcpy(swap.data(), a, swap.size());
        std::memcpy(a, b, swap.size());
        std::memcpy(b, swap.data(), swap.size());
      }
    }
  }
  height_ = Height();
  penX_ = 0;
  penY_ = 0;
}

int TODib::PixelBytes() const { return bits_ / 8; }

void TODib::PutBGR(std::uint8_t* row, int x1, int x2, COLORREF color) const {
  const int step = PixelBytes();
  for (std::uint8_t* p = row + x1 * step; p <= row + x2 * step; p += step) {
    p[0] = GetBValue(color);
    p[1] = GetGValue(color);
    p[2] = GetRValue(color);
    if (step == 4) p[3] = 0;
  }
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
    case 24:
    case 32: {
      PALETTEENTRY e;
      if (palette && GetPaletteEntries(palette, static_cast<UINT>(index), 1, &e)) SetPixelRGB(x, y, e.peRed, e.peGreen, e.peBlue);
      break;
    }
    default: break;
  }
}

void TODib::SetPixelRGB(int x, int y, BYTE red, BYTE green, BYTE blue) {
  if (!Inside(x, y) || !IsTrueColor()) return;
  PutBGR(Row(y), x, x, RGB(red, green, blue));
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

RGBTRIPLE TODib::GetPixelColor(int x, int y) const {
  if (!Inside(x, y) || !IsTrueColor()) return RGBTRIPLE{};
  const std::uint8_t* p = Row(y) + x * PixelBytes();
  return RGBTRIPLE{p[0], p[1], p[2]};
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
  if (height_ <= 0) return;
  // One row is made, then copied into all the others.
  std::uint8_t* first = Row(0);
  std::size_t bytes = 0;
  switch (bits_) {
    case 1:
      bytes = static_cast<std::size_t>((width_ + 7) / 8);
      std::memset(first, value & 1 ? 0xFF : 0, bytes);
      break;
    case 4:
      bytes = static_cast<std::size_t>((width_ + 1) / 2);
      std::memset(first, static_cast<int>((value & 0x0F) | ((value & 0x0F) << 4)), bytes);
      break;
    case 8:
      bytes = static_cast<std::size_t>(width_);
      std::memset(first, static_cast<int>(value & 0xFF), bytes);
      break;
    case 24:
    case 32:
      bytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(PixelBytes());
      PutBGR(first, 0, width_ - 1, value);
      break;
    default: return;
  }
  for (int y = 1; y < height_; ++y) std::memcpy(Row(y), first, bytes);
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
  if (bits_ == 8)
    std::memset(row + x1, static_cast<int>(color & 0xFF), static_cast<std::size_t>(x2 - x1 + 1));
  else if (IsTrueColor())
    PutBGR(row, x1, x2, color);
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
