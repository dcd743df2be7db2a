#pragma once
// The largest bitmap the drawing layer makes, whichever way it comes: a
// device bitmap, a DIB handed to a drawing call or a BMP file read. One limit,
// so that a picture accepted by one step is never refused by the next.

namespace gdi {

constexpr int kMaxBitmapSide = 32768;
// 256 MB of 32-bit pixels; a larger picture is treated as memory that isn't
// there.
constexpr long long kMaxBitmapPixels = 1LL << 26;

constexpr bool BitmapSizeAllowed(long long width, long long height) {
  return width >= 0 && height >= 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
         width * height <= kMaxBitmapPixels;
}

}  // namespace gdi
