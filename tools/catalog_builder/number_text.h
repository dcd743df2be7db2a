#pragma once
// Numbers in the glass tables.

#include <charconv>
#include <string>

// The whole text as a number; false when any of it is not.
inline bool ParseNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}
