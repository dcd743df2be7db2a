#include "properties/cell_number_text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/number_formatting.h"

// The page formats are the program's own fixed texts.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

std::string TrimmedText(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string CellNumberText(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  const std::string shown = TrimmedText(text);
  double back = 0.0;
  if (ReadCellNumber(shown, &back) && back == value) return shown;
  return RoundTripText(value);
}

std::string DerivedNumberText(const char* format, double value, double scale) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  const std::string shown = TrimmedText(text);
  double back = 0.0;
  if (ReadCellNumber(shown, &back) && back == value) return shown;
  // A difference and a length of such numbers carry a few rounding errors
  // of the larger operands.
  constexpr double kUnitsInTheLastPlace = 4.0;
  const double magnitude = std::max(std::fabs(scale), std::fabs(value));
  const double error = kUnitsInTheLastPlace * (std::nextafter(magnitude, INFINITY) - magnitude);
  for (int digits = 1; digits < 15; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::fabs(std::strtod(text, nullptr) - value) <= error) return text;
  }
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

bool ReadCellNumber(const std::string& text, double* value) {
  const std::string t = TrimmedText(text);
  if (t.empty()) {
    *value = 0.0;
    return true;
  }
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  *value = v;
  return true;
}
