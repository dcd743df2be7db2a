#pragma once
// Strokes outlines with the DC's pen: one-pixel lines with their dash
// patterns, or wide lines centred on the path with round ends and joints.

#include <vector>

#include "platform/gdi/dc_data.h"

namespace gdi {

// The pen's width in device pixels (at least 1) and whether it draws at all.
int PenDeviceWidth(const DeviceContext& dc);
bool PenDraws(const DeviceContext& dc);
// Device points; closed adds the segment back to the first point. Every
// segment leaves out its last pixel.
void StrokePath(DeviceContext& dc, const std::vector<POINT>& points, bool closed);

}  // namespace gdi
