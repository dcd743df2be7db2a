#pragma once
// The diffraction point: a bright disc, normally smaller than the PSF, at the
// centre of the field. A disc narrower than a raster cell is one bright cell,
// so the image is the system's PSF itself.

#include "synthesis/test_object.h"

class TDiffractionPoint : public TTestObject {
 public:
  explicit TDiffractionPoint(TTestImage& run) : TTestObject(run, "Diffraction point") {}

  double diameter = 0.0;  // image-plane length units

  int Calculate() override;
};
