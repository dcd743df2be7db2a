#pragma once
// TOBmp: a device-dependent bitmap that can be taken as a snapshot of part of
// a DC, wrap a handle or be made from a TODib, and draws itself onto a DC
// with any raster operation.

#include "platform/framework/dc.h"
#include "platform/framework/gdi_object.h"

class TODib;
class TOPalette;

class TOBmp : public TBitmap {
 public:
  // A copy of that rectangle of the DC, in a bitmap compatible with it.
  TOBmp(const TDC& dc, const TRect& rect);
  TOBmp(HBITMAP handle, bool autoDelete) : TBitmap(handle, autoDelete) {}
  // The palette, when given, is realised first so that indexed pixels keep
  // their colours.
  TOBmp(const TODib& dib, const TOPalette* palette);

  // Copies the source rectangle (the whole bitmap when null) to (x, y).
  bool Draw(TDC& dc, int x, int y, const TRect* source = nullptr, DWORD rop = SRCCOPY) const;
};
