#include "platform/bmp/bmp_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/gdi/bitmap_limits.h"
#include "platform/system/file_replacement.h"
#include "platform/system/files.h"

namespace {

constexpr WORD kBmpMagic = 0x4D42;
constexpr DWORD kCoreHeaderSize = 12;
// Headers, the largest colour table and the largest picture of 32-bit pixels.
constexpr std::size_t kMaxFileSize = (std::size_t{1} << 16) + 4 * gdi::kMaxBitmapPixels;

template <class T>
T ReadAt(const std::vector<BYTE>& data, std::size_t offset) {
  T value;
  std::memcpy(&value, data.data() + offset, sizeof(T));
  return value;
}

bool Fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

std::size_t TableBytes(const BITMAPINFOHEADER& h) {
  std::size_t masks = h.biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
  return masks + static_cast<std::size_t>(DibColorCount(h)) * sizeof(RGBQUAD);
}

std::size_t ImageBytes(const BITMAPINFOHEADER& h) {
  return static_cast<std::size_t>(DibRowBytes(h.biWidth, h.biBitCount)) * std::abs(h.biHeight);
}

// Expands run-length coded pixels (RLE8 or RLE4, bottom-up) into the plain
// rows at `out`, which are zero. False when the stream breaks off before its
// end-of-bitmap mark or a literal run or jump runs past the data.
bool DecodeRunLength(const BYTE* p, std::size_t n, int width, int height, int bits, BYTE* out) {
  std::size_t stride = static_cast<std::size_t>(DibRowBytes(width, bits));
  int x = 0;
  int y = 0;
  auto put = [&](unsigned v) {
    if (x < width && y < height) {
      std::size_t row = static_cast<std::size_t>(y) * stride;
      if (bits == 8) {
        out[row + static_cast<std::size_t>(x)] = static_cast<BYTE>(v);
      } else {
        BYTE& b = out[row + static_cast<std::size_t>(x / 2)];
        b |= static_cast<BYTE>((x & 1) ? (v & 0xF) : (v & 0xF) << 4);
      }
    }
    if (x < width) ++x;
  };
  auto nibble = [](BYTE b, int k) { return k % 2 == 0 ? b >> 4 : b & 0xF; };
  std::size_t i = 0;
  while (i + 1 < n) {
    BYTE count = p[i];
    BYTE value = p[i + 1];
    i += 2;
    if (count > 0) {
      for (int k = 0; k < count; ++k) put(bits == 8 ? value : nibble(value, k));
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        y = std::min(y + 1, height);
        continue;
      case 1:  // end of bitmap
        return true;
      case 2:  // jump
        if (i + 1 >= n) return false;
        x = std::min(x + p[i], width);
        y = std::min(y + p[i + 1], height);
        i += 2;
        continue;
      default: {  // a literal run, padded to a whole word
        std::size_t bytes = bits == 8 ? value : (value + 1u) / 2;
        if (i + bytes > n) return false;
        for (int k = 0; k < value; ++k) put(bits == 8 ? p[i + k] : nibble(p[i + k / 2], k));
        i += (bytes + 1) & ~std::size_t{1};
      }
    }
  }
  return false;
}

// Whether a run-length stream of n bytes can reach the last row and column
// the header declares: a jump (4 bytes) moves at most 255 rows or columns,
// a run (2 bytes) at most 255 pixels. A picture declared larger is not what
// the file holds, and its rows are never made.
bool RunsCanReach(std::size_t n, const BITMAPINFOHEADER& h) {
  constexpr long long kLongestMove = 255;
  const long long rows = 1 + kLongestMove * static_cast<long long>(n / 4);
  const long long columns = kLongestMove * static_cast<long long>(n / 2);
  return std::abs(static_cast<long long>(h.biHeight)) <= rows && h.biWidth <= columns;
}

}  // namespace

