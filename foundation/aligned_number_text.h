#pragma once
// Number texts padded with blanks to exactly the width of a field, for
// columns of figures that line up: left, centred or right in the field.

#include "foundation/number_formatting.h"

// Where a text goes in its field; any other value counts as right.
constexpr int kAlignLeft = 1;
constexpr int kAlignCentre = 2;
constexpr int kAlignRight = 3;

// Replaces text by exactly width blanks holding the text's first length
// characters (the text without its leading and trailing blanks when length
// is -1), at the left, centred (odd spare blanks to the right) or at the
// right; a text longer than the field keeps only its first width characters.
// text holds at least width + 1 characters. Widths are cut as DoubleToText
// cuts them.
void AlignText(char* text, int width, int length, int alignment);

// DoubleToText and IntToText, aligned in width characters.
TNumberText DoubleToTextAligned(double x, int width, int decimals, double small, int alignment);
TNumberText IntToTextAligned(int v, int width, int alignment);
// The same into out, which holds width + 1 characters.
char* DoubleToTextAlignedBuffer(double x, char* out, int width, int decimals, double small,
                                int alignment);
char* IntToTextAlignedBuffer(int v, char* out, int width, int alignment);
