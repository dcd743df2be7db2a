#pragma once
// Device contexts as objects: TDC wraps a DC handle and remembers the objects
// selected into it, so they are put back before the DC goes away. Its kinds
// get the handle in their own way (window, client area, screen, memory,
// paint, printer).

#include "platform/framework/geometry.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/region.h"
#include "platform/gdi/text.h"
#include "platform/win/painting.h"

class TPen;
class TBrush;
class TFont;
class TBitmap;
class TRegion;
class TPalette;

class TDC {
 public:
  explicit TDC(HDC handle);
  virtual ~TDC();
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  HDC GetHDC() const { return Handle; }
  operator HDC() const { return Handle; }

  // Selecting objects; RestoreObjects puts back what the DC had.
  void SelectObject(const TPen& pen);
  void SelectObject(const TBrush& brush);
  void SelectObject(const TFont& font);
  void SelectObject(const TBitmap& bitmap);
  void SelectObject(const TPalette& palette, bool forceBackground = false);
  void SelectStockObject(int index);
  void RestorePen();
  void RestoreBrush();
  void RestoreFont();
  void RestoreBitmap();
  void RestorePalette();
  void RestoreObjects();
  UINT RealizePalette() { return ::RealizePalette(Handle); }

  int SaveDC() const { return ::SaveDC(Handle); }
  bool RestoreDC(int saved = -1) { return ::RestoreDC(Handle, saved) != 0; }
  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(Handle, index); }

  COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(Handle, color); }
  COLORREF GetTextColor() const { return ::GetTextColor(Handle); }
  COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(Handle, color); }
  COLORREF GetBkColor() const { return ::GetBkColor(Handle); }
  int SetBkMode(int mode) { return ::SetBkMode(Handle, mode); }
  int GetBkMode() const { return ::GetBkMode(Handle); }
  int SetROP2(int mode) { return ::SetROP2(Handle, mode); }
  int GetROP2() const { return ::GetROP2(Handle); }
  int SetPolyFillMode(int mode) { return ::SetPolyFillMode(Handle, mode); }
  int SetStretchBltMode(int mode) { return ::SetStretchBltMode(Handle, mode); }
  UINT SetTextAlign(UINT align) { return ::SetTextAlign(Handle, align); }
  UINT GetTextAlign() const { return ::GetTextAlign(Handle); }

  bool MoveTo(int x, int y) { return ::MoveToEx(Handle, x, y, nullptr) != 0; }
  bool MoveTo(const TPoint& p) { return MoveTo(p.x, p.y); }
  bool LineTo(int x, int y) { return ::LineTo(Handle, x, y) != 0; }
  bool LineTo(const TPoint& p) { return LineTo(p.x, p.y); }
  bool Polyline(const POINT* points, int count) { return ::Polyline(Handle, points, count) != 0; }
  bool Polygon(const POINT* points, int count) { return ::Polygon(Handle, points, count) != 0; }
  bool Rectangle(int l, int t, int r, int b) { return ::Rectangle(Handle, l, t, r, b) != 0; }
  bool Rectangle(const TRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
  bool Ellipse(int l, int t, int r, int b) { return ::Ellipse(Handle, l, t, r, b) != 0; }
  bool Ellipse(const TRect& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }
  bool RoundRect(const TRect& r, const TPoint& corner) {
    return ::RoundRect(Handle, r.left, r.top, r.right, r.bottom, corner.x, corner.y) != 0;
  }
  bool Arc(const TRect& r, const TPoint& start, const TPoint& end) {
    return ::Arc(Handle, r.left, r.top, r.right, r.bottom, start.x, start.y, end.x, end.y) != 0;
  }
  bool Pie(const TRect& r, const TPoint& start, const TPoint& end) {
    return ::Pie(Handle, r.left, r.top, r.right, r.bottom, start.x, start.y, end.x, end.y) != 0;
  }
  COLORREF SetPixel(int x, int y, COLORREF color) { return ::SetPixel(Handle, x, y, color); }
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(Handle, x, y); }
  bool FillRect(const TRect& r, const TBrush& brush);
  bool FillRect(const TRect& r, HBRUSH brush) { return ::FillRect(Handle, &r, brush) != 0; }
  bool FrameRect(const TRect& r, const TBrush& brush);
  bool InvertRect(const TRect& r) { return ::InvertRect(Handle, &r) != 0; }

  bool TextOut(int x, int y, const char* text, int count = -1);
  bool TextOut(const TPoint& p, const char* text, int count = -1) { return TextOut(p.x, p.y, text, count); }
  bool ExtTextOut(int x, int y, UINT options, const TRect* rect, const char* text, int count = -1,
                  const int* dx = nullptr);
  int DrawText(const char* text, int count, TRect& rect, UINT format);
  TSize GetTextExtent(const char* text, int count = -1) const;
  bool GetTextMetrics(TEXTMETRIC& metrics) const { return ::GetTextMetrics(Handle, &metrics) != 0; }

  bool BitBlt(int x, int y, int w, int h, const TDC& source, int sx, int sy, DWORD rop = SRCCOPY);
  bool BitBlt(const TRect& dest, const TDC& source, const TPoint& src, DWORD rop = SRCCOPY);
  bool StretchBlt(int x, int y, int w, int h, const TDC& source, int sx, int sy, int sw, int sh,
                  DWORD rop = SRCCOPY);
  bool PatBlt(const TRect& r, DWORD rop = PATCOPY);

  int SetMapMode(int mode) { return ::SetMapMode(Handle, mode); }
  bool SetWindowOrg(const TPoint& origin, TPoint* old = nullptr) {
    return ::SetWindowOrgEx(Handle, origin.x, origin.y, old) != 0;
  }
  bool SetWindowExt(const TSize& extent, TSize* old = nullptr) {
    return ::SetWindowExtEx(Handle, extent.cx, extent.cy, old) != 0;
  }
  bool SetViewportOrg(const TPoint& origin, TPoint* old = nullptr) {
    return ::SetViewportOrgEx(Handle, origin.x, origin.y, old) != 0;
  }
  bool SetViewportExt(const TSize& extent, TSize* old = nullptr) {
    return ::SetViewportExtEx(Handle, extent.cx, extent.cy, old) != 0;
  }
  bool DPtoLP(POINT* points, int count = 1) const { return ::DPtoLP(Handle, points, count) != 0; }
  bool LPtoDP(POINT* points, int count = 1) const { return ::LPtoDP(Handle, points, count) != 0; }
  int SelectClipRgn(const TRegion& region);
  int IntersectClipRect(const TRect& r);
  int GetClipBox(TRect& r) const;

 protected:
  TDC() = default;
  void Init(HDC handle);

  HDC Handle = nullptr;
  bool ShouldDelete = false;  // a DC this object made and deletes

 private:
  HPEN OrgPen = nullptr;
  HBRUSH OrgBrush = nullptr;
  HFONT OrgFont = nullptr;
  HBITMAP OrgBitmap = nullptr;
  HPALETTE OrgPalette = nullptr;
};

// The client area of a window, outside painting.
class TClientDC : public TDC {
 public:
  explicit TClientDC(HWND window);
  ~TClientDC() override;

 private:
  HWND Window;
};

// The whole window, frame included.
class TWindowDC : public TDC {
 public:
  explicit TWindowDC(HWND window);
  ~TWindowDC() override;

 protected:
  HWND Window;
};

// The whole screen.
class TScreenDC : public TDC {
 public:
  TScreenDC();
  ~TScreenDC() override;
};

// A memory DC, compatible with another DC or with the screen.
class TMemoryDC : public TDC {
 public:
  TMemoryDC();
  explicit TMemoryDC(const TDC& compatible);
  explicit TMemoryDC(HDC compatible);
  ~TMemoryDC() override;
};

// The DC of a WM_PAINT: BeginPaint on construction, EndPaint on destruction.
class TPaintDC : public TDC {
 public:
  explicit TPaintDC(HWND window);
  ~TPaintDC() override;
  PAINTSTRUCT Ps;

 private:
  HWND Window;
};

// A printer page DC made by the printer (TPrinter); the handle is owned.
class TPrintDC : public TDC {
 public:
  explicit TPrintDC(HDC printerDC);
  ~TPrintDC() override;
};
