#pragma once
// Numbers of the properties pages as their cells and fields show them.

#include <string>

// A grid cell's text: the value in the digits of the column's printf format
// of one double ("%15.4f"), without leading or trailing blanks. A page keeps
// the value behind each text, so a cell nobody touched keeps its value
// however few digits it shows.
std::string CellNumberText(const char* format, double value);
// An edit field's text: in the field's own format when that gives the value
// back exactly, otherwise in the shortest text that does, so that a value
// the user did not touch makes the round trip through its text unchanged.
std::string FieldNumberText(const char* format, double value);

// The text without blanks at either end.
std::string TrimmedText(const std::string& text);

// A cell's text as a number: an empty text is 0; otherwise the whole text
// (blanks aside) must be one number. false, with *value untouched, when the
// text is not a number.
bool ReadCellNumber(const std::string& text, double* value);
