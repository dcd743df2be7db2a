#pragma once
// Bitmaps of the resource scripts (BITMAP statements) as device bitmaps.

#include "platform/win/types.h"

// An unknown name or a damaged file is reported and gives null.
HBITMAP LoadBitmap(HINSTANCE module, const char* name);
