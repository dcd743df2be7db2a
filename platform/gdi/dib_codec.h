#pragma once
// Conversion between DIB rows and rasters.

#include <vector>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/dib.h"

namespace gdi {

// The colour table as pixels; DIB_PAL_COLORS indices go through the DC's
// palette.
std::vector<std::uint32_t> DibColors(const BITMAPINFO* info, UINT usage, const DeviceContext* dc);
// A rectangle of a DIB's pixels, in image rows from the top.
struct DibWindow {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
// The whole DIB.
DibWindow WholeDib(const BITMAPINFOHEADER& header);
// Decodes the scan lines [first, first + count) (counted from the DIB's
// first stored row) into a top-down raster of the whole DIB.
void DecodeDibRows(const BITMAPINFO* info, const void* bits, UINT usage, const DeviceContext* dc,
                   int first, int count, Raster& out);
// The same for the pixels of a window only (clipped to the DIB): out has
// the window's size, its pixel (0, 0) the window's corner, and rows outside
// the scan lines stay 0. A drawing call decodes no more than it shows.
void DecodeDibWindow(const BITMAPINFO* info, const void* bits, UINT usage, const DeviceContext* dc,
                     int first, int count, DibWindow window, Raster& out);
// Encodes rows of a top-down raster into DIB scan lines [first, first + count);
// below 24 bits each pixel takes the nearest colour of the table (read with
// the given usage).
void EncodeDibRows(const Raster& raster, const BITMAPINFO* info, UINT usage, const DeviceContext* dc,
                   int first, int count, void* bits);

}  // namespace gdi
