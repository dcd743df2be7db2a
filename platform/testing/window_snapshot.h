#pragma once
// What a window looks like: its pixels, frame included, as the display shows
// them, from its top-level window's raster.

#include <string>

#include "platform/gdi/device_target.h"
#include "platform/win/types.h"

// The window's part of the raster (empty for a stale handle). Pixels of a
// child covered by its parent's edges are included as they are.
Raster CaptureWindow(HWND hwnd);
// Writes the capture as a PNG file; false with the reason in *error.
bool SaveWindowPng(HWND hwnd, const std::string& path, std::string* error = nullptr);
