#pragma once
// TBaseGlassInfo: a glass of a binary catalog, its index from one of three
// dispersion formulas over its valid range, with L = lambda²:
//
//   0  normalised polynomial: x = (L - (a² + b²)/2) / ((b² - a²)/2) runs from -1 at
//      lambda min a to +1 at lambda max b; with u = 1/(L - c) for the pole c,
//      y = (u - (ua + ub)/2) / ((ua - ub)/2) runs from +1 at a to -1 at b;
//      n = c0 + c2 x + c4 x² + c6 x³ + c8 x⁴ + c1 y + c3 y² + c5 y³ + c7 y⁴ + c9 y⁵
//   1  power series: n² = c0 + c1 L + c2/L + c3/L² + ... + c9/L⁸
//   2  Sellmeier:    n² = 1 + c0 L/(L - c1) + c2 L/(L - c3) + ... + c8 L/(L - c9)

#include "optics/glass/binary_layout.h"
#include "optics/glass/glass_info.h"

class TBaseGlassInfo : public TGlassInfo {
 public:
  static constexpr int FormulaPolynomial = 0;
  static constexpr int FormulaPowerSeries = 1;
  static constexpr int FormulaSellmeier = 2;

  explicit TBaseGlassInfo(const TBaseRecord& record) : record_(record) {}

  int GetIndices(int count, const double lambda[], double out[]) override;
  int GetTransmittances(int a, int b, int count, const double lambda[], double out[]) override;
  double GetLambdaMin() override { return record_.LambdaMin; }
  double GetLambdaMax() override { return record_.LambdaMax; }
  double GetDensity() override { return static_cast<double>(record_.Density); }
  double GetExpansionCoef(double t) override;
  double GetMeanExpansionCoef(double t1, double t2) override;
  double GetDnDT(double t, double lambda) override;
  double GetMeanDnDT(double t1, double t2, double lambda) override;

 private:
  // The index at a normalised wavelength inside the range; false when the
  // formula gives none there.
  bool Polynomial(double lambda, double& n) const;
  bool PowerSeries(double lambda, double& n) const;
  bool Sellmeier(double lambda, double& n) const;

  const TBaseRecord record_;
};
