#pragma once
// Node PSFs of the real image: the PSF of every field value of the system
// (its beams, on the first field axis) at every wavelength, each on a copy of
// the system of its own sampled as the run says, side by side on the cores.
// Each is cropped to the window where it exceeds threshold x its maximum and
// written as
// "psf<101 + p + 100 k>.img" with its node's header (origin of the full
// grid's centre, peak, node image point, sampling step); then resampled from
// the PSF step to the object pixel size as the ".imc" raster beside it.

#include <vector>

#include "foundation/mem.h"
#include "foundation/thread_pool.h"
#include "optics/system/optics_system_fwd.h"
#include "synthesis/file_data.h"
#include "synthesis/psf_sampling.h"

class TTestImage;
class TSynthesisProgress;
struct TDistortionGrid;

// The node PSFs of the last computation and what they were computed from:
// the system's revision, its field values and spectrum, the run's sampling,
// the threshold and the files. While all of it is unchanged and the files
// are there, the nodes are still valid and are not computed again.
class TNodePsfSet {
 public:
  Mem<TFileData> records;  // F columns (field values) x W rows (wavelengths)

  bool ValidFor(const TOpticalSystem& system, const TTestImage& run, float threshold) const;
  void Invalidate() { valid_ = false; }
  // The last computation ended by Escape.
  bool Cancelled() const { return cancelled_; }

 private:
  friend int CalculatePSFNodes(const TOpticalSystem&, TTestImage&, float, TNodePsfSet&,
                               TSynthesisProgress&, TThreadPool&);
  static std::vector<double> Basis(const TOpticalSystem& system, const TTestImage& run, float threshold);
  bool valid_ = false;
  bool cancelled_ = false;
  std::vector<double> basis_;
  std::string directory_;
};

struct TPsfWindow {
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive cells
};

// The cells at or above threshold x the largest; the whole grid when it is 0.
TPsfWindow FindPSFWindow(const Mem<float>& psf, float threshold);

// Every node PSF into nodes, unless they are still valid. Nodes run on pool
// in batches; between batches the calling thread moves the progress (range
// N x W x F, one step per pupil row of a PSF) with the time line
// "PSF nodes. Times: ..." and polls Escape. 1 when every node PSF is
// written (or still valid); 0 on failure or Escape, the set then invalid.
int CalculatePSFNodes(const TOpticalSystem& system, TTestImage& run, float threshold,
                      TNodePsfSet& nodes, TSynthesisProgress& progress,
                      TThreadPool& pool = TThreadPool::Shared());

// q: the object-space size of one PSF sample near the field centre; pix: the
// object pixel. 1 when the ".imc" raster is written.
int ResamplePSFToObjectPixels(const TFileData& node, TFileData& resampled, double q, double pix);
// Every node record into resampled (same shape). 1 on success.
int ResampleNodePSFs(const Mem<TFileData>& nodes, const TDistortionGrid& grid, double pix,
                     Mem<TFileData>& resampled);
