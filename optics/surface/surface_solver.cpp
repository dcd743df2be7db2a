// TSurface::Intersect: Newton searches along the ray for the shapes without a
// closed-form intersection. Every search is bounded in steps, so a ray that
// does not converge is reported as not meeting the surface.

#include <algorithm>
#include <cmath>

#include "optics/surface/micro_array.h"
#include "optics/surface/ray_limits.h"
#include "optics/surface/surface.h"

namespace {

constexpr double kResidual = 1e-10;        // |F| accepted as on the surface, mm
constexpr double kTorusStep = 1e-6;        // last step of the tori, mm
constexpr double kTorusRadiusLimit = 1e6;  // a torus radius beyond this is flat
constexpr double kRingRadiusLimit = 1e7;
constexpr double kRingStepLimit = 1e5;  // a ring-torus step beyond this has run away, mm
constexpr double kRingSlope = 1e-12;
constexpr double kTorusAperture = 0.99;    // usable fraction of the smaller torus radius
constexpr double kInitialParameter = 1e6;  // start of the lens-array search parameter

struct Line {
  double x, y, z, l, m, n;
  double X(double s) const { return x + s * l; }
  double Y(double s) const { return y + s * m; }
  double Z(double s) const { return z + s * n; }
};

void Normalise(double v[3]) {
  const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (len == 0.0) return;
  v[0] /= len;
  v[1] /= len;
  v[2] /= len;
}

// y² + z² + Σ a_i·x^(i+1) = 0.
int SolveType1(const double* a, int count, Line& r, double normal[3]) {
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
      Normalise(normal);
      r = {r.X(s), r.Y(s), r.Z(s), r.l, r.m, r.n};
      return 1;
    }
  }
  r = {r.X(s), r.Y(s), r.Z(s), r.l, r.m, r.n};
  return 0;
}

// x = Σ a_i·ρ^(2(i+1)).
int SolveType2(const double* a, int count, Line& r, double normal[3]) {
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
      Normalise(normal);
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

// x = c·ρ²/(1 + √(1 − K·c²·ρ²)) + Σ(i ≥ 2) a_i·ρ^(2i).
int SolveStandard(const double* a, int count, Line& r, double normal[3]) {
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
      Normalise(normal);
      r = {x, y, z, r.l, r.m, r.n};
      return 1;
    }
    s += delta;
  }
  r = {r.X(s), r.Y(s), r.Z(s), r.l, r.m, r.n};
  return 0;
}

// (x′² + y² + z² + D² − R1²)² = 4·D²·(x′² + z²), x′ = x − R2, D = R2 − R1.
int SolveTorus(double r1, double r2, Line& r, double normal[3]) {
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
  Normalise(normal);
  r.x = x * scale;
  r.y = y * scale;
  r.z = z * scale;
  return 1;
}

// ((1 − a2)·x² + ρ² − 2·R·x + a1²)² = 4·a1²·ρ².
int SolveRingTorus(double r1, double r2, double ex, Line& r, double normal[3]) {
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
      Normalise(normal);
      r.x = x * scale;
      r.y = y * scale;
      r.z = z * scale;
      return 1;
    }
  }
  r.x = e > 0.0 ? r1 / e : 0.0;
  return 0;
}

}  // namespace

int TSurface::Intersect(double& x, double& y, double& z, double L, double M, double N,
                        double normal[3]) const {
  if (RasterZones.data != nullptr) {
    double start[3] = {x, y, z}, dir[3] = {L, M, N};
    double t = kInitialParameter;
    if (TraceMicroArray(*this, start, dir, normal, &t) != 1)
      normal[0] = normal[1] = normal[2] = 0.0;
    x += t * L;
    y += t * M;
    z += t * N;
    return 1;
  }
  const double* a = AsCoef.data;
  const int count = AsCoef.nx * AsCoef.ny;
  Line r{x, y, z, L, M, N};
  int found;
  switch (General.TypeAspher) {
    case ShapeAsphereType1:
      if (count < 1) return 0;
      found = SolveType1(a, count, r, normal);
      break;
    case ShapeAsphereType2:
      if (count < 1) return 0;
      found = SolveType2(a, count, r, normal);
      break;
    case ShapeAsphereStandard:
      if (count < 1) return 0;
      found = SolveStandard(a, count, r, normal);
      break;
    case ShapeTorus:
      found = SolveTorus(General.R, count > 1 ? a[1] : 0.0, r, normal);
      break;
    case ShapeRingTorus:
      found = SolveRingTorus(General.R, count > 1 ? a[1] : 0.0, count > 2 ? a[2] : 0.0, r, normal);
      break;
    default:
      return 1;  // no shape to solve: the caller finds no normal
  }
  x = r.x;
  y = r.y;
  z = r.z;
  return found;
}
