#pragma once
// Device-dependent bitmaps and the block transfers between DCs. Raster
// operations are computed bitwise from the code's truth table, so every one
// of the 256 ternary codes works, not only the named ones.

#include "platform/win/types.h"

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 0;
  void* bmBits = nullptr;
};

// Ternary raster operations: bits 16-23 are the truth table, indexed by
// pattern (4), source (2) and destination (1).
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Bits: rows of `width_bytes` (even), 1 bit per pixel most significant first
// (1 = white) or 32 bits per pixel as 0x00RRGGBB; planes must be 1.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
// A bitmap of the format of the DC's surface: colour, or monochrome when the
// DC is a memory DC that still holds its 1x1 monochrome bitmap.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
LONG GetBitmapBits(HBITMAP bitmap, LONG size, void* bits);
LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits);

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int src_x, int src_y,
            DWORD rop);
// Negative widths or heights mirror; pixels are taken nearest-neighbour.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int src_x,
                int src_y, int src_width, int src_height, DWORD rop);
BOOL PatBlt(HDC dest, int x, int y, int width, int height, DWORD rop);
