#include "optics/glass/glass_info.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double kMillimetresBelow = 0.02;  // shorter values are millimetres
constexpr double kNanometresAbove = 100.0;  // longer values are nanometres
constexpr double kMinDispersion = 1e-5;     // below it the Abbe number means nothing
constexpr double kNoThermalData = 1e-14;
constexpr double kReferenceT = 20.0;   // °C
constexpr double kReferenceP = 760.0;  // mm Hg
constexpr double kDnDTUnit = 1e-7;     // dn/dT is catalogued in 1e-7 per degree
constexpr int kStackWavelengths = 32;

}  // namespace

double NormalizeWavelength(double lambda) {
  if (lambda < kMillimetresBelow) return lambda * 1000.0;
  if (lambda > kNanometresAbove) return lambda * 0.001;
  return lambda;
}

double AirIndex(double lambda, double t, double p) {
  // Standard dry air (15 °C, 760 mm Hg), then scaled to t and p.
  const double s2 = 1.0 / (lambda * lambda);
  const double ns = 1.0 + 1e-6 * (64.328 + 29498.1 / (146.0 - s2) + 255.4 / (41.0 - s2));
  return 1.0 + (ns - 1.0) * p * (1.0 + p * (1.049 - 0.0157 * t) * 1e-6) /
                   (720.883 * (1.0 + 0.003661 * t));
}

void TGlassInfo::GetAbbeNumber(int count, const double lambda[], double* nu, double* p) {
  *nu = 0.0;
  *p = 0.0;
  if (count <= 2) return;
  const double nA = GetIndex(lambda[0]);
  const double nB = GetIndex(lambda[1]);
  const double nC = GetIndex(lambda[2]);
  if (std::fabs(nB - nC) <= kMinDispersion) return;
  *nu = (nA - 1.0) / (nB - nC);
  *p = std::fabs(nB - nA) / (nB - nC);
}

double TGlassInfo::GetIndex(double lambda) {
  double n = 0.0;
  return GetIndices(1, &lambda, &n) == 1 ? n : 0.0;
}

double TGlassInfo::GetTransmittance(int a, int b, double lambda) {
  double out = 0.0;
  return GetTransmittances(a, b, 1, &lambda, &out) == 1 ? out : 0.0;
}

double TGlassInfo::GetIndexInAir(double lambda, double t, double p) {
  double out = 0.0;
  return GetIndicesInAir(1, &lambda, t, p, &out) == 1 ? out : -out;
}

int TGlassInfo::GetIndicesInAir(int count, const double lambda[], double t, double p,
                                double out[]) {
  if (count <= 0) return 1;
  // The one temporary array of normalised wavelengths; a system's few
  // wavelengths fit on the stack.
  std::array<double, kStackWavelengths> on_stack;
  std::vector<double> on_heap;
  double* wavelengths = on_stack.data();
  if (count > kStackWavelengths) {
    on_heap.resize(static_cast<std::size_t>(count));
    wavelengths = on_heap.data();
  }
  for (int i = 0; i < count; ++i) {
    wavelengths[i] = NormalizeWavelength(lambda[i]);
    out[i] = 0.0;  // wavelengths the glass cannot serve go on as index 0
  }
  int result = GetIndices(count, wavelengths, out);
  for (int i = 0; i < count; ++i) {
    const double l = wavelengths[i];
    const double g = GetDnDT(t, l);
    if (std::fabs(g) < kNoThermalData) {
      out[i] = -out[i];
      result = -5;
      continue;
    }
    // Catalogued indices are relative to air at the reference; take them to
    // vacuum, add the thermal change, then relate them to air at t and p.
    const double n_air = AirIndex(l, t, p);
    const double n_ref = AirIndex(l, kReferenceT, kReferenceP);
    out[i] = (out[i] * n_ref + (t - kReferenceT) * kDnDTUnit * g) / n_air;
  }
  return result;
}
