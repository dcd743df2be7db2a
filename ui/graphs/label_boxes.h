#pragma once
// Where texts land and how labels are kept readable: the box a text covers
// for its reference point and alignment, a box moved inside given bounds,
// and a box moved off the labels already placed.

#include <vector>

#include "platform/framework/dc.h"

// The pixels a text in the DC's font covers when written at (x, y) with the
// alignment (TA_LEFT, TA_CENTER or TA_RIGHT with TA_TOP, TA_BASELINE or
// TA_BOTTOM): its advance by the font's full height.
TRect TextBox(const TDC& dc, int x, int y, const char* text, UINT align);

// The box moved the least way to lie inside bounds; a box larger than the
// bounds keeps its left or top edge on theirs.
TRect KeepInside(TRect box, const TRect& bounds);

// The box moved along y, by its height alternately upwards and downwards,
// to the nearest place inside bounds where it overlaps none of the placed
// boxes; unchanged when there is no such place.
TRect ClearOf(const TRect& box, const std::vector<TRect>& placed, const TRect& bounds);
