#include "platform/framework/dc.h"

#include <cstring>

#include "platform/framework/gdi_object.h"
#include "platform/framework/palette.h"

namespace {

int Length(const char* text, int count) {
  return count >= 0 ? count : (text ? static_cast<int>(std::strlen(text)) : 0);
}

}  // namespace

TDC::TDC(HDC handle) : Handle(handle) {}

TDC::~TDC() {
  RestoreObjects();
  if (ShouldDelete && Handle) ::DeleteDC(Handle);
}

void TDC::Init(HDC handle) { Handle = handle; }

void TDC::SelectObject(const TPen& pen) {
  HPEN old = ::SelectObject(Handle, static_cast<HPEN>(pen));
  if (!OrgPen) OrgPen = old;
}

void TDC::SelectObject(const TBrush& brush) {
  HBRUSH old = ::SelectObject(Handle, static_cast<HBRUSH>(brush));
  if (!OrgBrush) OrgBrush = old;
}

void TDC::SelectObject(const TFont& font) {
  HFONT old = ::SelectObject(Handle, static_cast<HFONT>(font));
  if (!OrgFont) OrgFont = old;
}

void TDC::SelectObject(const TBitmap& bitmap) {
  HBITMAP old = ::SelectObject(Handle, static_cast<HBITMAP>(bitmap));
  if (!OrgBitmap) OrgBitmap = old;
}

void TDC::SelectObject(const TPalette& palette, bool forceBackground) {
  HPALETTE old = ::SelectPalette(Handle, palette, forceBackground);
  if (!OrgPalette) OrgPalette = old;
}

void TDC::SelectStockObject(int index) {
  HGDIOBJ object = ::GetStockObject(index);
  const DWORD type = ::GetObjectType(object);
  HGDIOBJ old = ::SelectObject(Handle, object);
  if (type == OBJ_PEN && !OrgPen) OrgPen = reinterpret_cast<HPEN>(old);
  if (type == OBJ_BRUSH && !OrgBrush) OrgBrush = reinterpret_cast<HBRUSH>(old);
  if (type == OBJ_FONT && !OrgFont) OrgFont = reinterpret_cast<HFONT>(old);
}

void TDC::RestorePen() {
  if (OrgPen) ::SelectObject(Handle, OrgPen);
  OrgPen = nullptr;
}

void TDC::RestoreBrush() {
  if (OrgBrush) ::SelectObject(Handle, OrgBrush);
  OrgBrush = nullptr;
}

void TDC::RestoreFont() {
  if (OrgFont) ::SelectObject(Handle, OrgFont);
  OrgFont = nullptr;
}

void TDC::RestoreBitmap() {
  if (OrgBitmap) ::SelectObject(Handle, OrgBitmap);
  OrgBitmap = nullptr;
}

void TDC::RestorePalette() {
  if (OrgPalette) ::SelectPalette(Handle, OrgPalette, FALSE);
  OrgPalette = nullptr;
}

void TDC::RestoreObjects() {
  if (!Handle) return;
  RestorePen();
  RestoreBrush();
  RestoreFont();
  RestoreBitmap();
  RestorePalette();
}

bool TDC::FillRect(const TRect& r, const TBrush& brush) {
  return ::FillRect(Handle, &r, static_cast<HBRUSH>(brush)) != 0;
}

bool TDC::FrameRect(const TRect& r, const TBrush& brush) {
  return ::FrameRect(Handle, &r, static_cast<HBRUSH>(brush)) != 0;
}

bool TDC::TextOut(int x, int y, const char* text, int count) {
  return ::TextOut(Handle, x, y, text, Length(text, count)) != 0;
}

bool TDC::ExtTextOut(int x, int y, UINT options, const TRect* rect, const char* text, int count,
                     const int* dx) {
  return ::ExtTextOut(Handle, x, y, options, rect, text, static_cast<UINT>(Length(text, count)), dx) != 0;
}

int TDC::DrawText(const char* text, int count, TRect& rect, UINT format) {
  return ::DrawText(Handle, text, Length(text, count), &rect, format);
}

TSize TDC::GetTextExtent(const char* text, int count) const {
  SIZE size;
  ::GetTextExtentPoint32(Handle, text, Length(text, count), &size);
  return size;
}

bool TDC::BitBlt(int x, int y, int w, int h, const TDC& source, int sx, int sy, DWORD rop) {
  return ::BitBlt(Handle, x, y, w, h, source.Handle, sx, sy, rop) != 0;
}

bool TDC::BitBlt(const TRect& dest, const TDC& source, const TPoint& src, DWORD rop) {
  return BitBlt(dest.left, dest.top, dest.Width(), dest.Height(), source, src.x, src.y, rop);
}

bool TDC::StretchBlt(int x, int y, int w, int h, const TDC& source, int sx, int sy, int sw, int sh,
                     DWORD rop) {
  return ::StretchBlt(Handle, x, y, w, h, source.Handle, sx, sy, sw, sh, rop) != 0;
}

bool TDC::PatBlt(const TRect& r, DWORD rop) {
  return ::PatBlt(Handle, r.left, r.top, r.Width(), r.Height(), rop) != 0;
}

int TDC::SelectClipRgn(const TRegion& region) { return ::SelectClipRgn(Handle, region); }

int TDC::IntersectClipRect(const TRect& r) {
  return ::IntersectClipRect(Handle, r.left, r.top, r.right, r.bottom);
}

int TDC::GetClipBox(TRect& r) const { return ::GetClipBox(Handle, &r); }

TClientDC::TClientDC(HWND window) : Window(window) { Init(::GetDC(window)); }

TClientDC::~TClientDC() {
  RestoreObjects();
  ::ReleaseDC(Window, Handle);
  Handle = nullptr;
}

TWindowDC::TWindowDC(HWND window) : Window(window) { Init(::GetWindowDC(window)); }

TWindowDC::~TWindowDC() {
  RestoreObjects();
  ::ReleaseDC(Window, Handle);
  Handle = nullptr;
}

TScreenDC::TScreenDC() { Init(::GetDC(nullptr)); }

TScreenDC::~TScreenDC() {
  RestoreObjects();
  ::ReleaseDC(nullptr, Handle);
  Handle = nullptr;
}

TMemoryDC::TMemoryDC() {
  Init(::CreateCompatibleDC(nullptr));
  ShouldDelete = true;
}

TMemoryDC::TMemoryDC(const TDC& compatible) : TMemoryDC(compatible.GetHDC()) {}

TMemoryDC::TMemoryDC(HDC compatible) {
  Init(::CreateCompatibleDC(compatible));
  ShouldDelete = true;
}

TMemoryDC::~TMemoryDC() = default;

TPaintDC::TPaintDC(HWND window) : Window(window) { Init(::BeginPaint(window, &Ps)); }

TPaintDC::~TPaintDC() {
  RestoreObjects();
  ::EndPaint(Window, &Ps);
  Handle = nullptr;
}

TPrintDC::TPrintDC(HDC printerDC) {
  Init(printerDC);
  ShouldDelete = true;
}

TPrintDC::~TPrintDC() = default;
