// The polynomial aspheres, solved by Newton searches along the ray:
//   type 1    y² + z² + Σ a_i·x^(i+1) = 0          (a0 = −2·R)
//   type 2    x = Σ a_i·ρ^(2(i+1))                  (a0 = 1/(2·R))
//   standard  x = c·ρ²/(1 + √(1 − K·c²·ρ²)) + Σ(i ≥ 2) a_i·ρ^(2i),
//             c = a0 = 1/R, K = 1 + a1
// with ρ² = y² + z². The first coefficient carries the vertex radius.

#include <algorithm>
#include <cmath>

#include "optics/surface/ray_limits.h"
#include "optics/surface/shape_solver.h"
#include "optics/surface/surface.h"
#include "optics/surface/surface_shape.h"

namespace {

constexpr double kResidual = 1e-10;  // |F| accepted as on the surface, mm
// Coefficients near zero mean a flat vertex, not an infinite radius.
constexpr double kFlatCoefficient = 1e-10;

int SolveType1(const double* a, int count, TShapeLine& r, double normal[3]) {
  double s = 0.0, previous = 1e20;
  for (int step = 0; step < kMaxSolverSteps; ++step) {
    const double x = r.X(s), y = r.Y(s), z = r.Z(s);
    double poly = 0.0, slope = 0.0;
    for (int i = count - 1; i >= 0; --i) {
      poly = (poly + a[i]) * x;
      slope = slope * x + (i + 1) * a[i];
    }
    const double f = y * y + z * z + poly;
    if (std::fabs(f) > previous) break;
    previous = std::fabs(f);
    const double fp = 2.0 * r.n * z + 2.0 * r.m * y + r.l * slope;
    if (fp == 0.0) break;
    s -= f / fp;
    if (std::fabs(f) <= kResidual) {
      const double xs = r.X(s);
      double ds = 0.0;
      for (int i = count - 1; i >= 0; --i) ds = ds * xs + (i + 1) * a[i];
      normal[0] = ds;
      normal[1] = 2.0 * r.Y(s);
      normal[2] = 2.0 * r.Z(s);
      NormaliseNormal(normal);
      r = {r.X(s), r.Y(s), r.Z(s), r.l, r.m, r.n};
      return 1;
    }
  }
  r = {r.X(s), r.Y(s), r.Z(s), r.l, r.m, r.n};
  return 0;
}

int SolveType2(const double* a, int count, TShapeLine& r, double normal[3]) {
  double s = 0.0, previous = 1e20;
  for (int step = 0; step < kMaxSolverSteps; ++step) {
    const double x = r.X(s), y = r.Y(s), z = r.Z(s);
    const double rho2 = y * y + z * z;
    double sag = 0.0, slope = 0.0;
    for (int i = count - 1; i >= 0; --i) {
      sag = (sag + a[i]) * rho2;
      slope = slope * rho2 + (i + 1) * a[i];
    }
    const double f = sag - x;
    if (std::fabs(f) > previous) break;
    if (std::fabs(f) == previous || std::fabs(f) <= kResidual) {
      normal[0] = -1.0;
      normal[1] = 2.0 * y * slope;
      normal[2] = 2.0 * z * slope;
      NormaliseNormal(normal);
      r = {x, y, z, r.l, r.m, r.n};
      return 1;
    }
    previous = std::fabs(f);
    const double fp = 2.0 * (z * r.n + y * r.m) * slope - r.l;
    if (fp == 0.0) break;
    s -= f / fp;
  }
  r = {r.X(s), r.Y(s), r.Z(s), r.l, r.m, r.n};
  return 0;
}

int SolveStandard(const double* a, int count, TShapeLine& r, double normal[3]) {
  const double c = a[0];
  const double k = count > 1 ? 1.0 + a[1] : 1.0;
  double s = 0.0;
  for (int step = 1; step < kMaxSolverSteps; ++step) {
    const double x = r.X(s), y = r.Y(s), z = r.Z(s);
    const double rho2 = y * y + z * z;
    const double w = 1.0 - k * c * c * rho2;
    if (w <= kStandardRim) break;
    const double root = std::sqrt(w);
    double poly = 0.0, slope = 0.0;
    for (int i = count - 1; i >= 2; --i) {
      poly = (poly + a[i]) * rho2;
      slope = slope * rho2 + i * a[i];
    }
    // poly = Σ a_i·ρ^(2(i−1)) and slope = Σ i·a_i·ρ^(2(i−2)), each one
    // factor ρ² short of the sag terms and their derivative in ρ².
    const double sag = c * rho2 / (1.0 + root) + poly * rho2;
    const double dsag = c / root + 2.0 * slope * rho2;
    const double f = sag - x;
    const double fp = dsag * (y * r.m + z * r.n) - r.l;
    if (fp == 0.0) break;
    const double delta = -f / fp;
    if (std::fabs(delta) <= kStandardStep) {
      normal[0] = -1.0;
      normal[1] = y * dsag;
      normal[2] = z * dsag;
      NormaliseNormal(normal);
      r = {x, y, z, r.l, r.m, r.n};
      return 1;
    }
    s += delta;
  }
  r = {r.X(s), r.Y(s), r.Z(s), r.l, r.m, r.n};
  return 0;
}

using TSolve = int (*)(const double*, int, TShapeLine&, double[3]);

enum class TKind { Type1, Type2, Standard };

class TPolynomialAsphere final : public TSurfaceShape {
 public:
  TPolynomialAsphere(int code, const char* name, TKind kind, TSolve solve, TLensExport lens,
                     const char* reportName)
      : TSurfaceShape({.code = code,
                       .labels = {name, kEveryCell, {"1", "2", "3", "4", "5"}},
                       .numeric = true,
                       .kernel = kind == TKind::Standard ? TShapeLaneKernel::StandardAsphere
                                                         : TShapeLaneKernel::Scalar,
                       .lensExport = lens,
                       .reportName = reportName}),
        kind_(kind),
        solve_(solve) {}

