#pragma once
// TRealLayerCache: the finished layers of the last real image, kept beside a
// copy of everything their accumulation read: the distortion grid, the
// resampled node PSFs (headers and cells), the brightness every pixel takes
// from the object, the raster's size and centre, the pixel step and the
// layers' wavelengths and weights. A run whose inputs are the same bit for
// bit gets the layers back as they were; any difference computes them anew.
// Comparing the inputs themselves rather than revisions keeps the layers of
// a system that was changed and changed back, and never hands back layers of
// inputs that merely share a revision.

#include <cstdint>
#include <vector>

#include "foundation/mem.h"

// The inputs of one run as bit patterns, so that -0.0 and 0.0 (which turn a
// PSF differently) and NaNs compare as what they are.
class TRealLayerInputs {
 public:
  void Add(double value);
  void Add(const float* values, std::size_t count);
  bool operator==(const TRealLayerInputs& other) const = default;

 private:
  std::vector<std::uint64_t> bits_;
};

class TRealLayerCache {
 public:
  // The layers kept for exactly these inputs, or null.
  const std::vector<Mem<float>>* Find(const TRealLayerInputs& inputs) const;
  // The layers of a run that accumulated them all.
  void Keep(TRealLayerInputs inputs, std::vector<Mem<float>> layers);
  // How many sets of layers were accumulated and kept.
  int Kept() const { return kept_; }

 private:
  bool valid_ = false;
  TRealLayerInputs inputs_;
  std::vector<Mem<float>> layers_;
  int kept_ = 0;
};
