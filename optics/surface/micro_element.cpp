// One micro element in its cell frame: flat apertures and frames, conic and
// cylindrical lenslets, anamorphic polynomial lenslets and toroidal rings and
// strips.

#include <algorithm>
#include <cmath>

#include "optics/surface/micro_array.h"
#include "optics/surface/micro_shapes.h"
#include "optics/surface/ray_limits.h"
#include "optics/surface/surface.h"

namespace {

constexpr double kLineFlat = 1e-12;
constexpr double kPolynomialStep = 1e-8;
constexpr double kTorusStep = 1e-6;
constexpr double kTorusStepLimit = 100000.0;
// The sag terms of the polynomial lenslet: two of its own and every further
// coefficient a zone section can hold.
constexpr int kMaxPolynomialTerms = 2 + 100;

bool Normalised(double n[3]) {
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (len == 0.0) return false;
  n[0] /= len;
  n[1] /= len;
  n[2] /= len;
  return true;
}

bool InsideEllipse(double y, double z, double a, double b) {
  return (y / a) * (y / a) + (z / b) * (z / b) <= 1.0;
}

// Flat apertures (0), rectangular frames (6) and elliptic rings (7).
bool FlatElement(int type, const Mem<double>& c, ElementSize size, const double l[3],
                 const double e[3], double n[3], double* t) {
  if (std::fabs(e[0]) < kTinyMagnitude) return false;
  *t = -l[0] / e[0];
  const double y = l[1] + *t * e[1], z = l[2] + *t * e[2];
  n[0] = 1.0;
  n[1] = n[2] = 0.0;
  if (type == 0) return InsideEllipse(y, z, size.hx, size.hy);
  if (y == 0.0 && z == 0.0) return true;  // the centre always passes
  const double a1 = Coefficient(c, 0) / 2.0, a2 = Coefficient(c, 1) / 2.0;
  const double b1 = Coefficient(c, 2) / 2.0, b2 = Coefficient(c, 3) / 2.0;
  if (type == 6) {
    if (std::fabs(y) > a1 || std::fabs(z) > a2) return false;
    return !(std::fabs(y) < b1 && std::fabs(z) < b2);
  }
  if (!InsideEllipse(y, z, a1, a2)) return false;
  return !(b1 > 0.0 && b2 > 0.0 && (y / b1) * (y / b1) + (z / b2) * (z / b2) < 1.0);
}

// Conic lenslets: cylindrical in y (1), in z (2), rotational (3).
bool ConicElement(int type, double rm, double e2, ElementSize size, const double l[3],
                  const double e[3], double n[3], double* t) {
  const double k = 1.0 - e2;
  const double x = l[0], y = l[1], z = l[2];
  double a, b, c;
  if (type == 1) {
    a = (1.0 - e[2] * e[2]) - e2 * e[0] * e[0];
    c = y * y + (k * x - 2.0 * rm) * x;
    b = (rm - k * x) * e[0] - e[1] * y;
  } else if (type == 2) {
    a = (1.0 - e[1] * e[1]) - e2 * e[0] * e[0];
    c = z * z + (k * x - 2.0 * rm) * x;
    b = (rm - k * x) * e[0] - e[2] * z;
  } else {
    a = 1.0 - e2 * e[0] * e[0];
    c = z * z + y * y + (k * x - 2.0 * rm) * x;
    b = (rm - k * x) * e[0] - e[1] * y - e[2] * z;
  }
  if (!SolveCylinderLike(a, b, c, x, e[0], t)) return false;
  const double hx = x + *t * e[0], hy = y + *t * e[1], hz = z + *t * e[2];
  if (type == 1 && std::fabs(hy) > size.hx) return false;
  if (type == 2 && std::fabs(hz) > size.hy) return false;
  if (type == 3 && !InsideEllipse(hy, hz, size.hx, size.hy)) return false;
  n[0] = 1.0 - k * hx / rm;
  n[1] = type == 2 ? 0.0 : -hy / rm;
  n[2] = type == 1 ? 0.0 : -hz / rm;
  return Normalised(n);
}

// Ax·y² + Ay·z² = P(x), P(x) = 2·Rm·x + (e2 − 1)·x² + Σ(i ≥ 4) c_i·x^(i−1).
bool PolynomialElement(const Mem<double>& coef, double rm, double e2, ElementSize size,
                       const double l[3], const double e[3], double n[3], double* t) {
  const int count = coef.Count();
  double poly[kMaxPolynomialTerms];
  int terms = 2;
  poly[0] = 2.0 * rm;
  poly[1] = e2 - 1.0;
  for (int i = 4; i < count && terms < kMaxPolynomialTerms; ++i) poly[terms++] = coef[i];
  const double ax = Coefficient(coef, 2), ay = Coefficient(coef, 3);
  const double q = e2 - 1.0;
  double x = l[0], y = l[1], z = l[2];
  const double a = ay * e[2] * e[2] + ax * e[1] * e[1] - q * e[0] * e[0];
  const double c = ay * z * z + ax * y * y - (q * x + 2.0 * rm) * x;
  const double b = (q * x + rm) * e[0] - ax * e[1] * y - ay * e[2] * z;
  double s = 0.0;
  if (std::fabs(a) >= kLineFlat && b * b - a * c >= 0.0) {
    SolveCylinderLike(a, b, c, x, e[0], &s);
  } else if (std::fabs(a) < kLineFlat && std::fabs(b) >= kLineFlat) {
    s = c / (2.0 * b);
  } else {
    if (std::fabs(e[0]) < kTinyMagnitude) return false;
    s = -x / e[0];
  }
  x += s * e[0];
  y += s * e[1];
  z += s * e[2];
  for (int step = 0; step < kMaxSolverSteps; ++step) {
    double slope;
    const double f = ax * y * y + ay * z * z - EvalSagPolynomial(poly, terms, x, &slope);
    const double g[3] = {slope, -2.0 * ax * y, -2.0 * ay * z};
    const double ge = g[0] * e[0] + g[1] * e[1] + g[2] * e[2];
    if (ge == 0.0) return false;
    const double delta = f / ge;
    if (std::fabs(delta) <= kPolynomialStep) {
      if (!InsideEllipse(y, z, size.hx, size.hy)) return false;
      n[0] = g[0];
      n[1] = g[1];
      n[2] = g[2];
      *t = s;
      return Normalised(n);
    }
    s += delta;
    x += delta * e[0];
    y += delta * e[1];
    z += delta * e[2];
  }
  return false;
}

// Toroidal rings (packing 4), strips (packing 1) and the strips of packings
// 0 and 5, solved in units of the larger radius.
bool TorusElement(const TSurface& surface, const TRasterZone& zone, double rm, double e2,
                  ElementSize size, const double l[3], const double e[3], double n[3], double* t,
                  double u) {
  const int packing = zone.Packing;
  if (packing != 0 && packing != 1 && packing != 4 && packing != 5) return false;
  const double k = 1.0 - e2;
  const bool curved = BaseOf(surface) != MicroBase::Plane;
  const double rb = ClampedBaseRadius(surface.General.R, kElementRadiusLimit);
  double rt = (packing == 0 || packing == 5) ? -rm : rm;
  if (rt == 0.0 || std::fabs(rt) > kBaseRadiusLimit) rt = kBaseRadiusLimit;
  const double scale = std::max(std::fabs(rb), std::fabs(rt));
  const double Rb = rb / scale, Rt = rt / scale;
  double x = l[0] / scale, y = l[1] / scale, z = l[2] / scale;
  double rho0 = 0.0;
  const double su = std::sin(u), cu = std::cos(u);
  if (packing == 4) {
    if (curved) {
      x += (1.0 - cu) * Rt;
      rho0 = su * Rb - std::fabs(su) * Rt;
    } else {
      rho0 = u / scale;
    }
  } else if (packing == 1) {
    x -= cu * Rb;
    y += su * Rt;
    rho0 = (Rb - Rt) * cu;
  } else {
    x -= Rb;
  }
  double s = 0.0;
  bool converged = false;
  double g[3] = {0.0, 0.0, 0.0};
  for (int step = 0; step < kMaxSolverSteps; ++step) {
    double f, factor = 4.0;
    if (packing == 4) {
      const double gg = k * x * x + y * y + z * z - 2.0 * Rt * x;
      f = (gg + rho0 * rho0) * (gg + rho0 * rho0) - 4.0 * rho0 * rho0 * (y * y + z * z);
      g[0] = (gg + rho0 * rho0) * (k * x - Rt);
      g[1] = (gg - rho0 * rho0) * y;
      g[2] = (gg - rho0 * rho0) * z;
    } else if (packing == 1) {
      const double h = y * y + x * x + z * z + rho0 * rho0 - Rt * Rt;
      f = h * h - 4.0 * rho0 * rho0 * (x * x + z * z);
      g[0] = (h - 2.0 * rho0 * rho0) * x;
      g[1] = h * y;
      g[2] = (h - 2.0 * rho0 * rho0) * z;
    } else {
      const double a = 2.0 * Rt * Rb + z * z + (Rb * Rb + x * x + y * y) * k;
      const double bb = (2.0 * (k * Rb + Rt)) * (2.0 * (k * Rb + Rt));
      if (bb == 0.0) return false;
      f = a * a / bb - (x * x + y * y);
      const double c = 4.0 * a / bb;
      const double gk = c * k - 2.0;
      g[0] = gk * x;
      g[1] = gk * y;
      g[2] = c * z;
      factor = 1.0;
    }
    const double product = factor * (e[0] * g[0] + e[1] * g[1] + e[2] * g[2]);
    if (product == 0.0) return false;
    const double delta = -f / product;
    if (std::fabs(delta) > kTorusStepLimit) return false;
    s += delta;
    x += delta * e[0];
    y += delta * e[1];
    z += delta * e[2];
    if (std::fabs(delta * scale) < kTorusStep) {
      converged = true;
      break;
    }
  }
  if (!converged) return false;
  const double bound = std::fabs(size.hx / rb);
  if (packing == 4) {
    if (curved) {
      const double angle = std::atan(std::sqrt(y * y + z * z) / std::fabs(x - (Rb - Rt) * cu - Rt));
      if (std::fabs(angle - std::fabs(u)) > bound) return false;
    } else if (std::fabs(std::sqrt(y * y + z * z) * scale - std::fabs(u)) > size.hx) {
      return false;
    }
  } else if (packing == 1) {
    const double yr = y + (Rb - Rt) * su;
    const double angle = std::atan(std::fabs(yr) / std::sqrt(x * x + z * z));
    if (std::fabs(angle - std::fabs(u)) > bound) return false;
  } else if (std::fabs(z * scale) > size.hy) {
    return false;
  }
  n[0] = g[0];
  n[1] = g[1];
  n[2] = g[2];
  *t = s * scale;
  return Normalised(n);
}

}  // namespace

bool IntersectMicroElement(const TSurface& surface, int zone, const double l[3], const double e[3],
                           double normal[3], double* t, double u, double /*v*/) {
  const TRasterZone& z = surface.RasterZones[zone];
  const ElementSize size = ElementSizeOf(z);
  const double rm = Coefficient(z.MicroCoef, 0), e2 = Coefficient(z.MicroCoef, 1);
  *t = 0.0;
  switch (z.MicroType) {
    case 0:
    case 6:
    case 7:
      return FlatElement(z.MicroType, z.MicroCoef, size, l, e, normal, t);
    case 1:
    case 2:
    case 3:
      // A lenslet without curvature is its flat aperture.
      if (rm == 0.0) return FlatElement(0, z.MicroCoef, size, l, e, normal, t);
      return ConicElement(z.MicroType, rm, e2, size, l, e, normal, t);
    case 4:
      return PolynomialElement(z.MicroCoef, rm, e2, size, l, e, normal, t);
    case 5:
      return TorusElement(surface, z, rm, e2, size, l, e, normal, t, u);
    default:
      return false;
  }
}
