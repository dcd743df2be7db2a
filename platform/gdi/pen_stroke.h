#pragma once
// Strokes outlines with the DC's pen: one-pixel lines with their dash
// patterns, or wide lines centred on the path with round ends and joints.

#include <vector>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/region_shape.h"

namespace gdi {

// The pen's width in device pixels (at least 1) and whether it draws at all.
int PenDeviceWidth(const DeviceContext& dc);
bool PenDraws(const DeviceContext& dc);
// On and off runs of a styled pen (PS_DASH ... PS_DASHDOTDOT), in pixels;
// empty for the others.
const std::vector<int>& DashPattern(UINT style);
// Adds the pixels of a solid line `width` pixels wide to rows, both ends
// included: the closing edges of pies and chords.
void AddSolidLine(POINT a, POINT b, int width, SpanRows& rows);
// Device points; closed adds the segment back to the first point. Every
// segment leaves out its last pixel.
void StrokePath(DeviceContext& dc, const std::vector<POINT>& points, bool closed);

}  // namespace gdi
