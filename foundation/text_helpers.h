#pragma once
// Small helpers on terminated character texts and strings. An empty pattern
// occurs nowhere.

#include <string>

// The first occurrence of pattern in text, or null.
char* StrFind(const char* pattern, char* text);
// Removes the first occurrence (the rest moves left over it); returns text,
// or null when there was none.
char* StrRemove(const char* pattern, char* text);
// Removes every occurrence, searching again where each was removed; returns
// text when at least one was removed, else null.
char* StrRemoveAll(const char* pattern, char* text);

// The characters from first to last inclusive; empty when last < first or
// the range leaves the text.
std::string SubString(const std::string& text, int first, int last);
