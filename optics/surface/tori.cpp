// The tori, solved by Newton searches along the ray in coordinates scaled by
// the larger radius:
//   torus       (x′² + y² + z² + D² − R1²)² = 4·D²·(x′² + z²),
//               x′ = x − R2, D = R2 − R1: radius R1 = R in x-y, R2 = a1 in x-z
//   ring torus  ((1 − a2)·x² + ρ² − 2·R·x + a1²)² = 4·a1²·ρ², ρ² = y² + z²:
//               the conic profile of radius R and squared eccentricity a2
//               revolved at the distance a1 from the axis
// Both keep exactly three coefficients, a0 = R.

#include <algorithm>
#include <cmath>

#include "optics/surface/ray_limits.h"
#include "optics/surface/shape_solver.h"
#include "optics/surface/surface.h"
#include "optics/surface/surface_shape.h"

namespace {

constexpr double kTorusStep = 1e-6;        // last step of the tori, mm
constexpr double kTorusRadiusLimit = 1e6;  // a torus radius beyond this is flat
constexpr double kRingRadiusLimit = 1e7;
constexpr double kRingStepLimit = 1e5;  // a ring-torus step beyond this has run away, mm
constexpr double kRingSlope = 1e-12;
constexpr double kTorusAperture = 0.99;  // usable fraction of the smaller torus radius
constexpr int kTorusCoefficients = 3;

int SolveTorus(double r1, double r2, TShapeLine& r, double normal[3]) {
  if (r1 == 0.0 || std::fabs(r1) > kTorusRadiusLimit) r1 = std::copysign(kTorusRadiusLimit, r2);
  if (r2 == 0.0 || std::fabs(r2) > kTorusRadiusLimit) r2 = std::copysign(kTorusRadiusLimit, r1);
  if (r1 == r2) r2 = r1 + 1e-6;
  const double scale = std::max(std::fabs(r1), std::fabs(r2));
  const double smaller = std::min(std::fabs(r1), std::fabs(r2));
  const double R1 = r1 / scale, R2 = r2 / scale, D = R2 - R1;
  double x = r.x / scale, y = r.y / scale, z = r.z / scale;
  if ((r1 > 0.0) == (r2 > 0.0)) {
    // Start on the sphere of radius R2 through the vertex, nearer root.
    const double b = 2.0 * (z * r.n + y * r.m + (x - R2) * r.l);
    const double c = z * z + y * y + (x - 2.0 * R2) * x;
    const double disc = b * b - 4.0 * c;
    if (disc >= 0.0) {
      const double t1 = (-b + std::sqrt(disc)) / 2.0, t2 = (-b - std::sqrt(disc)) / 2.0;
      const double t = std::fabs(x + t1 * r.l) < std::fabs(x + t2 * r.l) ? t1 : t2;
      x += t * r.l;
      y += t * r.m;
      z += t * r.n;
    }
  }
  bool converged = false;
  double grad[3] = {0.0, 0.0, 0.0};
  for (int step = 0; step < kMaxSolverSteps; ++step) {
    const double xp = x - R2;
    const double e = xp * xp + y * y + z * z + D * D - R1 * R1;
    const double f = e * e - 4.0 * D * D * (xp * xp + z * z);
    grad[0] = 4.0 * xp * (e - 2.0 * D * D);
    grad[1] = 4.0 * y * e;
    grad[2] = 4.0 * z * (e - 2.0 * D * D);
    const double fp = grad[0] * r.l + grad[1] * r.m + grad[2] * r.n;
    if (fp == 0.0) {
      converged = f == 0.0;
      break;
    }
    const double delta = -f / fp;
    x += delta * r.l;
    y += delta * r.m;
    z += delta * r.n;
    if (std::fabs(delta * scale) < kTorusStep) {
      converged = true;
      break;
    }
  }
  const double limit = kTorusAperture * smaller;
  const double ry = y * scale, rz = z * scale;
  if (!converged || ry * ry + rz * rz > limit * limit) {
    r.x = std::copysign(limit, r1);
    return 0;
  }
  const double xp = x - R2;
  const double e = xp * xp + y * y + z * z + D * D - R1 * R1;
  normal[0] = -4.0 * xp * (e - 2.0 * D * D);
  normal[1] = -4.0 * y * e;
  normal[2] = -4.0 * z * (e - 2.0 * D * D);
  if (normal[0] == 0.0 && normal[1] == 0.0 && normal[2] == 0.0) normal[0] = 1.0;
  NormaliseNormal(normal);
  r.x = x * scale;
  r.y = y * scale;
  r.z = z * scale;
  return 1;
}

int SolveRingTorus(double r1, double r2, double ex, TShapeLine& r, double normal[3]) {
  if (r1 == 0.0 || std::fabs(r1) > kRingRadiusLimit) r1 = kRingRadiusLimit;
  if (std::fabs(r2) > kRingRadiusLimit) r2 = kRingRadiusLimit;
  const double e = 1.0 - ex;
  const double scale = std::max(std::fabs(r1), std::fabs(r2));
  const double R1 = r1 / scale, R2 = r2 / scale;
  double x = r.x / scale, y = r.y / scale, z = r.z / scale;
  for (int step = 0; step < kMaxSolverSteps; ++step) {
    const double rho2 = y * y + z * z;
    const double q = e * x * x + rho2 - 2.0 * R1 * x;
    const double f = (q + R2 * R2) * (q + R2 * R2) - 4.0 * R2 * R2 * rho2;
    const double g0 = 4.0 * (q + R2 * R2) * (e * x - R1);
    const double g1 = 4.0 * y * (q - R2 * R2), g2 = 4.0 * z * (q - R2 * R2);
    const double fp = g0 * r.l + g1 * r.m + g2 * r.n;
    // Without an offset the equation is a square, flat on the surface itself:
    // a start exactly on it is taken as it is.
    const bool onSurface = f == 0.0;
    if (!onSurface && std::fabs(fp) < kRingSlope) break;
    const double delta = onSurface ? 0.0 : -f / fp;
    if (std::fabs(delta * scale) > kRingStepLimit) break;
    x += delta * r.l;
    y += delta * r.m;
    z += delta * r.n;
    if (std::fabs(delta * scale) < kTorusStep) {
      const double rho2n = y * y + z * z;
      const double qn = e * x * x + rho2n - 2.0 * R1 * x;
      normal[0] = -4.0 * (qn + R2 * R2) * (e * x - R1);
      normal[1] = -4.0 * y * (qn - R2 * R2);
      normal[2] = -4.0 * z * (qn - R2 * R2);
      if (normal[0] == 0.0 && normal[1] == 0.0 && normal[2] == 0.0) normal[0] = 1.0;
      NormaliseNormal(normal);
      r.x = x * scale;
      r.y = y * scale;
      r.z = z * scale;
      return 1;
    }
  }
  r.x = e > 0.0 ? r1 / e : 0.0;
  return 0;
}

enum class TKind { Torus, Ring };

class TTorusFamily final : public TSurfaceShape {
 public:
  TTorusFamily(int code, const TShapeLabels& labels, TKind kind)
      : TSurfaceShape({.code = code,
                       .labels = labels,
                       .numeric = true,
                       .fixedCount = kTorusCoefficients,
                       .fineProfile = true,
                       .fineOutline = true}),
        kind_(kind) {}

