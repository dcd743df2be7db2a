#pragma once
// The text of an edit control as it is laid out and walked: its lines, which
// "\r\n" (or a lone "\n") separates, and the caret's steps by character and
// by word.

#include <cstddef>
#include <string>
#include <vector>

namespace edit_text {

struct Line {
  std::size_t start;
  std::size_t length;  // without the line break
};

std::vector<Line> Lines(const std::string& text);
// The line a position is on.
int LineOf(const std::vector<Line>& lines, std::size_t pos);

bool IsWordChar(char c);
// The start of the word before, or of the next word after, a position.
std::size_t WordLeft(const std::string& t, std::size_t p);
std::size_t WordRight(const std::string& t, std::size_t p);
// One step left or right; a line break counts as one step.
std::size_t StepLeft(const std::string& t, std::size_t p);
std::size_t StepRight(const std::string& t, std::size_t p);

}  // namespace edit_text
