#pragma once
// Conversion between DIB rows and rasters.

#include <vector>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/dib.h"

namespace gdi {

// Whether the header describes a DIB we can read: 1, 4, 8, 24 or 32 bits,
// uncompressed (32 bits may carry the usual bit fields), within the size
// limit of bitmaps.
bool ValidDibHeader(const BITMAPINFOHEADER& header);
// The colour table as pixels; DIB_PAL_COLORS indices go through the DC's
// palette.
std::vector<std::uint32_t> DibColors(const BITMAPINFO* info, UINT usage, const DeviceContext* dc);
// Decodes the scan lines [first, first + count) (counted from the DIB's
// first stored row) into a top-down raster of the whole DIB.
void DecodeDibRows(const BITMAPINFO* info, const void* bits, UINT usage, const DeviceContext* dc,
                   int first, int count, Raster& out);
// Encodes rows of a top-down raster into DIB scan lines [first, first + count);
// below 24 bits each pixel takes the nearest colour of the table (read with
// the given usage).
void EncodeDibRows(const Raster& raster, const BITMAPINFO* info, UINT usage, const DeviceContext* dc,
                   int first, int count, void* bits);

}  // namespace gdi
