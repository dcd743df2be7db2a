#include "editor/prism_page_optics.h"

#include <cmath>

double TPrismOptics::ComputeDeviation() {
  const double A = top * factor;
  // A catalog glass without an index at the wavelength reads as 0.
  if (n == 0.0) n = 1.0;
  computable = false;
  if (minDeviation) {
    const double s = n * std::sin(A / 2.0);
    if (std::fabs(s) >= 1.0) return kNotComputed;
    incidence = -(top + (2.0 * std::asin(s) - A) / factor) / 2.0;
  }
  i1 = incidence * factor;
  // An index below 1 can refuse the first face as well.
  const double s1 = std::sin(i1) / n;
  if (std::fabs(s1) > 1.0) return kNotComputed;
  r1 = std::asin(s1);
  r2 = A + r1;
  const double s2 = n * std::sin(r2);
  if (std::fabs(s2) >= 1.0) return kNotComputed;
  i2 = std::asin(s2);
  computable = true;
  return (-i1 + r1 + i2 - r2) / factor;
}

int TPrismOptics::SolveTop(double target) {
  double d = ComputeDeviation();
  if (d == kNotComputed) return 0;
  const double startTop = top;
  double step = 0.1 * (target - d);
  int dir = step < 0.0 ? -1 : 1;
  int failures = 0;
  for (int round = 0; round < kMaxSolveRounds; ++round) {
    top += step;
    d = ComputeDeviation();
    // An uncomputable step counts as overshooting: the marker lies above
    // every target, so the step turns back.
    if (d == kNotComputed && ++failures > kMaxUncomputableSteps) break;
    if (std::fabs(d - target) * factor < kSolveTolerance) {
      deviation = d;
      return 1;
    }
    const int sgn = target - d < 0.0 ? -1 : 1;
    if (sgn != dir) {
      step = -0.5 * step;
      dir = sgn;
    }
  }
  top = startTop;
  deviation = ComputeDeviation();
  return 0;
}

void TPrismOptics::SetUnitFactor(double radiansPerUnit) {
  if (radiansPerUnit != factor) {
    incidence *= factor / radiansPerUnit;
    top *= factor / radiansPerUnit;
    factor = radiansPerUnit;
  }
  deviation = ComputeDeviation();
}
