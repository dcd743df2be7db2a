#include "optics/image/nice_scale_step.h"

#include <cmath>

namespace {

constexpr double kMantissas[] = {1.0, 1.5, 2.0, 2.5, 4.0, 5.0, 8.0};
constexpr int kMantissaCount = sizeof(kMantissas) / sizeof(kMantissas[0]);

}  // namespace

void NiceScaleStep(double value, double& step, double& nextStep) {
  const double l = std::log10(value);
  const double e = l >= 0.0 ? std::trunc(l) : std::trunc(l) - 1.0;
  const double scale = std::pow(10.0, e);
  const double m = value / scale;
  int best = 0;
  double bestDistance = 10.0;
  for (int k = 0; k < kMantissaCount; ++k) {
    const double d = std::fabs(m - kMantissas[k]);
    if (d < bestDistance) {
      bestDistance = d;
      best = k;
    }
  }
  step = scale * kMantissas[best];
  nextStep = best + 1 < kMantissaCount ? scale * kMantissas[best + 1] : scale * 10.0;
}
