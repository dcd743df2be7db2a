#pragma once
// The one raster of a drawn test object: N x N cells of the run, each cell
// given by the brightness at its centre in image-plane coordinates (u to the
// right, v up, the origin at cell (N/2, N/2)).

#include <functional>

#include "foundation/mem.h"

class TTestImage;

// Null-free: an empty list when the cells cannot be allocated.
Mem<Mem<float>> DrawObjectRaster(const TTestImage& run,
                                 const std::function<float(double u, double v)>& brightness);
