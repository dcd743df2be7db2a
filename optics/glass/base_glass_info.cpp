#include "optics/glass/base_glass_info.h"

#include <cmath>

namespace {

constexpr double kTiny = 8.43e-37;  // smaller magnitudes count as zero before a division
constexpr double kReferenceT = 20.0;

// (v - mid) / half, 0 when the interval has no width.
double Normalised(double v, double mid, double half) {
  return std::fabs(half) < kTiny ? 0.0 : (v - mid) / half;
}

}  // namespace

bool TBaseGlassInfo::Polynomial(double lambda, double& n) const {
  const double a2 = record_.LambdaMin * record_.LambdaMin;
  const double b2 = record_.LambdaMax * record_.LambdaMax;
  const double L = lambda * lambda;
  const double c = record_.Pole;
  if (std::fabs(L - c) < kTiny || std::fabs(a2 - c) < kTiny || std::fabs(b2 - c) < kTiny)
    return false;
  const double x = Normalised(L, (a2 + b2) / 2.0, (b2 - a2) / 2.0);
  const double u = 1.0 / (L - c), ua = 1.0 / (a2 - c), ub = 1.0 / (b2 - c);
  const double y = Normalised(u, (ua + ub) / 2.0, (ua - ub) / 2.0);
  const double* k = record_.C;
  const double in_x = k[0] + x * (k[2] + x * (k[4] + x * (k[6] + x * k[8])));
  const double in_y = y * (k[1] + y * (k[3] + y * (k[5] + y * (k[7] + y * k[9]))));
  n = in_x + in_y;
  return true;
}

bool TBaseGlassInfo::PowerSeries(double lambda, double& n) const {
  const double L = lambda * lambda;
  if (L < kTiny) return false;
  const double* k = record_.C;
  double inverse = 0.0;  // c2/L + c3/L² + ... + c9/L⁸ by Horner's rule in 1/L
  for (int i = TBaseRecord::CoefficientCount - 1; i >= 2; --i) inverse = (inverse + k[i]) / L;
  const double s = k[0] + k[1] * L + inverse;
  if (!(s > 0.0)) return false;
  n = std::sqrt(s);
  return true;
}

bool TBaseGlassInfo::Sellmeier(double lambda, double& n) const {
  const double L = lambda * lambda;
  const double* k = record_.C;
  double s = 1.0;
  for (int i = 0; i < TBaseRecord::CoefficientCount; i += 2) {
    if (std::fabs(L - k[i + 1]) < kTiny) return false;  // on a pole
    s += k[i] * L / (L - k[i + 1]);
  }
  if (!(s > 0.0)) return false;
  n = std::sqrt(s);
  return true;
}

int TBaseGlassInfo::GetIndices(int count, const double lambda[], double out[]) {
  const int type = record_.FormulaType;
  if (type != FormulaPolynomial && type != FormulaPowerSeries && type != FormulaSellmeier) return 0;
  int result = 1;
  for (int i = 0; i < count; ++i) {
    const double l = NormalizeWavelength(lambda[i]);
    if (!(record_.LambdaMin <= l && l <= record_.LambdaMax)) {
      result = -2;
      continue;
    }
    double n = 0.0;
    if (type == FormulaPolynomial) {
      if (Polynomial(l, n))
        out[i] = n;
      else
        result = -2;
      continue;
    }
    // A square that is not positive means the coefficients do not describe
    // this glass here: no later wavelength is trusted either.
    if (!(type == FormulaPowerSeries ? PowerSeries(l, n) : Sellmeier(l, n))) return -2;
    out[i] = n;
  }
  return result;
}

int TBaseGlassInfo::GetTransmittances(int, int, int, const double[], double[]) {
  return -1;
}

double TBaseGlassInfo::GetExpansionCoef(double t) {
  return static_cast<double>(record_.ExpansionA) +
         (t - kReferenceT) * static_cast<double>(record_.ExpansionB);
}

double TBaseGlassInfo::GetMeanExpansionCoef(double t1, double t2) {
  return (GetExpansionCoef(t1) + GetExpansionCoef(t2)) / 2.0;
}

double TBaseGlassInfo::GetDnDT(double t, double lambda) {
  return static_cast<double>(record_.DnDTA) +
         NormalizeWavelength(lambda) * static_cast<double>(record_.DnDTB) +
         (t - kReferenceT) * static_cast<double>(record_.DnDTC);
}

double TBaseGlassInfo::GetMeanDnDT(double t1, double t2, double lambda) {
  return (GetDnDT(t1, lambda) + GetDnDT(t2, lambda)) / 2.0;
}
