#pragma once
// The real (field-dependent) image, built pixel by pixel in image space:
// each pixel takes the object brightness at the point the distortion grid
// maps it to, a PSF interpolated between the two field nodes that bracket
// its radius (their peaks aligned before blending), turned to the pixel's
// azimuth, and adds it, weighted by the brightness, into the image. Pixels
// inside the innermost or at and beyond the outermost node radius get no
// light: the system forms no image the nodes tell of there. Rows are shared out in
// blocks of a fixed height with images of their own, summed in block order,
// so results never depend on the number of threads.

#include <functional>
#include <vector>

#include "foundation/mem.h"
#include "foundation/thread_pool.h"
#include "optics/system/optics_system_fwd.h"
#include "synthesis/file_data.h"

class TTestImage;
class TTestObject;
struct TDistortionGrid;

// The two node rasters in use, kept between pixels, and both laid out on
// the output extent with their peaks moved to the shift (sx, sy), so that a
// pixel's blend is one pass over two aligned planes.
struct TNodePsfCache {
  int lower = -1, upper = -1, wavelength = -1;
  TFileData a, b;
  Mem<float> slotA, slotB;
  bool aligned = false;  // alignedA/B hold the current pair at (sx, sy)
  int sx = 0, sy = 0;
  Mem<float> alignedA, alignedB;
  // Per row of the aligned planes, the columns [from, to) outside which both
  // are 0: the blend is 0 there, a cell that adds nothing.
  std::vector<int> rowFrom, rowTo;
};

// The PSF for image point (u, v) at wavelength row k of the resampled node
// records (F x W): psf and its size and origin in header. 0 when the point
// lies outside the span of the nodes or a raster cannot be read.
int InterpolateNodePSF(const Mem<TFileData>& nodes, int k, double u, double v,
                       TNodePsfCache& cache, Mem<float>& psf, TFileData& header);

class TSynthesisProgress;
class TNodePsfSet;
class TRealLayerCache;

struct TRealImageResult {
  int ok = 0;         // 1 when every layer is written
  int cancelled = 0;  // Escape, or "No" to "Size of PSF is too large!": nothing counts
};

// The whole run: distortion grid, node PSFs (kept in nodes while still
// valid), resampled PSFs, the size check and one image layer per wavelength
// into total's file list; layers accumulated from the very inputs of the
// last run are taken from kept and only written again. The progress shows rows done with the time line
// "Image. Times: ..." and polls Escape between batches of rows; its polling
// level is as before on every return.
TRealImageResult CalculateRealImage(const TOpticalSystem& system, TTestImage& run,
                                    TTestObject& object, TTestObject& total, TNodePsfSet& nodes,
                                    TRealLayerCache& kept, TSynthesisProgress& progress);

// The accumulation alone, over given resampled nodes and grid; layer k of
// object brightness into image (width x height of the object raster).
// afterRows(rows done in this layer) runs on the calling thread between
// batches and returns false to stop: then 0. Blocks of rows run on pool.
int AccumulateRealLayer(const TDistortionGrid& grid, const Mem<TFileData>& nodes, int k,
                        TTestObject& object, double h, Mem<float>& image,
                        const std::function<bool(int)>& afterRows = {},
                        TThreadPool& pool = TThreadPool::Shared());
