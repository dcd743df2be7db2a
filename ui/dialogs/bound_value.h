#pragma once
// How a bound edit field shows and reads its variable. A binding is the
// variable's address, a type letter and a printf format:
//   'S' character array   'b' unsigned 8 bits   'd' double   'f' float
//   'i' 32-bit int        'l' 32-bit long       's' 16-bit short
// Letters are case-sensitive; any other letter makes a transfer fail (0).
// Reading never reports bad text: it stores what the longest numeric prefix
// gives (0 without one), truncated toward zero for integers.

#include <string>

// Characters a string binding's variable holds, terminator included, unless
// the group says otherwise.
constexpr int kDefaultTextLength = 256;

// The variable at address formatted for its field; 0 for an unknown letter.
int FormatBoundValue(const void* address, char type, const char* format, int textLength,
                     std::string* text);

// The field's text stored into the variable at address; 0 for an unknown
// letter. A format with 'x' or 'X' reads non-empty text with that format.
int ParseBoundValue(const std::string& text, void* address, char type, const char* format,
                    int textLength);
