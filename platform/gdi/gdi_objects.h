#pragma once
// The calls every kind of GDI object shares: stock objects, selection into a
// DC, deletion and description. A stale handle or one of the wrong kind is
// refused (null or FALSE), never followed.

#include "platform/win/types.h"

// Stock object numbers.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int DEFAULT_PALETTE = 15;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr int DEFAULT_GUI_FONT = 17;

// GetObjectType results.
constexpr DWORD OBJ_PEN = 1;
constexpr DWORD OBJ_BRUSH = 2;
constexpr DWORD OBJ_DC = 3;
constexpr DWORD OBJ_PAL = 5;
constexpr DWORD OBJ_FONT = 6;
constexpr DWORD OBJ_BITMAP = 7;
constexpr DWORD OBJ_REGION = 8;
constexpr DWORD OBJ_MEMDC = 10;

// Region complexity, also returned by selecting a region.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

HGDIOBJ GetStockObject(int index);
// Returns the object it replaces, or null when the DC or the object is not
// live. A region is copied into the clip instead (SelectClipRgn).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Stock objects are never deleted (TRUE, nothing happens). An object still
// selected into a DC stays usable there until it is replaced.
BOOL DeleteObject(HGDIOBJ object);
// Copies the object's description (LOGPEN, LOGBRUSH, LOGFONT, BITMAP, or the
// WORD entry count of a palette) into buffer; returns bytes written, or with a
// null buffer the bytes needed; 0 for a bad handle.
int GetObject(HGDIOBJ object, int size, void* buffer);
DWORD GetObjectType(HGDIOBJ object);
// The pen, brush, font, bitmap or palette selected in the DC (OBJ_* kind).
HGDIOBJ GetCurrentObject(HDC dc, UINT kind);

// Typed forms, so that code can pass a pen or a brush as it is.
template <class Handle>
inline HGDIOBJ ToGdiObject(Handle h) {
  return reinterpret_cast<HGDIOBJ>(h);
}
inline HPEN SelectObject(HDC dc, HPEN o) { return reinterpret_cast<HPEN>(SelectObject(dc, ToGdiObject(o))); }
inline HBRUSH SelectObject(HDC dc, HBRUSH o) { return reinterpret_cast<HBRUSH>(SelectObject(dc, ToGdiObject(o))); }
inline HFONT SelectObject(HDC dc, HFONT o) { return reinterpret_cast<HFONT>(SelectObject(dc, ToGdiObject(o))); }
inline HBITMAP SelectObject(HDC dc, HBITMAP o) { return reinterpret_cast<HBITMAP>(SelectObject(dc, ToGdiObject(o))); }
int SelectObject(HDC dc, HRGN region);
inline BOOL DeleteObject(HPEN o) { return DeleteObject(ToGdiObject(o)); }
inline BOOL DeleteObject(HBRUSH o) { return DeleteObject(ToGdiObject(o)); }
inline BOOL DeleteObject(HFONT o) { return DeleteObject(ToGdiObject(o)); }
inline BOOL DeleteObject(HBITMAP o) { return DeleteObject(ToGdiObject(o)); }
inline BOOL DeleteObject(HPALETTE o) { return DeleteObject(ToGdiObject(o)); }
inline BOOL DeleteObject(HRGN o) { return DeleteObject(ToGdiObject(o)); }
template <class Handle>
inline int GetObject(Handle h, int size, void* buffer) {
  return GetObject(ToGdiObject(h), size, buffer);
}
template <class Handle>
inline DWORD GetObjectType(Handle h) {
  return GetObjectType(ToGdiObject(h));
}
inline HPEN GetStockPen(int index) { return reinterpret_cast<HPEN>(GetStockObject(index)); }
inline HBRUSH GetStockBrush(int index) { return reinterpret_cast<HBRUSH>(GetStockObject(index)); }
inline HFONT GetStockFont(int index) { return reinterpret_cast<HFONT>(GetStockObject(index)); }