  int Intersect(const double* a, int count, double R, double& x, double& y, double& z, double L,
                double M, double N, double normal[3]) const override {
    const double r2 = count > 1 ? a[1] : 0.0;
    return SearchAlong(x, y, z, L, M, N, [&](TShapeLine& r) {
      return kind_ == TKind::Torus ? SolveTorus(R, r2, r, normal)
                                   : SolveRingTorus(R, r2, count > 2 ? a[2] : 0.0, r, normal);
    });
  }

  int TakeCoefficients(TGeneralParameters& g, Mem<double>& kept, const double* c,
                       int n) const override {
    if (kept.Allocate(kTorusCoefficients, 1))
      for (int i = 0; i < kTorusCoefficients; ++i) kept[i] = i < n ? c[i] : 0.0;
    g.R = c[0];
    g.Ex = 0.0;
    return 1;
  }

  bool RadiusInCoefficient() const override { return true; }

  int EditorCoefficients(const TSurface& s, double* c, int capacity) const override {
    const int stored = s.GetAsphericCoefficients(nullptr);
    if (stored <= capacity) s.GetAsphericCoefficients(c);
    const int n = std::min(stored, capacity);
    c[0] = s.General.R;
    return n == 0 ? kTorusCoefficients : n;
  }

  // A torus given no second radius is round in both sections.
  int CompleteEditorCoefficients(double* c, int, bool secondGiven) const override {
    if (!secondGiven) c[1] = c[0];
    return kTorusCoefficients;
  }

  int ApplyCoefficientVariable(TSurface& s, int n, double value) const override {
    if (!HoldCoefficient(s.AsCoef, n)) return 0;
    s.AsCoef[n] = value;
    if (n == 0) s.SetRadius(value);
    return 1;
  }

 private:
  TKind kind_;
};

}  // namespace

const TSurfaceShape* TorusShape(int code) {
  static const TTorusFamily torus(ShapeTorus, {"Tor", 2, {"Rm", "Rs", "", "", ""}}, TKind::Torus);
  static const TTorusFamily ring(ShapeRingTorus, {"Tor (ring)", 3, {"Rm", "R0", "e2", "", ""}},
                                 TKind::Ring);
  switch (code) {
    case ShapeTorus:
      return &torus;
    case ShapeRingTorus:
      return &ring;
    default:
      return nullptr;
  }
}
