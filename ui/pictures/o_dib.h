#pragma once
// TODib: the program's pixel buffer, a device-independent bitmap whose
// pixels are written and read directly in its own bit layout (1, 4, 8, 24 or
// 32 bits; rows bottom-up, 4-byte aligned), with simple raster primitives and
// output to a device. Writes outside the bitmap do nothing; reads give 0.
// 32-bit pixels are blue, green, red and a zero byte, as BMP files hold them.

#include <cstdint>

#include "platform/framework/dib.h"
#include "platform/gdi/palette.h"

class TBitmap;
class TPalette;

// Marks the constructor that takes the clipboard's picture.
struct FromClipboard {};

class TODib : public TDib {
 public:
  TODib(int width, int height);  // 24 bits
  // An indexed DIB of 2, 16 or 256 colours (1, 4 or 8 bits); with
  // DIB_PAL_COLORS its pixels are indices into the palette of the DC it is
  // drawn on.
  TODib(int width, int height, int nColors, UINT mode);
  TODib(const TODib& other);
  // A BMP file or a bitmap of the resource scripts; when it can't be read,
  // IsOK is false and GetError says why. A top-down file comes in bottom-up.
  explicit TODib(const char* fileName);
  TODib(const TModule& module, const char* resourceName);
  // The CF_DIB picture of the clipboard, which the caller has opened.
  explicit TODib(FromClipboard);
  // The pixels of a bitmap: 24 bits, or with a palette 8 bits whose colour
  // table holds the palette's entries, each pixel the nearest of them.
  TODib(const TBitmap& bitmap, const TPalette* palette);

  int BitsPerPixel() const { return bits_; }
  int Stride() const { return stride_; }
  bool IsTrueColor() const { return bits_ >= 24; }
  const BITMAPINFO* Info() const { return GetInfo(); }
  const std::uint8_t* Bits() const { return pixels_; }

  // The colour usage becomes DIB_PAL_COLORS and the colour table the
  // identity, so that pixel value i shows entry i of the DC's palette with
  // no colour matching.
  void UsePaletteIndices();

  // Source rectangle null: the whole bitmap. Like TDib::SetDIBitsToDevice,
  // drawn with the DIB's colour usage.
  int StretchToDevice(TDC& dc, const TRect& destination, const TRect* source = nullptr) const;
  // Puts the picture on the clipboard, which the caller has opened; false
  // when it isn't open.
  bool ToClipboard() const;

  void SetPixelIndex(int x, int y, int index, HPALETTE palette = nullptr);
  void SetPixelRGB(int x, int y, BYTE red, BYTE green, BYTE blue);
  void SetPixel(int x, int y, COLORREF color);
  int GetPixelIndex(int x, int y) const;
  RGBTRIPLE GetPixelColor(int x, int y) const;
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
  void Cache();
  void ReadBitmap(const TBitmap& bitmap, const TPalette* palette);
  int PixelBytes() const;  // of a true-colour pixel
  // Pixels x1..x2 of a true-colour row.
  void PutBGR(std::uint8_t* row, int x1, int x2, COLORREF color) const;
  std::uint8_t* Row(int y) { return pixels_ + static_cast<std::size_t>(height_ - 1 - y) * stride_; }
  const std::uint8_t* Row(int y) const {
    return pixels_ + static_cast<std::size_t>(height_ - 1 - y) * stride_;
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // The geometry of the bits, read once so that pixel writes need no header.
  std::uint8_t* pixels_ = nullptr;
  int bits_ = 0;
  int stride_ = 0;
  int width_ = 0, height_ = 0;
  int penX_ = 0, penY_ = 0;
};
