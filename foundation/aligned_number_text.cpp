#include "foundation/aligned_number_text.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The widths DoubleToText keeps to, so that an aligned text is never wider.
constexpr int kMostWidth = 120;
constexpr int kTextBuffer = 128;

bool Blank(char c) { return c == ' ' || c == '\t'; }

int FieldWidth(int width) { return std::clamp(width, 0, kMostWidth); }

}  // namespace

void AlignText(char* text, int width, int length, int alignment) {
  width = FieldWidth(width);
  const char* first = text;
  std::size_t n = 0;
  if (length == -1) {
    while (Blank(*first)) ++first;
    n = std::strlen(first);
    while (n > 0 && Blank(first[n - 1])) --n;
  } else {
    n = strnlen(text, static_cast<std::size_t>(std::max(length, 0)));
  }
  const std::string kept(first, n);
  const int spare = width - static_cast<int>(n);
  const int offset = std::max(0, alignment == kAlignLeft ? 0 : alignment == kAlignCentre ? spare / 2 : spare);
  std::string field(static_cast<std::size_t>(width), ' ');
  const std::size_t shown = std::min(kept.size(), field.size() - static_cast<std::size_t>(offset));
  field.replace(static_cast<std::size_t>(offset), shown, kept, 0, shown);
  std::memcpy(text, field.c_str(), field.size() + 1);
}

char* DoubleToTextAlignedBuffer(double x, char* out, int width, int decimals, double small,
                                int alignment) {
  char text[kTextBuffer];
  int length = 0;
  FormatNumberFit(x, text, FieldWidth(width), decimals, &length, small);
  AlignText(text, width, length, alignment);
  std::memcpy(out, text, static_cast<std::size_t>(FieldWidth(width)) + 1);
  return out;
}

char* IntToTextAlignedBuffer(int v, char* out, int width, int alignment) {
  char text[kTextBuffer];
  int length = 0;
  IntToTextBuffer(v, text, kTextBuffer - 1, &length);
  AlignText(text, width, length, alignment);
  std::memcpy(out, text, static_cast<std::size_t>(FieldWidth(width)) + 1);
  return out;
}

TNumberText DoubleToTextAligned(double x, int width, int decimals, double small, int alignment) {
  char text[kTextBuffer];
  return TNumberText(DoubleToTextAlignedBuffer(x, text, width, decimals, small, alignment));
}

TNumberText IntToTextAligned(int v, int width, int alignment) {
  char text[kTextBuffer];
  return TNumberText(IntToTextAlignedBuffer(v, text, width, alignment));
}
