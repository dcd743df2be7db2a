#pragma once
// The classic grey 3-D look, in one place: every bevel, button face, arrow,
// check box, caption button, scroll-bar part and greyed picture of window
// frames, controls, menus and gadgets is drawn here, through a DC, in the
// system colours (system_colors.h). Nothing else decides how an edge looks.

#include "platform/win/frame_layout.h"
#include "platform/win/system_colors.h"
#include "platform/win/types.h"

// Edges drawn on a rectangle's border. Each ring has one colour along the
// top and left and another along the bottom and right.
enum class Bevel {
  Raised,      // 2 px: white and black outside, light grey and dark grey inside
  Sunken,      // 2 px, a pressed button: black and white outside, dark grey and light grey inside
  Field,       // 2 px, the well of edits, lists, check boxes and client edges:
               // dark grey and white outside, black and light grey inside
  Etched,      // 2 px groove of group boxes: dark grey and white, then white and dark grey
  ThinRaised,  // 1 px: white and dark grey (tool palettes, status panes, menu borders)
  ThinSunken,  // 1 px: dark grey and white (separators, sunken statics, gauges)
  FramedRaised,  // 2 px: a black frame, then white and dark grey (buttons of 3-D menus)
  FramedSunken,  // 2 px: a black frame, then dark grey and white (such a button pressed)
};
// Pixels the bevel takes from each side.
int BevelWidth(Bevel bevel);
// Draws the bevel and returns the rectangle inside it.
RECT DrawBevel(HDC dc, const RECT& rect, Bevel bevel);

void FillSolid(HDC dc, const RECT& rect, COLORREF color);

// A horizontal groove across [left, right): a dark-grey row at y over a
// white row, both the whole length (unlike a thin sunken box, whose top row
// ends in white).
void DrawGroove(HDC dc, int left, int right, int y);

// One item's rows of a pop-up's thin raised frame: white down the left edge
// and, for the first item, along the top; dark grey down the right edge and,
// for the last item, along the bottom. Stacked items make one frame.
void DrawFrameRows(HDC dc, const RECT& rows, bool first, bool last);

// A table's title cell over box: a black frame line round it but for its
// top-right pixel, which belongs to the next cell's top line; inside that
// white along the top and left and dark grey along the bottom and right,
// the white taking the two corners it shares with the grey. Neighbouring
// cells overlap by their frame line.
void DrawTitleCell(HDC dc, const RECT& box);

// The outline of a folder's tab, open at the bottom: white up the left edge,
// round a cut corner and along the top; black round the other cut corner and
// down the right edge, which stops a row short of the left one. The left edge
// starts at bottom - 1 for the current tab, which so reaches over the frame
// line into its page, and a row higher for the others.
void DrawFolderTab(HDC dc, const RECT& tab, bool current);
// The frame round a folder's pages: white along the top and down the whole
// left edge, black down the whole right edge and along the bottom.
void DrawFolderFrame(HDC dc, const RECT& frame);

// The border of a bar that stands out of a frame: two white rows along its
// top and two dark-grey rows along its bottom.
void DrawBarBands(HDC dc, const RECT& bar);

// A tool palette's tiny caption: the active caption's colour, the system-menu
// box as a square at its left end, the title centred in the rest in the
// caption text colour and the DC's font.
void DrawToolCaption(HDC dc, const RECT& caption, const char* title);

// A push button's face, frame and bevel: raised, or pressed flat inside a
// dark-grey line; the default button gets a black frame round it. Returns
// the area for the text (moved a pixel down and right when pressed).
RECT DrawPushButton(HDC dc, const RECT& rect, bool pressed, bool isDefault);

constexpr int kCheckBoxSize = 13;  // pixels, check boxes and radio buttons
// state: 0 unchecked, 1 checked, 2 indeterminate.
void DrawCheckBox(HDC dc, int x, int y, int state, bool pressed, bool enabled);
void DrawRadioButton(HDC dc, int x, int y, bool checked, bool pressed, bool enabled);
// The check mark of menus: a tick in the colour given, centred in the box.
void DrawCheckMark(HDC dc, const RECT& box, COLORREF color);

enum class ArrowDirection { Up, Down, Left, Right };
// A solid arrow centred in the rectangle; greyed it is embossed.
void DrawArrow(HDC dc, const RECT& rect, ArrowDirection direction, bool enabled);
// A scroll-bar or drop-down button: raised, or flat when pressed, with an arrow.
void DrawArrowButton(HDC dc, const RECT& rect, ArrowDirection direction, bool pressed, bool enabled);

// A scroll bar, standard or control, from its parts: the track a
// checkerboard of white and the face, the arrow buttons, and the thumb
// when the bar is enabled. pressed is the arrow held down, if any.
enum class ScrollBarPart { None, LineUp, LineDown };
void DrawScrollBar(HDC dc, const ScrollBarLayout& parts, bool vertical, bool enabled, ScrollBarPart pressed);

// The buttons of a caption: a raised face with its glyph, embossed when the
// window doesn't offer it; held down, sunken with the glyph a pixel down and
// right. The system-menu box shows the bar of the menu key.
enum class CaptionButton { SystemMenu, Minimize, Maximize, Restore, Close };
void DrawCaptionButton(HDC dc, const RECT& rect, CaptionButton button, bool enabled, bool held);

// The dotted rectangle of the keyboard focus, drawn by inverting.
void DrawFocusRing(HDC dc, const RECT& rect);

// Text of a control; greyed text is embossed (white under grey). format is
// DrawText's; the DC's font is used and its text colour when enabled.
void DrawControlText(HDC dc, const char* text, RECT rect, UINT format, bool enabled);

// A picture of a tool-bar button that can't be used, embossed: what isn't
// face or white in the picture is drawn in white one pixel down and right,
// then in dark grey in place.
void DrawDisabledImage(HDC dc, int x, int y, HBITMAP image);
