#include "properties/cell_number_text.h"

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
  return TrimmedText(text);
}

std::string FieldNumberText(const char* format, double value) {
  const std::string shown = CellNumberText(format, value);
  double back = 0.0;
  if (ReadCellNumber(shown, &back) && back == value) return shown;
  return RoundTripText(value);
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