  int Intersect(const double* a, int count, double, double& x, double& y, double& z, double L,
                double M, double N, double normal[3]) const override {
    if (count < 1) return 0;
    return SearchAlong(x, y, z, L, M, N,
                       [&](TShapeLine& r) { return solve_(a, count, r, normal); });
  }

  int TakeCoefficients(TGeneralParameters& g, Mem<double>& kept, const double* c,
                       int n) const override {
    if (kind_ == TKind::Type1)
      g.R = RadiusOfCoefficient(c[0]);
    else if (std::fabs(c[0]) < kFlatCoefficient)
      g.R = 0.0;
    else
      g.R = RadiusOfCoefficient(c[0]);
    g.Ex = 0.0;
    if (kept.Allocate(n, 1))
      for (int i = 0; i < n; ++i) kept[i] = c[i];
    return 1;
  }

  bool RadiusInCoefficient() const override { return true; }
  double RadiusCoefficient(double R) const override {
    switch (kind_) {
      case TKind::Type1:
        return -2.0 * R;
      case TKind::Type2:
        return R == 0.0 ? 0.0 : 1.0 / (2.0 * R);
      default:
        return R == 0.0 ? 0.0 : 1.0 / R;
    }
  }
  double RadiusOfCoefficient(double a0) const override {
    switch (kind_) {
      case TKind::Type1:
        return -a0 / 2.0;
      case TKind::Type2:
        return 1.0 / (2.0 * a0);
      default:
        return 1.0 / a0;
    }
  }

  // The stored coefficients, at least the first, which carries the radius
  // (a flat vertex of types 2 and standard keeps the stored one).
  int EditorCoefficients(const TSurface& s, double* c, int capacity) const override {
    const int stored = s.GetAsphericCoefficients(nullptr);
    if (stored <= capacity) s.GetAsphericCoefficients(c);
    const int n = std::max(std::min(stored, capacity), 1);
    const double r = s.General.R;
    if (kind_ == TKind::Type1 || r != 0.0) c[0] = RadiusCoefficient(r);
    return n;
  }

  void ScaleCoefficients(Mem<double>& c, double k) const override {
    const int n = c.Count();
    switch (kind_) {
      case TKind::Type1:
        for (int m = 0; m < n; ++m) c[m] *= std::pow(k, 1.0 - m);
        break;
      case TKind::Type2:
        for (int m = 0; m < n; ++m) c[m] *= std::pow(k, -(2.0 * m + 1.0));
        break;
      case TKind::Standard:
        if (n > 0) c[0] /= k;
        for (int m = 2; m < n; ++m) c[m] *= std::pow(k, -(2.0 * m - 3.0));
        break;
    }
  }

  // The coefficient 0 carries the radius; 0 has no radius to give.
  int ApplyCoefficientVariable(TSurface& s, int n, double value) const override {
    if (n == 0 && value == 0.0) return 0;
    if (!HoldCoefficient(s.AsCoef, n)) return 0;
    s.AsCoef[n] = value;
    if (n == 0) s.SetRadius(RadiusOfCoefficient(value));
    return 1;
  }

  // Type 2's terms grow with powers of ρ²: a step scaled by them moves the
  // sag by a like amount whatever the order.
  bool CoefficientStep(int k, double sag, double height, double relative,
                       double* step) const override {
    if (kind_ != TKind::Type2) return false;
    *step = sag / std::pow(height * height, k) * relative;
    return true;
  }

 private:
  TKind kind_;
  TSolve solve_;
};

}  // namespace

const TSurfaceShape* PolynomialAsphere(int code) {
  // The lens programs' type-1 polynomial has the opposite sign.
  static const TPolynomialAsphere type1(ShapeAsphereType1, "Aspheric of heigh power (type 1)",
                                        TKind::Type1, SolveType1, {"asz", -1.0}, "Heigh power");
  static const TPolynomialAsphere type2(ShapeAsphereType2, "Aspheric of heigh power (type 2)",
                                        TKind::Type2, SolveType2, {"asy"}, nullptr);
  static const TPolynomialAsphere standard(ShapeAsphereStandard,
                                           "Aspheric international (standard)", TKind::Standard,
                                           SolveStandard, {"ash"}, nullptr);
  switch (code) {
    case ShapeAsphereType1:
      return &type1;
    case ShapeAsphereType2:
      return &type2;
    case ShapeAsphereStandard:
      return &standard;
    default:
      return nullptr;
  }
}
