#pragma once
// Dotted lines of the grids: the points of a line alternate between an "on"
// and an "off" colour, starting with "on" and taking one "on" point after
// every `period` "off" points. A line may start `phase` points into that
// rhythm, as the part of a longer line that starts there.

#include "platform/gdi/gdi.h"

// From a to b, b left out, as a line drawn between them would step.
void DottedLine(HDC dc, POINT a, POINT b, COLORREF on, COLORREF off, int period, int phase = 0);
// The four edges of r (right and bottom exclusive), clockwise from the top left.
void DottedFrame(HDC dc, const RECT& r, COLORREF on, COLORREF off, int period);
