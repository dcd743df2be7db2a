#pragma once
// TBmpPicture: a true-colour picture (24 or 32 bits) read from a BMP file for
// the custom test object, its pixels addressed from the top-left corner
// whichever way the file stores its rows. Reading it needs no window.

#include <string>

#include "platform/bmp/bmp_file.h"

class TBmpPicture {
 public:
  // False when the file cannot be read (error says why) or holds no true
  // colours (error empty); the picture is then left as it was.
  bool Read(const std::string& fileName, std::string* error);
  int Width() const;
  int Height() const;
  // Black outside the picture.
  RGBTRIPLE PixelColor(int x, int y) const;
  // The picture as it was read, for drawing.
  const PackedDib& Dib() const { return dib_; }

 private:
  PackedDib dib_;
};
