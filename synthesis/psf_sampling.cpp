#include "synthesis/psf_sampling.h"

#include "optics/system/optical_system.h"

TPsfSampling TPsfSampling::Of(const TOpticalSystem& system) {
  const TOpticalSystemInformation& info = system.Info;
  return {info.Nd, info.Discrete, info.Difrac, info.ShowRecommendation};
}

void TPsfSampling::SetInto(TOpticalSystem& copy) const {
  TOpticalSystemInformation& info = copy.Info;
  info.Nd = Nd;
  info.Discrete = Discrete;
  info.Difrac = Difrac;
  info.ShowRecommendation = ShowRecommendation;
}
