#pragma once
// Fixed-width tables of report texts: BuildRuleLine makes the empty line of
// a table row (blank fill and separator) or a ruled line, and PadTextToColumn
// lays a cell text over such a line, centred in its column.

#include <cstddef>
#include <string>

// Writes the text's characters (no terminator) into line from index p, where
// p = (left + right) / 2 + 0.5 - length / 2 + 1 in integer halves when
// right > 0, else p = left. Characters that would fall outside the line's
// size are left out; the rest of the line is untouched.
void PadTextToColumn(char* line, std::size_t size, const char* text, int left, int right);

// separator, fill x firstWidth, separator, then columnCount times
// (fill x columnWidth, separator), a line feed. The line is written into
// buffer (which must hold RuleLineLength + 1 characters) and returned.
std::string& BuildRuleLine(std::string& out, char* buffer, int firstWidth, int columnWidth,
                           int columnCount, char fill, char separator);
// The characters of such a line, line feed included.
std::size_t RuleLineLength(int firstWidth, int columnWidth, int columnCount);
