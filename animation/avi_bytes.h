#pragma once
// Little-endian bytes of the RIFF pieces a movie writer assembles.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace avi {

struct Bytes {
  std::vector<std::uint8_t> b;
  void U8(std::uint8_t v) { b.push_back(v); }
  void U16(std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
  }
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
  }
  void U64(std::uint64_t v) {
    U32(static_cast<std::uint32_t>(v));
    U32(static_cast<std::uint32_t>(v >> 32));
  }
  void Zeros(std::size_t n) { b.insert(b.end(), n, 0); }
  void Raw(const void* p, std::size_t n) {
    const auto* c = static_cast<const std::uint8_t*>(p);
    b.insert(b.end(), c, c + n);
  }
};

}  // namespace avi
