#pragma once
// TTestPSF: the PSF stage of the isoplanar image. One PSF of the system per
// wavelength (layer) at the chosen field point, sampled on the run's N x N
// grid at the run's pixel size by the run's method, so that its spectrum
// multiplies the object's.
// Each wavelength is computed on a copy of the system of its own, side by
// side on the cores.

#include "optics/system/optics_system_fwd.h"
#include "synthesis/test_object.h"

class TTestPSF : public TTestObject {
 public:
  TTestPSF(TTestImage& run, const TOpticalSystem& system);

  double fieldY = 0.0;  // field point, in the system's field unit
  double fieldX = 0.0;
  int beamIndex = 0;  // the beam of the system the field point comes from

  // The field point of beam i (its field value on the first axis).
  void SelectBeam(int i);
  int Calculate() override;

 private:
  const TOpticalSystem& system_;
};
