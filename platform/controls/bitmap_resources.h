#pragma once
// Bitmaps of the resource scripts (BITMAP statements) as device bitmaps, and
// the system's own bitmaps, asked for with a null module and their number.

#include "platform/win/types.h"

// The check mark of menus: a monochrome bitmap of the menu check-mark size,
// the mark in 0 bits, so that a copy onto a colour DC draws it in the DC's
// text colour on its background colour.
constexpr int OBM_CHECK = 32760;

// An unknown name or a damaged file is reported and gives null.
HBITMAP LoadBitmap(HINSTANCE module, const char* name);
