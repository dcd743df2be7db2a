#pragma once
// TODib: the program's pixel buffer, a device-independent bitmap whose
// pixels are written and read directly in its own bit layout (1, 4, 8 or 24
// bits; rows bottom-up, 4-byte aligned), with simple raster primitives and
// output to a device. Writes outside the bitmap do nothing; reads give 0.

#include <cstdint>
#include <vector>

#include "platform/gdi/dib.h"
#include "platform/gdi/palette.h"

// One 24-bit pixel as the bits hold it.
struct PixelBGR {
  BYTE blue = 0, green = 0, red = 0;
};

class TODib {
 public:
  TODib(int width, int height);  // 24 bits
  // An indexed DIB of 1, 4 or 8 bits with a colour table of that many
  // entries (grey ramp).
  TODib(int width, int height, int bitsPerPixel);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BitsPerPixel() const { return bits_; }
  int Stride() const { return stride_; }
  bool IsTrueColor() const { return bits_ >= 24; }
  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info_.data()); }
  const std::uint8_t* Bits() const { return pixels_.data(); }

  // Source rectangle null: the whole bitmap.
  int SetDIBitsToDevice(HDC dc, int x, int y, const RECT* source = nullptr) const;
  int StretchToDevice(HDC dc, const RECT& destination, const RECT* source = nullptr) const;

  void SetPixelIndex(int x, int y, int index, HPALETTE palette = nullptr);
  void SetPixelRGB(int x, int y, BYTE red, BYTE green, BYTE blue);
  void SetPixel(int x, int y, COLORREF color);
  int GetPixelIndex(int x, int y) const;
  PixelBGR GetPixelColor(int x, int y) const;
  void CopyRow8(int y, const std::uint8_t* source, int count);
  void CopyRow24(int y, const std::uint8_t* source, int count);
  void FillRows(COLORREF value);

  void MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
  }
  void LineTo(int x, int y, COLORREF color);
  void HLine(int x1, int x2, int y, COLORREF color);
  void FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, COLORREF color);

 private:
  std::uint8_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(height_ - 1 - y) * stride_; }
  const std::uint8_t* Row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(height_ - 1 - y) * stride_;
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  std::vector<std::uint8_t> info_;  // header and colour table
  std::vector<std::uint8_t> pixels_;
  int bits_ = 24;
  int stride_ = 0;
  int width_ = 0, height_ = 0;
  int penX_ = 0, penY_ = 0;
};
