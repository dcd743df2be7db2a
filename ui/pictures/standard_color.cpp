#include "ui/pictures/standard_color.h"

namespace {

// The dark colours are 127, not 128: pictures and files made with these
// numbers keep their exact colours.
constexpr COLORREF kStandardColors[kStandardColorCount] = {
    RGB(0, 0, 0),       RGB(0, 0, 127),     RGB(0, 127, 0),     RGB(0, 127, 127),
    RGB(127, 0, 0),     RGB(127, 0, 127),   RGB(127, 127, 0),   RGB(192, 192, 192),
    RGB(127, 127, 127), RGB(0, 0, 255),     RGB(0, 255, 0),     RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(255, 255, 255),
};

}  // namespace

COLORREF StandardColor(int n) {
  if (n < 0) n = 0;
  if (n >= kStandardColorCount) n = kStandardColorCount - 1;
  return kStandardColors[n];
}
