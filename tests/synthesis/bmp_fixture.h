#pragma once
// 24-bit BMP pictures written by the tests themselves.

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

struct Rgb {
  unsigned char r, g, b;
};

// A 24-bit BMP, rows padded to four bytes, stored bottom-up unless topDown
// (a negative height).
inline void WriteBmp(const std::string& name, int w, int h, const std::function<Rgb(int x, int y)>& pixel,
                     bool topDown = false) {
  const int stride = (3 * w + 3) / 4 * 4;
  const std::uint32_t size = 54 + static_cast<std::uint32_t>(stride * h);
  std::vector<unsigned char> bytes(size, 0);
  auto u16 = [&](int at, unsigned v) { bytes[at] = v & 0xFF, bytes[at + 1] = (v >> 8) & 0xFF; };
  auto u32 = [&](int at, std::uint32_t v) { u16(at, v & 0xFFFF), u16(at + 2, v >> 16); };
  bytes[0] = 'B', bytes[1] = 'M';
  u32(2, size);
  u32(10, 54);
  u32(14, 40);
  u32(18, static_cast<std::uint32_t>(w));
  u32(22, static_cast<std::uint32_t>(topDown ? -h : h));
  u16(26, 1);
  u16(28, 24);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb p = pixel(x, y);
      unsigned char* at = bytes.data() + 54 + (topDown ? y : h - 1 - y) * stride + 3 * x;
      at[0] = p.b, at[1] = p.g, at[2] = p.r;
    }
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), size);
}

