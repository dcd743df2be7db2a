#pragma once
// Pens, brushes, fonts, bitmaps and regions as objects that delete their
// handle when they go, unless they only wrap one that someone else owns.

#include "platform/framework/geometry.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/pens_brushes.h"
#include "platform/gdi/region.h"
#include "platform/gdi/text.h"

class TDC;
class TModule;

class TGdiObject {
 public:
  virtual ~TGdiObject();
  TGdiObject(const TGdiObject&) = delete;
  TGdiObject& operator=(const TGdiObject&) = delete;

  HGDIOBJ GetHandle() const { return Handle; }
  bool IsValid() const { return Handle != nullptr; }
  int GetObject(int size, void* buffer) const { return ::GetObject(Handle, size, buffer); }

 protected:
  TGdiObject() = default;
  TGdiObject(HGDIOBJ handle, bool autoDelete) : Handle(handle), ShouldDelete(autoDelete) {}

  HGDIOBJ Handle = nullptr;
  bool ShouldDelete = true;
};

class TPen : public TGdiObject {
 public:
  TPen(HPEN handle, bool autoDelete = false) : TGdiObject(ToGdiObject(handle), autoDelete) {}
  TPen(COLORREF color, int width = 1, int style = PS_SOLID);
  explicit TPen(const LOGPEN& logPen);
  operator HPEN() const { return reinterpret_cast<HPEN>(Handle); }
};

class TBrush : public TGdiObject {
 public:
  TBrush(HBRUSH handle, bool autoDelete = false) : TGdiObject(ToGdiObject(handle), autoDelete) {}
  explicit TBrush(COLORREF color);
  TBrush(COLORREF color, int hatchStyle);
  explicit TBrush(const LOGBRUSH& logBrush);
  operator HBRUSH() const { return reinterpret_cast<HBRUSH>(Handle); }
};

class TFont : public TGdiObject {
 public:
  TFont(HFONT handle, bool autoDelete = false) : TGdiObject(ToGdiObject(handle), autoDelete) {}
  TFont(const char* facename, int height = 0, int width = 0, int escapement = 0,
        int orientation = 0, int weight = FW_NORMAL, BYTE pitchAndFamily = DEFAULT_PITCH | FF_DONTCARE,
        BYTE italic = 0, BYTE underline = 0, BYTE strikeout = 0, BYTE charSet = 1,
        BYTE outputPrecision = 0, BYTE clipPrecision = 0, BYTE quality = 0);
  explicit TFont(const LOGFONT& logFont);
  operator HFONT() const { return reinterpret_cast<HFONT>(Handle); }
  bool GetObject(LOGFONT& logFont) const;
};

class TBitmap : public TGdiObject {
 public:
  TBitmap(HBITMAP handle, bool autoDelete = false) : TGdiObject(ToGdiObject(handle), autoDelete) {}
  // A bitmap compatible with the DC.
  TBitmap(const TDC& dc, int width, int height);
  TBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  // A BITMAP of the resource scripts; an unknown name leaves it invalid.
  TBitmap(const TModule& module, const char* name);
  operator HBITMAP() const { return reinterpret_cast<HBITMAP>(Handle); }
  int Width() const;
  int Height() const;
  TSize Size() const { return TSize(Width(), Height()); }
};

class TRegion : public TGdiObject {
 public:
  TRegion(HRGN handle, bool autoDelete = false) : TGdiObject(ToGdiObject(handle), autoDelete) {}
  explicit TRegion(const TRect& rect);
  TRegion(const POINT* points, int count, int fillMode);
  operator HRGN() const { return reinterpret_cast<HRGN>(Handle); }
  bool Contains(const TPoint& point) const;
  bool Touches(const TRect& rect) const;
};
