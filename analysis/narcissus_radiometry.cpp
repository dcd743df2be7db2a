#include "analysis/narcissus_radiometry.h"

#include <cmath>

double SimpsonIntegral(int n, const double* y, double a, double b) {
  if (n <= 1) return 0.0;
  double s = y[0] + y[n - 1] + 4.0 * y[n - 2];
  for (int i = 1; i < n - 3; i += 2) s += 4.0 * y[i] + 2.0 * y[i + 1];
  return (b - a) * s / (3.0 * (n - 1));
}

double PlanckRadiance(double micrometres, double kelvin) {
  const double l5 = std::pow(micrometres, 5.0);
  return kPlanckC1 / (l5 * (std::exp(kPlanckC2 / (kelvin * micrometres)) - 1.0));
}

double PlanckRadianceSlope(double micrometres, double kelvin) {
  const double e = std::exp(kPlanckC2 / (kelvin * micrometres));
  return PlanckRadiance(micrometres, kelvin) * kPlanckC2 * e /
         (kelvin * kelvin * micrometres * (e - 1.0));
}

namespace {

template <class F>
double OverBand(double from, double to, F f) {
  double y[kBandSamples];
  const double step = (to - from) / (kBandSamples - 1);
  for (int k = 0; k < kBandSamples; ++k) y[k] = f(from + k * step);
  return SimpsonIntegral(kBandSamples, y, from, to);
}

}  // namespace

double BandRadiance(double from, double to, double kelvin) {
  return OverBand(from, to, [&](double l) { return PlanckRadiance(l, kelvin); });
}

double BandRadianceSlope(double from, double to, double kelvin) {
  return OverBand(from, to, [&](double l) { return PlanckRadianceSlope(l, kelvin); });
}

double NarcissusFactor(double from, double to, double housing, double detector, double scene,
                       double fraction) {
  const double a = BandRadiance(from, to, housing + kCelsiusZero);
  const double b = BandRadiance(from, to, detector + kCelsiusZero);
  const double c = BandRadianceSlope(from, to, scene + kCelsiusZero);
  return (a - b) * fraction / c;
}
