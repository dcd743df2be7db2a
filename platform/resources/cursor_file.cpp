#include "platform/resources/cursor_file.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr int kCursorType = 2;
constexpr int kMaxSide = 256;
constexpr int kMidGrey = 128 * 3;  // sum of red, green and blue
constexpr int kHalfAlpha = 128;

unsigned Word(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t Dword(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::int32_t Long(const unsigned char* p) { return static_cast<std::int32_t>(Dword(p)); }

std::size_t DibRow(int width, int bits) {
  return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
}

bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

struct Entry {
  int hotX, hotY;
  std::uint32_t offset;
};

}  // namespace

bool ReadCursorFile(const unsigned char* data, std::size_t size, int wantedSize,
                    CursorFileImage* image, std::string* error) {
  if (!data || size < kDirectorySize) return Fail(error, "too short for a cursor file");
  if (Word(data) != 0 || Word(data + 2) != kCursorType) return Fail(error, "not a cursor file");
  const unsigned count = Word(data + 4);
  if (count == 0) return Fail(error, "the cursor file holds no image");
  if (size < kDirectorySize + count * kEntrySize) return Fail(error, "the image directory is cut short");

  // The entry whose size is nearest the wanted one; the first of equals.
  Entry best{};
  int bestDistance = -1;
  for (unsigned i = 0; i < count; ++i) {
    const unsigned char* e = data + kDirectorySize + i * kEntrySize;
    const int w = e[0] ? e[0] : kMaxSide, h = e[1] ? e[1] : kMaxSide;
    const int distance = std::abs(w - wantedSize) + std::abs(h - wantedSize);
    if (bestDistance < 0 || distance < bestDistance) {
      bestDistance = distance;
      best = Entry{static_cast<int>(Word(e + 4)), static_cast<int>(Word(e + 6)), Dword(e + 12)};
    }
  }

  if (best.offset > size || size - best.offset < kInfoHeaderSize)
    return Fail(error, "the image lies outside the file");
  const unsigned char* h = data + best.offset;
  if (h[0] == 0x89 && h[1] == 'P') return Fail(error, "compressed cursor images are not supported");
  const std::uint32_t headerSize = Dword(h);
  const int width = Long(h + 4), doubleHeight = Long(h + 8);
  const unsigned planes = Word(h + 12), bits = Word(h + 14);
  const std::uint32_t compression = Dword(h + 16), used = Dword(h + 32);
  if (headerSize < kInfoHeaderSize || headerSize > size - best.offset)
    return Fail(error, "the image header is damaged");
  if (width < 1 || width > kMaxSide || doubleHeight < 2 || doubleHeight > 2 * kMaxSide ||
      doubleHeight % 2 != 0)
    return Fail(error, "the image size is not that of a cursor");
  if (planes != 1 || compression != 0 ||
      (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
    return Fail(error, "the image's pixel format is not supported");
  const int height = doubleHeight / 2;
  const std::size_t tableMax = bits <= 8 ? std::size_t{1} << bits : 0;
  const std::size_t colors = bits <= 8 ? (used ? used : tableMax) : 0;
  if (colors > tableMax) return Fail(error, "the image's colour table is too long");

  const std::size_t colorRow = DibRow(width, static_cast<int>(bits)), maskRow = DibRow(width, 1);
  const std::size_t table = best.offset + headerSize;
  const std::size_t pixels = table + colors * 4;
  const std::size_t mask = pixels + colorRow * static_cast<std::size_t>(height);
  if (mask + maskRow * static_cast<std::size_t>(height) > size)
    return Fail(error, "the image is cut short");

  // Red + green + blue and alpha of the pixel at column x of a stored row.
  auto pixel = [&](const unsigned char* row, int x, int* alpha) {
    const unsigned char* c = nullptr;
    *alpha = 255;
    switch (bits) {
      case 1: c = data + table + 4 * ((row[x / 8] >> (7 - x % 8)) & 1); break;
      case 4: c = data + table + 4 * ((x % 2) ? row[x / 2] & 0xF : row[x / 2] >> 4); break;
      case 8: c = data + table + 4 * row[x]; break;
      case 24: c = row + 3 * x; break;
      default:
        c = row + 4 * x;
        *alpha = c[3];
        break;
    }
    // An index past a short colour table reads as black.
    if (bits <= 8 && c + 3 > data + pixels) return 0;
    return c[0] + c[1] + c[2];
  };

  CursorFileImage out;
  out.width = width;
  out.height = height;
  out.hotX = best.hotX < width ? best.hotX : width - 1;
  out.hotY = best.hotY < height ? best.hotY : height - 1;
  const int stride = CursorMaskRowBytes(width);
  out.andMask.assign(static_cast<std::size_t>(stride) * height, 0);
  out.xorMask.assign(static_cast<std::size_t>(stride) * height, 0);
  for (int y = 0; y < height; ++y) {
    const std::size_t stored = static_cast<std::size_t>(height - 1 - y);  // bottom-up
    const unsigned char* colorBits = data + pixels + stored * colorRow;
    const unsigned char* maskBits = data + mask + stored * maskRow;
    for (int x = 0; x < width; ++x) {
      int alpha = 0;
      const int light = pixel(colorBits, x, &alpha);
      const std::size_t byte = static_cast<std::size_t>(y) * stride + x / 8;
      const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
      if (alpha < kHalfAlpha) {
        out.andMask[byte] |= bit;
        continue;
      }
      // A set AND bit with a light colour inverts the screen, as in the file.
      if ((maskBits[x / 8] >> (7 - x % 8)) & 1) out.andMask[byte] |= bit;
      if (light >= kMidGrey) out.xorMask[byte] |= bit;
    }
  }
  *image = std::move(out);
  return true;
}
