#include "platform/bmp/dib_format.h"

#include <cstdlib>

#include "platform/gdi/bitmap_limits.h"

int DibColorCount(const BITMAPINFOHEADER& h) {
  if (h.biBitCount > 8) return static_cast<int>(h.biClrUsed);
  return h.biClrUsed != 0 ? static_cast<int>(h.biClrUsed) : 1 << h.biBitCount;
}

namespace gdi {

bool ValidDibHeader(const BITMAPINFOHEADER& h) {
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1) return false;
  if (h.biWidth <= 0 || h.biHeight == 0 || !BitmapSizeAllowed(h.biWidth, std::abs(h.biHeight))) {
    return false;
  }
  switch (h.biBitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
      if (h.biCompression != BI_RGB) return false;
      break;
    case 32:
      if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return false;
      break;
    default:
      return false;
  }
  return h.biBitCount > 8 || h.biClrUsed <= (1u << h.biBitCount);
}

}  // namespace gdi
