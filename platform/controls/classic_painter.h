#pragma once
// The classic grey 3-D look of every control, menu and common dialog: bevels,
// button faces, sunken fields, check boxes, radio dots, arrows, focus rings
// and greyed text, all in the system colours. Nothing else in the controls
// decides how an edge looks.

#include "platform/win/system_colors.h"
#include "platform/win/types.h"

// A solid brush of a system colour, made once and kept.
HBRUSH ClassicBrush(int colorIndex);
void FillSolid(HDC dc, const RECT& rect, COLORREF color);

enum class ClassicEdge {
  Raised,        // one pixel: light top-left, shadow bottom-right
  Sunken,        // one pixel: shadow top-left, light bottom-right
  RaisedButton,  // two pixels: white and black outside, face and grey inside
  SunkenButton,  // a pressed push button: black and grey top-left
  SunkenField,   // edit fields and lists: grey and black top-left, white outside
  Etched,        // group boxes: a grooved line
};
// Draws the edge on the rectangle's border and returns the inside.
RECT DrawClassicEdge(HDC dc, const RECT& rect, ClassicEdge edge);

// A push button's face, frame and bevel; the default button gets a black
// frame round it. Returns the area for the text.
RECT DrawPushButton(HDC dc, const RECT& rect, bool pressed, bool isDefault);

constexpr int kCheckBoxSize = 13;  // pixels, check boxes and radio buttons
// state: 0 unchecked, 1 checked, 2 indeterminate.
void DrawCheckBox(HDC dc, int x, int y, int state, bool pressed, bool enabled);
void DrawRadioButton(HDC dc, int x, int y, bool checked, bool pressed, bool enabled);
// The check mark of menus: black (or the colour given) tick in the box.
void DrawCheckMark(HDC dc, const RECT& box, COLORREF color);

enum class ArrowDirection { Up, Down, Left, Right };
void DrawArrow(HDC dc, const RECT& rect, ArrowDirection direction, bool enabled);
// A scroll-bar or drop-down button: raised (or flat when pressed) with an arrow.
void DrawArrowButton(HDC dc, const RECT& rect, ArrowDirection direction, bool pressed, bool enabled);

// The dotted rectangle of the keyboard focus, drawn by inverting.
void DrawFocusRing(HDC dc, const RECT& rect);

// Text of a control; greyed text is embossed (white under grey). format is
// DrawText's; the DC's font is used and its text colour when enabled.
void DrawControlText(HDC dc, const char* text, RECT rect, UINT format, bool enabled);
