#include "optics/image/recommended_discrete.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "optics/image/nice_scale_step.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_preparation.h"

namespace {

constexpr int kMinimumFanRays = 21;
constexpr double kMilliradiansPerRadian = 1000.0;
// A pupil grid coarser than this many PSF nodes per pupil is too coarse.
constexpr double kCoarsePupilGrid = 10.0;

// The ray's place in the image: its angle (mrad) for an image at infinity,
// else its height; false when it did not get there.
bool ImageValue(TOpticalSystem& system, double field, double pupil, double& value) {
  TCurrentRay ray = MakeStartRay(system, field, 0.0, pupil, 0.0);
  if (TraceRay(system, ray, 1, nullptr, 0) != 1) return false;
  value = system.Info.ImageFinite == 0 ? kMilliradiansPerRadian * std::atan(ray.Dir[1] / ray.Dir[0])
                                       : ray.Pos[1];
  return true;
}

}  // namespace

int ComputeRecommendedDiscrete(TOpticalSystem& system, double& discrete, int& difrac,
                               int allowChange) {
  TOpticalSystemInformation& info = system.Info;
  const int spectrum = info.Spectrum.Count();
  if (system.Count() < 2 || spectrum == 0) return 1;
  const double lambda0 = info.LambdaW;
  const double d0 = info.Discrete;
  const int difrac0 = info.Difrac;

  info.Discrete = 0.0;
  double dAuto = 0.0;
  if (info.ExitPupilDiameter != 0.0) {
    ComputeDiffractionSampling(system);
    dAuto = info.Discrete;
  }
  info.Discrete = d0;

  std::vector<double> wavelengths;
  if (info.MonochromeSystem)
    wavelengths.push_back(lambda0);
  else
    for (int i = 0; i < spectrum; ++i) wavelengths.push_back(info.Spectrum[i].wavelength);
  PrepareSystem(system, *std::min_element(wavelengths.begin(), wavelengths.end()), 1, 0);
  ComputeDiffractionSampling(system);
  const double pupil = info.EntrancePupilDiameter;
  const double pupilStep = info.PupilNodeStep;
  const int rays = std::max(kMinimumFanRays, 2 * (info.Nray / 2) + 1);
  const double step = pupil / (rays - 1);

  // Every wavelength is measured against the chief rays of the working one.
  const int fields = info.AlfaM.Count();
  std::vector<double> fieldValues(info.AlfaM.Data(), info.AlfaM.Data() + fields);
  std::vector<double> reference(static_cast<std::size_t>(fields), 0.0);
  PrepareSystem(system, lambda0, 1, 0);
  for (int f = 0; f < fields; ++f) ImageValue(system, fieldValues[f], 0.0, reference[f]);
  double smallest = 0.0, largest = 0.0;
  for (double lambda : wavelengths) {
    PrepareSystem(system, lambda, 1, 0);
    for (int f = 0; f < fields; ++f)
      for (int k = 0; k < rays; ++k) {
        double value = 0.0;
        if (!ImageValue(system, fieldValues[f], pupil / 2.0 - k * step, value)) continue;
        smallest = std::min(smallest, value - reference[f]);
        largest = std::max(largest, value - reference[f]);
      }
  }

  const double nd = info.Nd;
  double spread = 2.0 * std::max(std::fabs(smallest), std::fabs(largest));
  const double current = nd * d0;
  if (spread == 0.0) spread = current;
  const double recommended = spread / nd;
  const double automatic = nd * dAuto;

  discrete = d0;
  difrac = difrac0;
  int result = 1;
  if (spread <= automatic) {
    // The aberrations fit inside the diffraction grid.
    result = difrac0 == 1;
    difrac = 1;
    double nice = 0.0, next = 0.0;
    if (dAuto > 0.0) NiceScaleStep(dAuto, nice, next);
    if (dAuto <= d0) {
      discrete = nice;
      result = result && nice == d0;
    }
    if (pupil != 0.0 && nd * pupilStep / pupil > kCoarsePupilGrid) {
      discrete = nice;
      result = 0;
    }
  } else {
    difrac = 0;
    double nice = 0.0, next = 0.0;
    if (recommended > 0.0) NiceScaleStep(recommended, nice, next);
    if (spread <= current && allowChange == 0) {
      discrete = d0;
    } else {
      discrete = next;
      result = 0;
    }
    if (difrac0 == 1) result = 0;
  }

  PrepareSystem(system, lambda0, 1, 1);
  info.Discrete = d0;
  info.Difrac = difrac0;
  return result;
}
