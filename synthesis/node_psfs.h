#pragma once
// Node PSFs of the real image: the PSF of every field value of the system
// (its beams, on the first field axis) at every wavelength, each on a copy of
// the system of its own sampled as the run says, side by side on the cores.
// Each is cropped to the window where it exceeds threshold x its maximum and
// written as
// "psf<101 + p + 100 k>.img" with its node's header (origin of the full
// grid's centre, peak, node image point, sampling step); then resampled from
// the PSF step to the object pixel size as the ".imc" raster beside it.

#include "foundation/mem.h"
#include "synthesis/file_data.h"

class TOpticalSystem;
class TTestImage;
struct TDistortionGrid;

struct TPsfWindow {
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive cells
};

// The cells at or above threshold x the largest; the whole grid when it is 0.
TPsfWindow FindPSFWindow(const Mem<float>& psf, float threshold);

// records becomes F columns x W rows. 1 when every node PSF is written.
int CalculatePSFNodes(const TOpticalSystem& system, TTestImage& run, float threshold,
                      Mem<TFileData>& records);

// q: the object-space size of one PSF sample near the field centre; pix: the
// object pixel. 1 when the ".imc" raster is written.
int ResamplePSFToObjectPixels(const TFileData& node, TFileData& resampled, double q, double pix);
// Every node record into resampled (same shape). 1 on success.
int ResampleNodePSFs(const Mem<TFileData>& nodes, const TDistortionGrid& grid, double pix,
                     Mem<TFileData>& resampled);
