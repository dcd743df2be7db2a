#include "platform/system/lz_expansion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/system/files.h"

namespace {

constexpr std::string_view kMagic("SZDD\x88\xF0\x27\x33", 8);
constexpr std::size_t kHeaderSize = 14;
constexpr char kModeA = 'A';
constexpr std::size_t kWindowSize = 4096;
constexpr std::size_t kWindowStart = kWindowSize - 16;
// A flag byte and eight references of 18 bytes each come from 17 input bytes,
// so no valid stream expands by more than this factor.
constexpr std::size_t kMostExpansion = 9;

}  // namespace

bool IsLzCompressed(std::string_view bytes) {
  return bytes.substr(0, kMagic.size()) == kMagic;
}

bool LzExpand(std::string_view compressed, std::string& expanded) {
  expanded.clear();
  if (compressed.size() < kHeaderSize || !IsLzCompressed(compressed) || compressed[8] != kModeA)
    return false;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(compressed[i]); };
  const std::uint32_t length = static_cast<std::uint32_t>(byte(10)) | byte(11) << 8 |
                               byte(12) << 16 | static_cast<std::uint32_t>(byte(13)) << 24;
  expanded.reserve(std::min<std::size_t>(length, kMostExpansion * compressed.size()));

  std::array<char, kWindowSize> window;
  window.fill(' ');
  std::size_t pos = kWindowStart;
  std::size_t in = kHeaderSize;
  const auto put = [&](char c) {
    expanded.push_back(c);
    window[pos] = c;
    pos = (pos + 1) % kWindowSize;
  };
  while (expanded.size() < length && in < compressed.size()) {
    const std::uint8_t flags = byte(in++);
    for (int bit = 0; bit < 8 && expanded.size() < length; ++bit) {
      if (flags & (1u << bit)) {
        if (in >= compressed.size()) return false;
        put(compressed[in++]);
      } else {
        if (in + 1 >= compressed.size()) return false;
        std::size_t offset = byte(in) | (byte(in + 1) & 0xF0u) << 4;
        const std::size_t count = (byte(in + 1) & 0x0Fu) + 3;
        in += 2;
        for (std::size_t k = 0; k < count && expanded.size() < length; ++k) {
          put(window[offset]);
          offset = (offset + 1) % kWindowSize;
        }
      }
    }
  }
  return expanded.size() == length;
}

bool ReadFileExpanded(const std::string& path, std::string& contents) {
  contents.clear();
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenFile(path, "rb"), std::fclose);
  if (!file) return false;
  std::string bytes;
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) bytes.append(block, got);
  if (std::ferror(file.get())) return false;
  if (!IsLzCompressed(bytes)) {
    contents = std::move(bytes);
    return true;
  }
  return LzExpand(bytes, contents);
}
