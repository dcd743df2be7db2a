#include "ui/text/report_columns.h"

#include <cmath>
#include <cstring>

void PadTextToColumn(char* line, std::size_t size, const char* text, int left, int right) {
  const int length = static_cast<int>(std::strlen(text));
  const int p = right > 0 ? static_cast<int>(std::trunc((left + right) / 2 + 0.5 - length / 2 + 1))
                          : left;
  for (int i = 0; i < length; ++i) {
    const long at = static_cast<long>(p) + i;
    if (at >= 0 && static_cast<std::size_t>(at) < size) line[at] = text[i];
  }
}

std::size_t RuleLineLength(int firstWidth, int columnWidth, int columnCount) {
  const auto first = static_cast<std::size_t>(firstWidth > 0 ? firstWidth : 0);
  const auto column = static_cast<std::size_t>(columnWidth > 0 ? columnWidth : 0);
  const auto count = static_cast<std::size_t>(columnCount > 0 ? columnCount : 0);
  return 3 + first + count * (column + 1);
}

std::string& BuildRuleLine(std::string& out, char* buffer, int firstWidth, int columnWidth,
                           int columnCount, char fill, char separator) {
  char* p = buffer;
  *p++ = separator;
  for (int i = 0; i < firstWidth; ++i) *p++ = fill;
  *p++ = separator;
  for (int c = 0; c < columnCount; ++c) {
    for (int i = 0; i < columnWidth; ++i) *p++ = fill;
    *p++ = separator;
  }
  *p++ = '\n';
  *p = '\0';
  out = buffer;
  return out;
}
