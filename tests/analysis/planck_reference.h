#pragma once
// Planck's radiance written out for the tests and integrated over a band by
// the trapezoid rule on a fine grid: a second method beside the program's
// Simpson rule on 21 wavelengths.

#include <cmath>
#include <functional>

inline double RadianceOf(double micrometres, double kelvin) {
  const double c1 = 37405.0, c2 = 14387.9;
  return c1 / (std::pow(micrometres, 5) * (std::exp(c2 / (kelvin * micrometres)) - 1.0));
}

inline double FineIntegral(double from, double to, const std::function<double(double)>& f) {
  const int n = 200000;
  const double h = (to - from) / n;
  double s = 0.5 * (f(from) + f(to));
  for (int i = 1; i < n; ++i) s += f(from + i * h);
  return s * h;
}

// (L(housing) - L(detector)) fraction / (dL/dT at the scene); °C in.
inline double ReferenceNarcissusFactor(double from, double to, double housing, double detector,
                                       double scene, double fraction) {
  const double th = housing + 273.2, td = detector + 273.2, ts = scene + 273.2, dt = 1e-3;
  const double a = FineIntegral(from, to, [&](double l) { return RadianceOf(l, th); });
  const double b = FineIntegral(from, to, [&](double l) { return RadianceOf(l, td); });
  const double c = FineIntegral(from, to, [&](double l) {
    return (RadianceOf(l, ts + dt) - RadianceOf(l, ts - dt)) / (2 * dt);
  });
  return (a - b) * fraction / c;
}
