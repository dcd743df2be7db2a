#include "platform/testing/window_snapshot.h"

#include <algorithm>

#include "platform/gdi/png_writer.h"
#include "platform/win/painting.h"
#include "platform/win/window.h"

Raster CaptureWindow(HWND hwnd) {
  Raster out;
  const Raster* raster = GetTopLevelRaster(hwnd);
  RECT w, top;
  if (!raster || !GetWindowRect(hwnd, &w) || !GetWindowRect(GetAncestorTopLevel(hwnd), &top)) return out;
  const int x0 = w.left - top.left, y0 = w.top - top.top;
  out.Resize(w.right - w.left, w.bottom - w.top);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      const int sx = x0 + x, sy = y0 + y;
      if (sx >= 0 && sy >= 0 && sx < raster->width && sy < raster->height) out.At(x, y) = raster->At(sx, sy);
    }
  return out;
}

bool SaveWindowPng(HWND hwnd, const std::string& path, std::string* error) {
  if (!IsWindow(hwnd)) {
    if (error) *error = "no such window";
    return false;
  }
  std::string why;
  const bool ok = WritePng(path, CaptureWindow(hwnd), &why);
  if (!ok && error) *error = why;
  return ok;
}
