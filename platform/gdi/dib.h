#pragma once
// Device-independent bitmaps: a header, a colour table and rows of pixels
// of 1, 4, 8, 24 or 32 bits, rows padded to 4 bytes, bottom row first
// unless the height is negative.

#include "platform/bmp/dib_format.h"

// Colour tables hold RGB quads, or WORD indices into the DC's palette.
constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT DIB_PAL_COLORS = 1;

constexpr DWORD CBM_INIT = 4;

// Copy the source rectangle (x, y from the DIB's lower left corner for
// bottom-up DIBs, upper left for top-down ones) to (x, y) on the DC; the bits
// hold scan lines start_scan .. start_scan + lines - 1. Returns the lines
// drawn, 0 for a bad DIB.
int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int src_x, int src_y,
                      UINT start_scan, UINT lines, const void* bits, const BITMAPINFO* info,
                      UINT usage);
int StretchDIBits(HDC dc, int x, int y, int width, int height, int src_x, int src_y,
                  int src_width, int src_height, const void* bits, const BITMAPINFO* info,
                  UINT usage, DWORD rop);
// Reads scan lines of the bitmap into bits in the format of info's header
// (width and height are the bitmap's). With null bits only fills in the
// header (and, for a header without a bit count, the bitmap's own format).
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start_scan, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage);
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start_scan, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage);
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
