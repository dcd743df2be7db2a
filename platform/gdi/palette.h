#pragma once
// Logical palettes. The display is true colour: realising a palette only
// maps its entries, and PALETTEINDEX colours draw as the entry's colour.

#include "platform/win/types.h"

struct PALETTEENTRY {
  BYTE peRed = 0;
  BYTE peGreen = 0;
  BYTE peBlue = 0;
  BYTE peFlags = 0;
};

constexpr COLORREF PALETTEINDEX(WORD index) { return 0x01000000u | index; }
constexpr COLORREF PALETTERGB(BYTE r, BYTE g, BYTE b) { return 0x02000000u | RGB(r, g, b); }

constexpr BYTE PC_RESERVED = 0x01;
constexpr BYTE PC_EXPLICIT = 0x02;
constexpr BYTE PC_NOCOLLAPSE = 0x04;
constexpr UINT GDI_ERROR = 0xFFFFFFFF;
constexpr UINT CLR_INVALID_INDEX = 0xFFFFFFFF;

// A header followed by palNumEntries entries.
struct LOGPALETTE {
  WORD palVersion = 0x300;
  WORD palNumEntries = 0;
  PALETTEENTRY palPalEntry[1];
};

HPALETTE CreatePalette(const LOGPALETTE* palette);
// Entries outside the palette are left out; returns the entries copied.
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
// With null entries returns the palette's size.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
BOOL ResizePalette(HPALETTE palette, UINT count);
// The index of the entry nearest in RGB distance (the first of equals), or
// CLR_INVALID_INDEX for a bad palette.
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
// The previous palette of the DC, or null.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL force_background);
// Number of entries mapped; on a true colour display nothing else happens.
UINT RealizePalette(HDC dc);
// The colour the DC draws for the given one.
COLORREF GetNearestColor(HDC dc, COLORREF color);
