#include "properties/signed_number_list.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// A separator: any character below '-' or above '9', and '/'. Signs, points
// and digits start the next number instead.
bool IsSeparator(char c) { return c < '-' || c > '9' || c == '/'; }

const char* SkipBlanks(const char* p) {
  while (*p == ' ') ++p;
  return p;
}

}  // namespace

int ParseSignedNumberList(const char* text, double* values, int capacity) {
  if (!text || !values) return 0;
  int count = 0;
  const char* end = text;
  while (*end != '\0' && count < capacity) {
    const char* read = SkipBlanks(end);
    if (*read == '\0') break;
    double sign = 1.0;
    if (*read == '-') {
      sign = -1.0;
      read = SkipBlanks(read + 1);
    }
    char* converted = nullptr;
    double value = std::strtod(read, &converted);
    end = converted;
    if (end == read) {
      value = 0.0;
      // A lone point or sign reads as no number and is no separator either:
      // it is taken as this zero's character, so the next step starts after it.
      if (*end != '\0' && !IsSeparator(*end)) ++end;
    }
    values[count++] = sign * value;
    end = SkipBlanks(end);
    if (*end != '\0' && IsSeparator(*end)) ++end;
  }
  return count;
}

std::string FirstNonNumber(const char* text) {
  if (!text) return {};
  const char* const separators = " \t,;/";
  const char* p = text;
  while (*p != '\0') {
    p += std::strspn(p, separators);
    if (*p == '\0') break;
    const std::size_t length = std::strcspn(p, separators);
    const std::string entry(p, length);
    p += length;
    // A minus apart from its number: the number follows after blanks.
    const char next = *(p + std::strspn(p, " \t"));
    if (entry == "-" && next != '\0' && std::strchr(",;/", next) == nullptr) continue;
    char* end = nullptr;
    const double value = std::strtod(entry.c_str(), &end);
    if (end == entry.c_str() || *end != '\0' || !std::isfinite(value)) return entry;
  }
  return {};
}
