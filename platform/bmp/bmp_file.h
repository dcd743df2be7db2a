#pragma once
// BMP files: a file header, then a DIB as it lies in memory.

#include <string>
#include <vector>

#include "platform/bmp/dib_format.h"

#pragma pack(push, 2)
struct BITMAPFILEHEADER {
  WORD bfType = 0x4D42;  // "BM"
  DWORD bfSize = 0;
  WORD bfReserved1 = 0;
  WORD bfReserved2 = 0;
  DWORD bfOffBits = 0;
};
#pragma pack(pop)

// A DIB in one block: header, colour table, then the bits.
class PackedDib {
 public:
  PackedDib() = default;
  // A blank DIB; the colour table (for 8 bits or less) is left black.
  PackedDib(int width, int height, int bits_per_pixel);
  bool Empty() const { return bytes_.empty(); }
  BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(bytes_.data()); }
  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(bytes_.data()); }
  RGBQUAD* Colors() { return reinterpret_cast<RGBQUAD*>(bytes_.data() + sizeof(BITMAPINFOHEADER)); }
  BYTE* Bits() { return bytes_.data() + bits_offset_; }
  const BYTE* Bits() const { return bytes_.data() + bits_offset_; }
  std::size_t BitsSize() const { return bytes_.size() - bits_offset_; }
  // Takes header, colour table and bits as they are; false when they don't
  // describe a readable DIB.
  bool Assign(const BITMAPINFO* info, const void* bits);
  // A zeroed block for the header's DIB (header stored as 40 bytes, no
  // compression); false, and the DIB left as it was, when the header is not
  // readable or there is no memory for it.
  bool Allocate(BITMAPINFOHEADER header);

 private:
  std::vector<BYTE> bytes_;
  std::size_t bits_offset_ = 0;
};

// Reads a BMP file (Windows or OS/2 header; 1, 4, 8, 24 or 32 bits, 4 and 8
// also run-length coded, which comes back expanded). A damaged or unsupported file gives false and a message, and
// leaves dib as it was.
bool ReadBmpFile(const std::string& path, PackedDib* dib, std::string* error);
bool ParseBmp(const std::vector<BYTE>& file, PackedDib* dib, std::string* error);
// Writes through a temporary file renamed over `path` when complete.
bool WriteBmpFile(const std::string& path, const BITMAPINFO* info, const void* bits,
                  std::string* error);
