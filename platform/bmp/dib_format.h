#pragma once
// The layout of device-independent bitmaps as BMP files and the clipboard
// hold them: a header, a colour table and rows of pixels of 1, 4, 8, 24 or
// 32 bits, rows padded to 4 bytes, bottom row first unless the height is
// negative. Plain data, so that a reader of BMP files needs no drawing.

#include "platform/win/types.h"

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;
constexpr DWORD BI_BITFIELDS = 3;

struct BITMAPINFOHEADER {
  DWORD biSize = 40;
  LONG biWidth = 0;
  LONG biHeight = 0;
  WORD biPlanes = 1;
  WORD biBitCount = 0;
  DWORD biCompression = BI_RGB;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};

struct RGBQUAD {
  BYTE rgbBlue = 0;
  BYTE rgbGreen = 0;
  BYTE rgbRed = 0;
  BYTE rgbReserved = 0;
};

// A pixel of a 24-bit DIB row, in the byte order of the file.
struct RGBTRIPLE {
  BYTE rgbtBlue = 0;
  BYTE rgbtGreen = 0;
  BYTE rgbtRed = 0;
};
static_assert(sizeof(RGBTRIPLE) == 3, "24-bit rows are read as arrays of triples");

// The header followed by its colour table.
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

// Bytes of one row of pixels.
constexpr int DibRowBytes(int width, int bits_per_pixel) {
  return (width * bits_per_pixel + 31) / 32 * 4;
}
// Entries of the colour table that follows the header.
int DibColorCount(const BITMAPINFOHEADER& header);

namespace gdi {

// Whether the header describes a DIB we can read: 1, 4, 8, 24 or 32 bits,
// uncompressed (32 bits may carry the usual bit fields), within the size
// limit of bitmaps.
bool ValidDibHeader(const BITMAPINFOHEADER& header);

}  // namespace gdi
