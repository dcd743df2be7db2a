#pragma once
// Numbers of the properties pages as their cells and fields show them: in the
// page's own format when that gives the stored value back exactly, otherwise
// in the shortest text that does, so that a value the user did not touch
// makes the round trip through its text unchanged.

#include <string>

// format is a printf format of one double ("%15.4f"); the text has no
// leading or trailing blanks.
std::string CellNumberText(const char* format, double value);
// The same for a value the page computes from stored ones of magnitude up to
// scale (a gap between two vertices): where the format loses digits, the
// shortest text within the computation's error, a few units in the last
// place of scale, so that a typed gap shows again as typed even where it is
// small beside the positions it came from (10.9997 - 10 is 0.9997000000000007).
std::string DerivedNumberText(const char* format, double value, double scale);

// The text without blanks at either end.
std::string TrimmedText(const std::string& text);

// A cell's text as a number: an empty text is 0; otherwise the whole text
// (blanks aside) must be one number. false, with *value untouched, when the
// text is not a number.
bool ReadCellNumber(const std::string& text, double* value);
