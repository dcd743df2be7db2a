#include "foundation/text_helpers.h"

#include <cstring>

char* StrFind(const char* pattern, char* text) {
  if (!pattern || !text || !*pattern || !*text) return nullptr;
  return std::strstr(text, pattern);
}

char* StrRemove(const char* pattern, char* text) {
  char* at = StrFind(pattern, text);
  if (!at) return nullptr;
  const std::size_t n = std::strlen(pattern);
  std::memmove(at, at + n, std::strlen(at + n) + 1);
  return text;
}

char* StrRemoveAll(const char* pattern, char* text) {
  char* at = StrFind(pattern, text);
  if (!at) return nullptr;
  const std::size_t n = std::strlen(pattern);
  while (at) {
    std::memmove(at, at + n, std::strlen(at + n) + 1);
    at = StrFind(pattern, at);
  }
  return text;
}

std::string SubString(const std::string& text, int first, int last) {
  if (first < 0 || last < first || static_cast<std::size_t>(first) >= text.size()) return {};
  return text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first) + 1);
}
