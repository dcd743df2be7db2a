#pragma once
// Numbers in the glass tables.

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

// The whole text as a finite number; false when any of it is not.
inline bool ParseNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Whether a value can be kept in a record's single-precision field.
inline bool FitsFloat(double value) {
  return std::isfinite(value) &&
         std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}
