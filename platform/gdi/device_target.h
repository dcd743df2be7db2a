#pragma once
// The seam between windows and drawing. A top-level window (or a memory
// bitmap, or a printer page) owns a raster; a device context draws into a
// part of it. The window layer describes that part and asks the drawing layer
// for a DC over it.

#include <cstdint>
#include <vector>

#include "platform/win/types.h"

// Pixels are 0x00RRGGBB, row by row from the top, the form an X11 TrueColor
// visual and PNG writers take directly.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  void Resize(int w, int h, std::uint32_t fill = 0);
  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

enum class DeviceKind { Window, Client, WholeWindow, Memory, Screen, Printer };

struct DeviceTarget {
  Raster* raster = nullptr;
  POINT origin;       // device point (0, 0) in raster pixels
  RECT clip;          // raster pixels the DC may touch (right and bottom excluded)
  std::vector<RECT> excluded;  // raster areas left alone, e.g. clipped child windows
  DeviceKind kind = DeviceKind::Memory;
  int dpi = 96;       // pixels per inch; printers draw at their own resolution
  SIZE device_size;   // the whole device (screen or page) in pixels; 0: the raster
};

// Makes a DC over the target; the target's raster must outlive it.
HDC CreateDeviceContext(const DeviceTarget& target);
// Gives a kept DC (a window's own DC) its window's new place after a move,
// a resize or a new raster; the DC's attributes stay.
BOOL UpdateDeviceTarget(HDC dc, const DeviceTarget& target);
// Destroys a DC made by CreateDeviceContext (ReleaseDC/EndPaint call it).
BOOL DestroyDeviceContext(HDC dc);

// The screen that memory DCs made without a reference DC are compatible with;
// the display backend sets it at start-up (1024 x 768 at 96 dpi until then).
void SetScreenDevice(SIZE size, int dpi);
