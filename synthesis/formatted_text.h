#pragma once
// printf-style text of at most 511 characters, for the messages and file
// lines of image synthesis whose formats are the program's own literals.

#include <cstdio>
#include <string>

template <typename... Values>
std::string FormattedText(const char* format, Values... values) {
  char text[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(text, sizeof text, format, values...);
#pragma GCC diagnostic pop
  return text;
}
