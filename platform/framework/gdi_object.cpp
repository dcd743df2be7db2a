#include "platform/framework/gdi_object.h"

#include <cstring>

#include "platform/framework/dc.h"
#include "platform/framework/module.h"

TGdiObject::~TGdiObject() {
  if (ShouldDelete && Handle) ::DeleteObject(Handle);
}

TPen::TPen(COLORREF color, int width, int style)
    : TGdiObject(ToGdiObject(::CreatePen(style, width, color)), true) {}

TPen::TPen(const LOGPEN& logPen) : TGdiObject(ToGdiObject(::CreatePenIndirect(&logPen)), true) {}

TBrush::TBrush(COLORREF color) : TGdiObject(ToGdiObject(::CreateSolidBrush(color)), true) {}

TBrush::TBrush(COLORREF color, int hatchStyle)
    : TGdiObject(ToGdiObject(::CreateHatchBrush(hatchStyle, color)), true) {}

TBrush::TBrush(const LOGBRUSH& logBrush)
    : TGdiObject(ToGdiObject(::CreateBrushIndirect(&logBrush)), true) {}

TFont::TFont(const char* facename, int height, int width, int escapement, int orientation, int weight,
             BYTE pitchAndFamily, BYTE italic, BYTE underline, BYTE strikeout, BYTE charSet,
             BYTE outputPrecision, BYTE clipPrecision, BYTE quality)
    : TGdiObject(ToGdiObject(::CreateFont(height, width, escapement, orientation, weight, italic,
                                          underline, strikeout, charSet, outputPrecision,
                                          clipPrecision, quality, pitchAndFamily, facename)),
                 true) {}

TFont::TFont(const LOGFONT& logFont) : TGdiObject(ToGdiObject(::CreateFontIndirect(&logFont)), true) {}

bool TFont::GetObject(LOGFONT& logFont) const {
  return ::GetObject(Handle, sizeof logFont, &logFont) == static_cast<int>(sizeof logFont);
}

TBitmap::TBitmap(const TDC& dc, int width, int height)
    : TGdiObject(ToGdiObject(::CreateCompatibleBitmap(dc, width, height)), true) {}

TBitmap::TBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
    : TGdiObject(ToGdiObject(::CreateBitmap(width, height, planes, bitsPerPixel, bits)), true) {}

TBitmap::TBitmap(const TModule& module, const char* name)
    : TGdiObject(ToGdiObject(module.LoadBitmap(name)), true) {}

int TBitmap::Width() const {
  BITMAP info;
  return ::GetObject(Handle, sizeof info, &info) ? info.bmWidth : 0;
}

int TBitmap::Height() const {
  BITMAP info;
  return ::GetObject(Handle, sizeof info, &info) ? info.bmHeight : 0;
}

TRegion::TRegion(const TRect& rect) : TGdiObject(ToGdiObject(::CreateRectRgnIndirect(&rect)), true) {}

TRegion::TRegion(const POINT* points, int count, int fillMode)
    : TGdiObject(ToGdiObject(::CreatePolygonRgn(points, count, fillMode)), true) {}

bool TRegion::Contains(const TPoint& point) const {
  return ::PtInRegion(*this, point.x, point.y) != 0;
}

bool TRegion::Touches(const TRect& rect) const { return ::RectInRegion(*this, &rect) != 0; }
