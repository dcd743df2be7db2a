#include "ui/tables/cell_values.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "foundation/string_class.h"

// The formats are the bound records' own, given with the arrays.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

namespace {

template <class T>
std::string Formatted(const char* format, T value) {
  char buffer[kCellTextLimit + 1];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

template <class T>
void Number(T value, const char* format, std::string& text, int showZero) {
  if (!showZero && value == 0) {
    text.clear();
    return;
  }
  text = Formatted(format, value);
}

// Truncation toward zero into 32 bits; beyond that range (and not a number)
// saturates rather than being undefined.
std::int32_t TruncatedInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

template <class T>
const T& Element(const void* address, int k) {
  return static_cast<const T*>(address)[k];
}

template <class T>
T& Element(void* address, int k) {
  return static_cast<T*>(address)[k];
}

}  // namespace

void FormatCellValue(unsigned char value, const char* format, std::string& text, int showZero) {
  Number(static_cast<unsigned>(value), format, text, showZero);
}
void FormatCellValue(short value, const char* format, std::string& text, int showZero) {
  Number(static_cast<int>(value), format, text, showZero);
}
void FormatCellValue(int value, const char* format, std::string& text, int showZero) {
  Number(value, format, text, showZero);
}
void FormatCellValue(float value, const char* format, std::string& text, int showZero) {
  Number(static_cast<double>(value), format, text, showZero);
}
void FormatCellValue(double value, const char* format, std::string& text, int showZero) {
  Number(value, format, text, showZero);
}

std::string StripBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string ElementText(const void* address, int type, int k, const char* format, int showZeros) {
  std::string text;
  switch (type) {
    case kElementChar: FormatCellValue(Element<unsigned char>(address, k), format, text, showZeros); break;
    case kElementShort: FormatCellValue(Element<short>(address, k), format, text, showZeros); break;
    case kElementInt:
    case kElementLong: FormatCellValue(Element<std::int32_t>(address, k), format, text, showZeros); break;
    case kElementFloat: FormatCellValue(Element<float>(address, k), format, text, showZeros); break;
    case kElementDouble: FormatCellValue(Element<double>(address, k), format, text, showZeros); break;
    case kElementText: text = Formatted(format, Element<const char*>(address, k)); break;
    case kElementString: text = Formatted(format, Element<STRING>(address, k).c_str()); break;
    default: break;
  }
  return StripBlanks(text);
}

int StoreElementText(const std::string& text, void* address, int type, int k) {
  const double v = std::atof(text.c_str());
  switch (type) {
    case kElementChar: Element<std::uint8_t>(address, k) = static_cast<std::uint8_t>(TruncatedInt(v)); return 1;
    case kElementShort: Element<std::int16_t>(address, k) = static_cast<std::int16_t>(TruncatedInt(v)); return 1;
    case kElementInt:
    case kElementLong: Element<std::int32_t>(address, k) = TruncatedInt(v); return 1;
    case kElementFloat: Element<float>(address, k) = static_cast<float>(v); return 1;
    case kElementDouble: Element<double>(address, k) = v; return 1;
    case kElementText: {
      char* buffer = Element<char*>(address, k);
      const std::size_t n = std::min(text.size(), kCellTextLimit);
      std::memcpy(buffer, text.data(), n);
      buffer[n] = '\0';
      return 1;
    }
    case kElementString: Element<STRING>(address, k) = text; return 1;
    default: return 0;
  }
}

int FormatWidth(const char* format) {
  const char* percent = std::strchr(format, '%');
  if (!percent) return 0;
  return std::abs(static_cast<int>(std::atof(percent + 1)));
}
