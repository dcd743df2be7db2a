#pragma once
// Bytes from base64 text, for damaged inputs quoted whole in a test.

#include <string>
#include <vector>

inline std::vector<unsigned char> DecodeBase64(const std::string& text) {
  static const std::string kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<unsigned char> bytes;
  unsigned bits = 0;
  int count = 0;
  for (char c : text) {
    const std::size_t value = kDigits.find(c);
    if (value == std::string::npos) continue;  // padding and line breaks
    bits = bits << 6 | static_cast<unsigned>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<unsigned char>(bits >> count & 0xFF));
    }
  }
  return bytes;
}
