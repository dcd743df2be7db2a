#pragma once
// A small encoder of the LZ ("SZDD") format, so tests can make compressed
// files of any content: greedy matching against the same blank-filled
// 4096-byte window the reader keeps, overlapping copies included.

#include <array>
#include <cstdint>
#include <string>

inline std::string LzCompress(const std::string& input, std::size_t longestDistance = 1024) {
  constexpr std::size_t kWindow = 4096, kMinMatch = 3, kMaxMatch = 18;
  std::array<char, kWindow> window;
  window.fill(' ');
  std::size_t pos = kWindow - 16;
  std::string out("SZDD\x88\xF0\x27\x33", 8);
  out += 'A';
  out += '\0';
  for (int shift = 0; shift < 32; shift += 8)
    out += static_cast<char>(input.size() >> shift & 0xFF);

  std::size_t i = 0;
  while (i < input.size()) {
    const std::size_t flagAt = out.size();
    out += '\0';
    std::uint8_t flags = 0;
    for (int bit = 0; bit < 8 && i < input.size(); ++bit) {
      std::size_t bestLength = 0, bestOffset = 0;
      for (std::size_t d = 1; d <= longestDistance; ++d) {
        const std::size_t offset = (pos + kWindow - d) % kWindow;
        std::size_t n = 0;
        while (n < kMaxMatch && i + n < input.size()) {
          // Past d bytes the copy reads what it has itself just written.
          const char source = n < d ? window[(offset + n) % kWindow] : input[i + n - d];
          if (source != input[i + n]) break;
          ++n;
        }
        if (n > bestLength) {
          bestLength = n;
          bestOffset = offset;
        }
      }
      std::size_t length = 1;
      if (bestLength >= kMinMatch) {
        out += static_cast<char>(bestOffset & 0xFF);
        out += static_cast<char>(((bestOffset >> 4) & 0xF0) | (bestLength - kMinMatch));
        length = bestLength;
      } else {
        flags |= static_cast<std::uint8_t>(1u << bit);
        out += input[i];
      }
      for (std::size_t k = 0; k < length; ++k) {
        window[pos] = input[i + k];
        pos = (pos + 1) % kWindow;
      }
      i += length;
    }
    out[flagAt] = static_cast<char>(flags);
  }
  return out;
}
