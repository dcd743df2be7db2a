#pragma once
// Laying out and drawing one line of text on a DC, shared by TextOut,
// ExtTextOut and DrawText. Everything here is in device pixels.

#include <string>
#include <vector>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/font_engine.h"

namespace gdi {

// The DC's font at the DC's scale.
FontInstance& DcFont(DeviceContext& dc);
// Width of the characters along the baseline.
int TextWidth(FontInstance& font, const std::u32string& text);

struct TextRun {
  std::u32string text;
  std::vector<int> advances;  // per character; empty: the font's own
  POINT reference;            // device point the alignment refers to
  UINT align = 0;             // TA_* horizontal and vertical parts
  bool opaque = false;        // fill the character cells with the background colour
  int underline_index = -1;   // one character to underline (a DrawText prefix)
};

// Draws the run; returns its width along the baseline.
int DrawTextRun(DeviceContext& dc, FontInstance& font, const TextRun& run);
// Logical lengths from device ones, unsigned.
int DeviceToLogicalX(const DeviceContext& dc, int length);
int DeviceToLogicalY(const DeviceContext& dc, int length);

}  // namespace gdi
