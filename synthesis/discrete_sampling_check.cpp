#include "synthesis/discrete_sampling_check.h"

#include <cstdio>

#include "optics/image/recommended_discrete.h"
#include "optics/system/optical_system.h"
#include "optics/system/system_preparation.h"
#include "platform/system/report_sink.h"
#include "synthesis/formatted_text.h"

namespace {

constexpr double kTooFine = 10.0;  // R / D beyond this: the step is needlessly small

}  // namespace

TSamplingAdvice SamplingAdvice(int difrac, int suitable, double D, double R) {
  if (difrac && suitable) {
    if (D > R)
      return {FormattedText("Parameter Discrete=%g is too large.\nMaximum value is - %g\n\nRecommended:\n"
                   "1. Set discrete to - %g\n\n",
                   D, R, R * 0.5),
              R * 0.5};
    if (D == 0.0)
      return {FormattedText("Maximum value is - %g\n\nRecommended:\n1. Set discrete to - %g\n\n", R, R * 0.5),
              R * 0.5};
    if (R / D > kTooFine)
      return {FormattedText("Parameter Discrete=%g is too small.\nMaximum value is - %g\n\nRecommended:\n"
                   "1. Set discrete to - %g\n\n",
                   D, R, R * 0.5),
              R * 0.5};
    return {};
  }
  if (difrac)
    return {FormattedText("Diffraction method is not correct for this system.\n\nRecommended:\n"
                 "1. Unselect checkbox Difrac.\n2. Set discrete to - %g\n\n",
                 R),
            R};
  if (suitable)
    return {FormattedText("This system allow a diffractional method of calculation.\n\nRecommended:\n"
                 "1. Select checkbox Difrac.\n2. Set discrete to - %g\n\n",
                 R),
            R};
  if (D > R)
    return {FormattedText("Parameter Discrete=%g is too big for optimal filling.\nMaximum value for all beams- %g\n\n"
                 "Recommended:\n1. Set discrete to - %g\n\n",
                 D, R, R),
            R};
  if (D < R)
    return {FormattedText("Parameter Discrete=%g is too small.\nMinimum value for all beams- %g\n\n"
                 "Recommended:\n1. Set discrete to - %g\n\n",
                 D, R, R),
            R};
  return {};
}

int CheckDiscreteSampling(const TOpticalSystem& system, TPsfSampling& sampling, int ask) {
  if (system.Info.ExitPupilDiameter == 0.0) {
    ReportWarning("Check, please pupils parameters.\nExit aperture diameter cannot by zero", "Warning");
    return 0;
  }
  // The recommendation prepares the system it judges at other wavelengths.
  TOpticalSystem probe(system);
  sampling.SetInto(probe);
  TOpticalSystemInformation& info = probe.Info;
  const double D = info.Discrete;
  const int F0 = info.Difrac;
  double R = D;
  int A = F0;
  int result = 1;
  if (!ComputeRecommendedDiscrete(probe, R, A, info.ShowRecommendation) && probe.Count() > 0) {
    const TSamplingAdvice advice = SamplingAdvice(F0, A, D, R);
    if (!advice.text.empty() && ask) {
      if (AskYesNo(advice.text + "Change it?", "Warning")) {
        info.Discrete = advice.proposal;
        info.Difrac = A;
      } else {
        result = 0;
        info.Discrete = D == 0.0 ? R : D;
        info.Difrac = F0;
      }
    }
  }
  if (info.Discrete == 0.0) ComputeDiffractionSampling(probe);
  sampling.Discrete = info.Discrete;
  sampling.Difrac = info.Difrac;
  return result;
}
