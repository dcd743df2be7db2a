#pragma once
// The classic grey 3-D look of window frames, captions and standard scroll
// bars, drawn straight into a raster. The controls' painter draws the same
// bevels through DCs with the same colours (system_colors.h).

#include <string>

#include "platform/gdi/device_target.h"
#include "platform/win/frame_layout.h"
#include "platform/win/types.h"

struct FramePaintState {
  DWORD style = 0;
  DWORD exStyle = 0;
  bool active = false;
  bool enabled = true;
  struct Bar {
    int min = 0;
    int max = 0;
    unsigned page = 0;
    int pos = 0;
  } hscroll, vscroll;
};

// Paints the frame of a window whose top-left corner is at origin in the
// raster, touching only pixels inside clip. The caption text is drawn by the
// caller through a window DC.
void PaintFrame(Raster& raster, POINT origin, const RECT& clip, const FrameLayout& layout,
                const FramePaintState& state);

// Bevel helpers on the raster: a raised or sunken edge of one or two pixels.
void FillRasterRect(Raster& raster, const RECT& rect, const RECT& clip, COLORREF color);
enum class Bevel { Raised, Sunken, RaisedButton, SunkenButton, Etched };
void DrawRasterBevel(Raster& raster, const RECT& rect, const RECT& clip, Bevel bevel);
// 0x00RRGGBB of the raster from a COLORREF (0x00BBGGRR).
std::uint32_t RasterPixel(COLORREF color);
