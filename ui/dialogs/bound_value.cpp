#include "ui/dialogs/bound_value.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

// The formats are the bindings' own, given by the dialogs with the variables.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

namespace {

// Numbers are formatted into this much room, as the static-text helpers do.
constexpr std::size_t kNumberBuffer = 520;
// A field gives at most this many characters of its text.
constexpr std::size_t kFieldTextLimit = 254;

template <class T>
std::string Formatted(const char* format, T value) {
  char buffer[kNumberBuffer];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Truncation toward zero into 32 bits; values beyond that range (and not a
// number) saturate instead of being undefined.
std::int32_t TruncatedInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

bool Known(char type) { return std::strchr("Sbdfils", type) != nullptr && type != '\0'; }

std::size_t Width(char type) {
  switch (type) {
    case 'b': return 1;
    case 's': return 2;
    case 'i':
    case 'l':
    case 'f': return 4;
    default: return 8;
  }
}

// The dialogs' formats were written where a long has 32 bits, so a 'l'
// binding may say "%ld"; here that conversion takes a 64-bit long.
bool HasLongModifier(const char* format) {
  const char* p = std::strchr(format, '%');
  if (!p) return false;
  for (++p; *p && !std::isalpha(static_cast<unsigned char>(*p)); ++p) {
  }
  return *p == 'l';
}

// A format's conversion may store more than the variable holds ("%x" into an
// 8-bit value, "%lx" into 32 bits, a string longer than its array), so it
// scans into scratch room that starts with the variable's bytes (a failed
// scan keeps the old value) and only the variable's width is copied back.
void ScanWithFormat(const std::string& text, void* address, char type, const char* format,
                    int textLength) {
  static_assert(std::endian::native == std::endian::little,
                "a narrower variable is the low bytes of the scratch value");
  if (type == 'S') {
    const std::size_t room = static_cast<std::size_t>(textLength > 0 ? textLength : kDefaultTextLength);
    std::vector<char> scratch(std::max(text.size() + 1, room) + sizeof(std::uint64_t), '\0');
    std::memcpy(scratch.data(), address, room);
    scratch[room - 1] = '\0';
    std::sscanf(text.c_str(), format, scratch.data());
    std::memcpy(address, scratch.data(), room - 1);
    static_cast<char*>(address)[room - 1] = '\0';
    return;
  }
  unsigned char scratch[16] = {};
  std::memcpy(scratch, address, Width(type));
  std::sscanf(text.c_str(), format, scratch);
  std::memcpy(address, scratch, Width(type));
}

}  // namespace

int FormatBoundValue(const void* address, char type, const char* format, int textLength,
                     std::string* text) {
  if (!Known(type)) return 0;
  switch (type) {
    case 'S': {
      // The formatted text is kept inside the field's length.
      std::vector<char> buffer(static_cast<std::size_t>(textLength > 0 ? textLength : kDefaultTextLength));
      std::snprintf(buffer.data(), buffer.size(), format, static_cast<const char*>(address));
      *text = buffer.data();
      return 1;
    }
    case 'b': *text = Formatted(format, static_cast<unsigned>(*static_cast<const std::uint8_t*>(address))); return 1;
    case 'd': *text = Formatted(format, *static_cast<const double*>(address)); return 1;
    case 'f': *text = Formatted(format, static_cast<double>(*static_cast<const float*>(address))); return 1;
    case 'i': *text = Formatted(format, *static_cast<const std::int32_t*>(address)); return 1;
    case 'l': {
      const std::int32_t value = *static_cast<const std::int32_t*>(address);
      *text = HasLongModifier(format) ? Formatted(format, static_cast<long>(value)) : Formatted(format, value);
      return 1;
    }
    case 's': *text = Formatted(format, static_cast<int>(*static_cast<const std::int16_t*>(address))); return 1;
  }
  return 0;
}

int ParseBoundValue(const std::string& fieldText, void* address, char type, const char* format,
                    int textLength) {
  if (!Known(type)) return 0;
  const std::string text = fieldText.substr(0, kFieldTextLimit);
  if (!text.empty() && (std::strchr(format, 'x') || std::strchr(format, 'X'))) {
    ScanWithFormat(text, address, type, format, textLength);
    return 1;
  }
  const double value = std::atof(text.c_str());
  switch (type) {
    case 'S': {
      // Never beyond the variable, which holds the field's length.
      const std::size_t room = static_cast<std::size_t>(textLength > 0 ? textLength : kDefaultTextLength);
      const std::size_t n = std::min(text.size(), room - 1);
      std::memcpy(address, text.data(), n);
      static_cast<char*>(address)[n] = '\0';
      return 1;
    }
    case 'd': *static_cast<double*>(address) = value; return 1;
    case 'f': *static_cast<float*>(address) = static_cast<float>(value); return 1;
    case 'b': *static_cast<std::uint8_t*>(address) = static_cast<std::uint8_t>(TruncatedInt(value)); return 1;
    case 'i':
    case 'l': *static_cast<std::int32_t*>(address) = TruncatedInt(value); return 1;
    case 's': *static_cast<std::int16_t*>(address) = static_cast<std::int16_t>(TruncatedInt(value)); return 1;
  }
  return 0;
}
