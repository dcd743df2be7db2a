#pragma once
// Numbers for narrow fields (table cells, edit fields, read-outs): as many
// decimals as allowed and as fit, trailing zeros cut, no leading zero below 1
// (".05", "-.5"), negligible values as "0", magnitudes above 1e14 as
// "Infinity" (or "Inf" below 8 characters), and a compact exponent form for
// very small and very large values: the mantissa followed directly by the
// exponent's sign and digits, without a letter (1.5-7 is 1.5e-7, 1.2+7 is
// 12 million).
//
// The entry points that return text return it by value, so that any number of
// threads may format at once; widths are cut to 120 characters.

#include <string>
#include <utility>

// A number's text that owns its characters. It is a library string, and
// reads as const char* for the calls that take one: the pointer lives as long
// as the value, for a returned text to the end of the full expression.
class TNumberText : public std::string {
 public:
  explicit TNumberText(std::string text) : std::string(std::move(text)) {}
  operator const char*() const { return c_str(); }
};

// x in at most width characters with at most decimals decimals (fewer when
// they do not fit); magnitudes at or below small print "0".
TNumberText DoubleToText(double x, int width, int decimals, double small);
// The same for a float.
TNumberText FloatToText(float x, int width, int decimals, float small);
// The same into out, which holds width + 2 characters; the length goes to
// *length.
char* FormatNumberFit(double x, char* out, int width, int decimals, int* length, double small);
// One attempt with at most decimals decimals; may give one character more
// than width.
void FormatNumber(double x, char* out, int width, int decimals, int* length, double small);
// 10^n.
double PowerOfTen(int n);

TNumberText IntToText(int v);
// The decimal text into out (which holds maximum + 1 characters) when it has
// at most maximum characters; otherwise out is left alone and *length is 0.
char* IntToTextBuffer(int v, char* out, int maximum, int* length);

// The shortest decimal text that reads back as exactly x: what data files
// write, so that saving and reopening a file changes no value.
std::string RoundTripText(double x);
// The shortest decimal text within the rounding of a value computed from
// quantities of magnitude scale, such as the difference of two positions or
// a length taken back from another temperature: a few units in the last
// place of scale. A value typed as 4.75041 and held as the difference of two
// positions comes back as 4.75041, where its full digits would show the
// computation's noise (4.750410000000002). A scale of 0 gives RoundTripText.
std::string DerivedNumberText(double value, double scale);

// Reads decimal numbers, the usual exponent forms and the compact one.
double TextToDouble(const char* text);
// Leading white space, an optional sign and decimal digits.
long TextToLong(const char* text);
// The same as an int; values past its range give its nearest end.
int TextToInt(const char* text);
