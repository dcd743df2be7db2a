#pragma once
// The program's two character sets and their case: text in memory and in
// files is "ANSI" (Windows-1252); glass catalogs keep their names in the OEM
// set (code page 437). Letters outside ASCII change case within 1252 (Ä and
// ä, Š and š, Ÿ and ÿ); characters without a counterpart in the other set
// become their nearest look (an accented letter its base letter, a box line
// "-", "|" or "+"), else "?". ASCII is never changed.

#include <string>
#include <string_view>

#include "platform/win/types.h"

// One character's case, as the text forms below change each.
char AnsiLower(char c);
char AnsiUpper(char c);

// In place; the text is returned. A null text is returned as it is.
char* CharLowerA(char* text);
char* CharUpperA(char* text);

// From source to destination, which may be the same buffer and must hold
// as many characters as source; FALSE when either is null.
BOOL OemToCharA(const char* source, char* destination);
BOOL CharToOemA(const char* source, char* destination);

// ANSI text as UTF-8 and back, for the world outside the program (other
// programs' clipboards, window titles). Characters ANSI lacks and bytes that
// are no UTF-8 become "?".
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);
