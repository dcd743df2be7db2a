#pragma once
// How bound program arrays meet table cells. An element type code says what
// one element is:
//   1 8-bit char (shown unsigned)  2 16-bit short  4 32-bit int  8 32-bit long
//   16 float  32 double  64 char* (a buffer per element)  128 STRING
// Numbers read back from cell text by atof (longest numeric prefix, 0 when
// there is none), truncated toward zero for the integer types.

#include <string>

constexpr int kElementChar = 1;
constexpr int kElementShort = 2;
constexpr int kElementInt = 4;
constexpr int kElementLong = 8;
constexpr int kElementFloat = 16;
constexpr int kElementDouble = 32;
constexpr int kElementText = 64;
constexpr int kElementString = 128;

// A cell's text, formatted or typed, holds at most this many characters.
constexpr std::size_t kCellTextLimit = 255;

// The value through its format, or an empty text for a zero when showZero
// is 0. A char shows its unsigned value, a short its sign-extended one, a
// float its value as a double.
void FormatCellValue(unsigned char value, const char* format, std::string& text, int showZero);
void FormatCellValue(short value, const char* format, std::string& text, int showZero);
void FormatCellValue(int value, const char* format, std::string& text, int showZero);
void FormatCellValue(float value, const char* format, std::string& text, int showZero);
void FormatCellValue(double value, const char* format, std::string& text, int showZero);

// The text of element k of the array at address, stripped of leading and
// trailing blanks; an empty text for a numeric zero when showZeros is 0, and
// for an unknown type code.
std::string ElementText(const void* address, int type, int k, const char* format, int showZeros);

// Stores the text into element k; returns 0 (nothing written) for an unknown
// type code. Text elements take the text with its terminator: their buffers
// hold kCellTextLimit + 1 characters.
int StoreElementText(const std::string& text, void* address, int type, int k);

// The width a format asks for, in characters: the number after its first '%'
// ("%-4d" gives 4, "%7.2g" gives 7), 0 without one.
int FormatWidth(const char* format);

// Strips leading and trailing blanks.
std::string StripBlanks(const std::string& text);
