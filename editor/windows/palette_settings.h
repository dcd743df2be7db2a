#pragma once
// A palette's section of the editor's settings file: where its top-left
// corner stood on the screen and its layout ("Direction"), kept whether it
// was shown or not. The frame opens the file and calls these for each
// palette that exists.

#include "foundation/keyword_file.h"

class TToolBarWnd;

inline constexpr const char* kToolsBarSection = "[Tools bar]";
inline constexpr const char* kConfigurationBarSection = "[Configuration bar]";
inline constexpr const char* kAlignmentBarSection = "[Alignment bar]";

struct TPalettePlacement {
  int x = 0, y = 0;  // screen pixels
  int direction = 0;
};

// Reads the section of a file open for reading into placement; keys the
// section lacks leave their values. 0 when the file has no such section.
int ReadPaletteSection(TRead1NF& file, const char* section, TPalettePlacement& placement);
// Rewrites the section of a file open for update from the palette.
void WritePaletteSection(TRead1NF& file, const char* section, const TToolBarWnd& palette);
