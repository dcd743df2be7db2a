#pragma once
// Reading a cursor file (.cur), the format of CURSOR resources: a directory
// of images, each with its hot spot, stored as a device-independent bitmap
// of twice the image's height (the colour rows, then the one-bit AND mask,
// both bottom-up, rows padded to 32 bits). The image nearest to the wanted
// size is taken and turned into the monochrome masks that CreateCursor takes:
// top-down, one bit a pixel, rows padded to 16 bits. Colours lighter than
// mid-grey become white, the others black; a 32-bit image's alpha below one
// half is transparent like a set AND bit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CursorFileImage {
  int width = 0;
  int height = 0;
  int hotX = 0;
  int hotY = 0;
  std::vector<std::uint8_t> andMask;  // 1: the screen shows through
  std::vector<std::uint8_t> xorMask;  // where AND is 0: 1 white, 0 black
};

// The bytes of a mask row of that width in CreateCursor's layout.
constexpr int CursorMaskRowBytes(int width) { return ((width + 15) / 16) * 2; }

// False, with the reason, when the bytes are not a cursor file we can read;
// the image is then left as it was.
bool ReadCursorFile(const unsigned char* data, std::size_t size, int wantedSize,
                    CursorFileImage* image, std::string* error);
