#pragma once
// The one palette of every 3-D window: fourteen colour scales followed by
// the sixteen standard colours, and the background colour of the 3-D view.
// Painters choose a colour scheme (a run of scales) before each group of
// patches; the choice stays until the next one.

#include "platform/win/types.h"

class TOPalette;

extern TOPalette* Palette3D;
// RGB(0, 0, 90) from start; the viewer's background dialog changes it.
extern COLORREF BackgroundColor3D;

// Makes Palette3D when it does not exist yet; DestroyPalette3D deletes it.
void CreatePalette3D();
void DestroyPalette3D();

// Scheme 0 blue see-through, 1 grey, 2 yellow; any other leaves the
// selection. Returns the checkered flag the scheme's surfaces are drawn with.
int SelectPalette3DScheme(int scheme);