PackedDib::PackedDib(int width, int height, int bits_per_pixel) {
  BITMAPINFOHEADER h;
  h.biWidth = width;
  h.biHeight = height;
  h.biBitCount = static_cast<WORD>(bits_per_pixel);
  Allocate(h);
}

bool PackedDib::Allocate(BITMAPINFOHEADER h) {
  if (!gdi::ValidDibHeader(h)) return false;
  h.biSize = sizeof h;
  h.biSizeImage = static_cast<DWORD>(ImageBytes(h));
  std::size_t offset = sizeof h + TableBytes(h);
  std::vector<BYTE> bytes;
  try {
    bytes.assign(offset + h.biSizeImage, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::memcpy(bytes.data(), &h, sizeof h);
  bytes_ = std::move(bytes);
  bits_offset_ = offset;
  return true;
}

bool PackedDib::Assign(const BITMAPINFO* info, const void* bits) {
  if (info == nullptr || bits == nullptr) return false;
  PackedDib copy;
  if (!copy.Allocate(info->bmiHeader)) return false;
  std::memcpy(copy.Colors(), reinterpret_cast<const BYTE*>(info) + info->bmiHeader.biSize,
              TableBytes(info->bmiHeader));
  std::memcpy(copy.Bits(), bits, copy.BitsSize());
  *this = std::move(copy);
  return true;
}

bool ParseBmp(const std::vector<BYTE>& file, PackedDib* dib, std::string* error) {
  if (file.size() < sizeof(BITMAPFILEHEADER) + kCoreHeaderSize) {
    return Fail(error, "the file is too short for a bitmap");
  }
  if (ReadAt<WORD>(file, 0) != kBmpMagic) return Fail(error, "the file is not a bitmap (no \"BM\")");
  DWORD offset = ReadAt<DWORD>(file, 10);
  std::size_t at = sizeof(BITMAPFILEHEADER);
  DWORD header_size = ReadAt<DWORD>(file, at);
  BITMAPINFOHEADER h;
  std::vector<RGBQUAD> colors;
  std::size_t table_at;
  bool run_length = false;
  if (header_size == kCoreHeaderSize) {
    // OS/2 bitmaps: 16-bit sizes and a table of three-byte entries.
    h.biWidth = ReadAt<WORD>(file, at + 4);
    h.biHeight = ReadAt<WORD>(file, at + 6);
    h.biPlanes = ReadAt<WORD>(file, at + 8);
    h.biBitCount = ReadAt<WORD>(file, at + 10);
    table_at = at + kCoreHeaderSize;
    if (!gdi::ValidDibHeader(h)) return Fail(error, "the bitmap's header is damaged or unsupported");
    int n = h.biBitCount <= 8 ? 1 << h.biBitCount : 0;
    if (table_at + 3 * static_cast<std::size_t>(n) > file.size()) {
      return Fail(error, "the bitmap's colour table is cut short");
    }
    for (int i = 0; i < n; ++i) {
      std::size_t p = table_at + 3 * static_cast<std::size_t>(i);
      colors.push_back(RGBQUAD{file[p], file[p + 1], file[p + 2], 0});
    }
  } else {
    if (header_size < sizeof(BITMAPINFOHEADER) || at + header_size > file.size()) {
      return Fail(error, "the bitmap's header is damaged or unsupported");
    }
    std::memcpy(&h, file.data() + at, sizeof h);
    if (h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4) {
      if (h.biBitCount != (h.biCompression == BI_RLE8 ? 8 : 4) || h.biHeight < 0) {
        return Fail(error, "the bitmap's header is damaged or unsupported");
      }
      run_length = true;
      h.biCompression = BI_RGB;
    }
    if (!gdi::ValidDibHeader(h)) return Fail(error, "the bitmap's header is damaged or unsupported");
    table_at = at + header_size;
    std::size_t table = TableBytes(h);
    // Bit-field masks sit after a 40-byte header; the larger headers hold them.
    if (h.biCompression == BI_BITFIELDS && header_size > sizeof h) table -= 3 * sizeof(DWORD);
    if (table_at + table > file.size()) return Fail(error, "the bitmap's colour table is cut short");
    std::size_t masks = table - static_cast<std::size_t>(DibColorCount(h)) * sizeof(RGBQUAD);
    for (int i = 0; i < DibColorCount(h); ++i) {
      colors.push_back(ReadAt<RGBQUAD>(file, table_at + masks + sizeof(RGBQUAD) * i));
    }
  }
  // Masks of 32-bit files are taken to be the usual ones.
  h.biCompression = BI_RGB;
  h.biClrUsed = static_cast<DWORD>(colors.size());
  if (offset > file.size()) return Fail(error, "the bitmap's pixels are cut short");
  const BYTE* pixels = file.data() + offset;
  const std::size_t stored = file.size() - offset;
  if (!run_length && stored < ImageBytes(h)) return Fail(error, "the bitmap's pixels are cut short");
  if (run_length && !RunsCanReach(stored, h)) {
    return Fail(error, "the bitmap declares more pixels than its compressed pixels can reach");
  }
  // The pixels go straight into the block the caller keeps: a run-length file
  // of a few bytes can declare the largest picture the limit allows, and is
  // then expanded once.
  PackedDib result;
  if (!result.Allocate(h)) return Fail(error, "not enough memory for the bitmap");
  if (!colors.empty()) std::memcpy(result.Colors(), colors.data(), colors.size() * sizeof(RGBQUAD));
  if (!run_length) {
    std::memcpy(result.Bits(), pixels, result.BitsSize());
  } else if (!DecodeRunLength(pixels, stored, h.biWidth, h.biHeight, h.biBitCount, result.Bits())) {
    return Fail(error, "the bitmap's compressed pixels are damaged");
  }
  *dib = std::move(result);
  return true;
}

bool ReadBmpFile(const std::string& path, PackedDib* dib, std::string* error) {
  std::FILE* in = OpenFile(path, "rb");
  if (in == nullptr) return Fail(error, "cannot open \"" + path + "\"");
  std::vector<BYTE> file;
  bool read = std::fseek(in, 0, SEEK_END) == 0;
  const long size = read ? std::ftell(in) : -1;
  if (size < 0 || static_cast<unsigned long>(size) > kMaxFileSize) {
    std::fclose(in);
    return Fail(error, "\"" + path + "\" is too large for a bitmap");
  }
  file.resize(static_cast<std::size_t>(size));
  read = std::fseek(in, 0, SEEK_SET) == 0 && std::fread(file.data(), 1, file.size(), in) == file.size();
  std::fclose(in);
  if (!read) return Fail(error, "cannot read \"" + path + "\"");
  std::string why;
  if (!ParseBmp(file, dib, &why)) return Fail(error, "\"" + path + "\": " + why);
  return true;
}

bool WriteBmpFile(const std::string& path, const BITMAPINFO* info, const void* bits,
                  std::string* error) {
  PackedDib dib;
  if (!dib.Assign(info, bits)) return Fail(error, "nothing to write: the bitmap is not valid");
  const BITMAPINFOHEADER& h = dib.Info()->bmiHeader;
  std::size_t head = sizeof(BITMAPINFOHEADER) + TableBytes(h);
  BITMAPFILEHEADER file;
  file.bfOffBits = static_cast<DWORD>(sizeof file + head);
  file.bfSize = static_cast<DWORD>(file.bfOffBits + dib.BitsSize());
  const bool written = WriteFileReplacing(path, [&](std::FILE* out) {
    return std::fwrite(&file, sizeof file, 1, out) == 1 &&
           std::fwrite(dib.Info(), head, 1, out) == 1 &&
           std::fwrite(dib.Bits(), dib.BitsSize(), 1, out) == 1;
  });
  return written || Fail(error, "cannot write \"" + path + "\"");
}
