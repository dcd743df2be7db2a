#include "platform/controls/edit_text.h"

#include <cctype>

namespace edit_text {

std::vector<Line> Lines(const std::string& text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      const std::size_t end = i > start && text[i - 1] == '\r' ? i - 1 : i;
      lines.push_back({start, end - start});
      start = i + 1;
    }
  }
  lines.push_back({start, text.size() - start});
  return lines;
}

int LineOf(const std::vector<Line>& lines, std::size_t pos) {
  for (std::size_t i = lines.size(); i-- > 0;)
    if (pos >= lines[i].start) return static_cast<int>(i);
  return 0;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::size_t WordLeft(const std::string& t, std::size_t p) {
  while (p > 0 && !IsWordChar(t[p - 1])) --p;
  while (p > 0 && IsWordChar(t[p - 1])) --p;
  return p;
}

std::size_t WordRight(const std::string& t, std::size_t p) {
  while (p < t.size() && IsWordChar(t[p])) ++p;
  while (p < t.size() && !IsWordChar(t[p])) ++p;
  return p;
}

std::size_t StepLeft(const std::string& t, std::size_t p) {
  if (p == 0) return 0;
  return p >= 2 && t[p - 1] == '\n' && t[p - 2] == '\r' ? p - 2 : p - 1;
}

std::size_t StepRight(const std::string& t, std::size_t p) {
  if (p >= t.size()) return t.size();
  return t[p] == '\r' && p + 1 < t.size() && t[p + 1] == '\n' ? p + 2 : p + 1;
}

}  // namespace edit_text
