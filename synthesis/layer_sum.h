#pragma once
// The layers of a stage's result (one raster per wavelength) summed into one
// square grid, each layer times its weight as the gray composite takes it:
// the intensity a 3-D plot of the result shows. A raster that is not square
// sits centred in a square of its larger side, the rest of which is 0.

#include "foundation/mem.h"
#include "synthesis/file_data.h"

// 1 with the sum in grid; 0, grid left as it was, when there is no layer,
// a layer cannot be read or its size differs from the first one's.
int SumLayers(const Mem<TFileData>& layers, Mem<float>& grid);
