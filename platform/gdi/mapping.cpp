#include "platform/gdi/mapping.h"

#include <cstdlib>

#include "platform/gdi/dc_data.h"

using namespace gdi;

namespace {

// Logical units per inch of the fixed modes.
int UnitsPerInch(int mode) {
  switch (mode) {
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return 1440;
    default: return 0;
  }
}

void SetFixedExtents(DeviceContext& dc, int mode) {
  int units = UnitsPerInch(mode);
  dc.state.window_extent = SIZE{units, units};
  dc.state.viewport_extent = SIZE{dc.target.dpi, -dc.target.dpi};
}

// Gives both axes the smaller of the two scales, keeping their signs.
void MakeIsotropic(DcState& s) {
  if (s.map_mode != MM_ISOTROPIC) return;
  long long wx = std::llabs(s.window_extent.cx);
  long long wy = std::llabs(s.window_extent.cy);
  long long vx = std::llabs(s.viewport_extent.cx);
  long long vy = std::llabs(s.viewport_extent.cy);
  if (wx == 0 || wy == 0) return;
  // Compare vx / wx with vy / wy without division.
  if (vx * wy > vy * wx) {
    long long nx = (vy * wx + wy / 2) / wy;
    s.viewport_extent.cx = static_cast<LONG>(s.viewport_extent.cx < 0 ? -nx : nx);
  } else if (vx * wy < vy * wx) {
    long long ny = (vx * wy + wx / 2) / wx;
    s.viewport_extent.cy = static_cast<LONG>(s.viewport_extent.cy < 0 ? -ny : ny);
  }
}

bool Scalable(const DeviceContext& dc) {
  return dc.state.map_mode == MM_ISOTROPIC || dc.state.map_mode == MM_ANISOTROPIC;
}

DWORD Pack(LONG x, LONG y) {
  return static_cast<DWORD>(MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}

}  // namespace

int SetMapMode(HDC hdc, int mode) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  int previous = dc->state.map_mode;
  dc->state.map_mode = mode;
  if (mode == MM_TEXT) {
    dc->state.window_extent = SIZE{1, 1};
    dc->state.viewport_extent = SIZE{1, 1};
  } else if (mode == MM_ISOTROPIC) {
    // Isotropic starts from the metric scale; anisotropic keeps the extents.
    SetFixedExtents(*dc, MM_LOMETRIC);
  } else if (mode != MM_ANISOTROPIC) {
    SetFixedExtents(*dc, mode);
  }
  return previous;
}

int GetMapMode(HDC hdc) {
  DeviceContext* dc = FindDc(hdc);
  return dc == nullptr ? 0 : dc->state.map_mode;
}

BOOL SetWindowExtEx(HDC hdc, int x, int y, SIZE* previous) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->state.window_extent;
  if (!Scalable(*dc)) return TRUE;
  if (x == 0 || y == 0) return FALSE;
  dc->state.window_extent = SIZE{x, y};
  MakeIsotropic(dc->state);
  return TRUE;
}

BOOL SetViewportExtEx(HDC hdc, int x, int y, SIZE* previous) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->state.viewport_extent;
  if (!Scalable(*dc)) return TRUE;
  if (x == 0 || y == 0) return FALSE;
  dc->state.viewport_extent = SIZE{x, y};
  MakeIsotropic(dc->state);
  return TRUE;
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* previous) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->state.window_origin;
  dc->state.window_origin = POINT{x, y};
  return TRUE;
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* previous) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->state.viewport_origin;
  dc->state.viewport_origin = POINT{x, y};
  return TRUE;
}

DWORD SetWindowExt(HDC dc, int x, int y) {
  SIZE p;
  return SetWindowExtEx(dc, x, y, &p) ? Pack(p.cx, p.cy) : 0;
}

DWORD SetViewportExt(HDC dc, int x, int y) {
  SIZE p;
  return SetViewportExtEx(dc, x, y, &p) ? Pack(p.cx, p.cy) : 0;
}

DWORD SetWindowOrg(HDC dc, int x, int y) {
  POINT p;
  return SetWindowOrgEx(dc, x, y, &p) ? Pack(p.x, p.y) : 0;
}

DWORD SetViewportOrg(HDC dc, int x, int y) {
  POINT p;
  return SetViewportOrgEx(dc, x, y, &p) ? Pack(p.x, p.y) : 0;
}

BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, POINT* previous) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  POINT o = dc->state.window_origin;
  return SetWindowOrgEx(hdc, o.x + dx, o.y + dy, previous);
}

BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, POINT* previous) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  POINT o = dc->state.viewport_origin;
  return SetViewportOrgEx(hdc, o.x + dx, o.y + dy, previous);
}

BOOL ScaleViewportExtEx(HDC hdc, int x_num, int x_denom, int y_num, int y_denom, SIZE* previous) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || x_denom == 0 || y_denom == 0) return FALSE;
  SIZE e = dc->state.viewport_extent;
  return SetViewportExtEx(hdc, e.cx * x_num / x_denom, e.cy * y_num / y_denom, previous);
}

BOOL ScaleWindowExtEx(HDC hdc, int x_num, int x_denom, int y_num, int y_denom, SIZE* previous) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || x_denom == 0 || y_denom == 0) return FALSE;
  SIZE e = dc->state.window_extent;
  return SetWindowExtEx(hdc, e.cx * x_num / x_denom, e.cy * y_num / y_denom, previous);
}

BOOL GetWindowExtEx(HDC hdc, SIZE* size) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || size == nullptr) return FALSE;
  *size = dc->state.window_extent;
  return TRUE;
}

BOOL GetViewportExtEx(HDC hdc, SIZE* size) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || size == nullptr) return FALSE;
  *size = dc->state.viewport_extent;
  return TRUE;
}

BOOL GetWindowOrgEx(HDC hdc, POINT* point) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || point == nullptr) return FALSE;
  *point = dc->state.window_origin;
  return TRUE;
}

BOOL GetViewportOrgEx(HDC hdc, POINT* point) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || point == nullptr) return FALSE;
  *point = dc->state.viewport_origin;
  return TRUE;
}

BOOL DPtoLP(HDC hdc, POINT* points, int count) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || (points == nullptr && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = dc->ToLogical(points[i].x, points[i].y);
  return TRUE;
}

BOOL LPtoDP(HDC hdc, POINT* points, int count) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || (points == nullptr && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = dc->ToDevice(points[i].x, points[i].y);
  return TRUE;
}
