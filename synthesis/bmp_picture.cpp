#include "synthesis/bmp_picture.h"

#include <cstdlib>

namespace {

constexpr int kTrueColorBits = 24;

}  // namespace

bool TBmpPicture::Read(const std::string& fileName, std::string* error) {
  PackedDib read;
  if (!ReadBmpFile(fileName, &read, error)) return false;
  if (read.Info()->bmiHeader.biBitCount < kTrueColorBits) {
    error->clear();
    return false;
  }
  dib_ = std::move(read);
  return true;
}

int TBmpPicture::Width() const { return dib_.Empty() ? 0 : dib_.Info()->bmiHeader.biWidth; }

int TBmpPicture::Height() const { return dib_.Empty() ? 0 : std::abs(dib_.Info()->bmiHeader.biHeight); }

RGBTRIPLE TBmpPicture::PixelColor(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return RGBTRIPLE{};
  const BITMAPINFOHEADER& h = dib_.Info()->bmiHeader;
  // Rows are stored bottom-up unless the height is negative.
  const int row = h.biHeight > 0 ? Height() - 1 - y : y;
  const BYTE* p = dib_.Bits() + static_cast<std::size_t>(row) * DibRowBytes(h.biWidth, h.biBitCount) +
                  static_cast<std::size_t>(x) * (h.biBitCount / 8);
  return RGBTRIPLE{p[0], p[1], p[2]};
}
