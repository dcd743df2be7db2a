#pragma once
// Pictures out of the drawing layer, for tests and for saving windows.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/device_target.h"

// Writes the raster as an 8-bit RGB PNG, through a temporary file renamed
// over `path` when complete. On failure returns false with a message.
bool WritePng(const std::string& path, const Raster& raster, std::string* error);
// The pixels the DC may draw on (its target's clip area), as a raster.
Raster CopyDcPixels(HDC dc);
bool WriteDcPng(HDC dc, const std::string& path, std::string* error);
// The raster as bytes R, G, B, A (A = 255) row by row from the top.
std::vector<std::uint8_t> ToRgba(const Raster& raster);
