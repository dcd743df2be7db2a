#pragma once
// Mapping modes: how logical coordinates become device pixels.
// device = (logical - window origin) * viewport extent / window extent
//          + viewport origin, rounded to the nearest pixel.

#include "platform/win/types.h"

constexpr int MM_TEXT = 1;         // one unit a pixel, y down
constexpr int MM_LOMETRIC = 2;     // 0.1 mm, y up
constexpr int MM_HIMETRIC = 3;     // 0.01 mm, y up
constexpr int MM_LOENGLISH = 4;    // 0.01 inch, y up
constexpr int MM_HIENGLISH = 5;    // 0.001 inch, y up
constexpr int MM_TWIPS = 6;        // 1/1440 inch, y up
constexpr int MM_ISOTROPIC = 7;    // own extents, equal scales in x and y
constexpr int MM_ANISOTROPIC = 8;  // own extents

// Returns the previous mode, or 0 for a bad DC or mode.
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
// Extents change only in MM_ISOTROPIC and MM_ANISOTROPIC; zero extents are
// refused. In MM_ISOTROPIC the viewport extent is then narrowed so that both
// axes get the smaller scale.
BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* previous);
BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* previous);
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
// The older forms: the previous value packed x low, y high.
DWORD SetWindowExt(HDC dc, int x, int y);
DWORD SetViewportExt(HDC dc, int x, int y);
DWORD SetWindowOrg(HDC dc, int x, int y);
DWORD SetViewportOrg(HDC dc, int x, int y);
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* previous);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous);
BOOL ScaleViewportExtEx(HDC dc, int x_num, int x_denom, int y_num, int y_denom, SIZE* previous);
BOOL ScaleWindowExtEx(HDC dc, int x_num, int x_denom, int y_num, int y_denom, SIZE* previous);
BOOL GetWindowExtEx(HDC dc, SIZE* size);
BOOL GetViewportExtEx(HDC dc, SIZE* size);
BOOL GetWindowOrgEx(HDC dc, POINT* point);
BOOL GetViewportOrgEx(HDC dc, POINT* point);
BOOL DPtoLP(HDC dc, POINT* points, int count);
BOOL LPtoDP(HDC dc, POINT* points, int count);
