#pragma once
// The font of the cells of the properties pages' grids.

class TFont;

// A new "MS Sans Serif" of the cells' size; the grid that gets it owns it.
TFont* NewCellFont();
