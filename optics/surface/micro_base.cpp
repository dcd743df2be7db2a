// Base shapes of lens arrays and the sags of their elements.

#include <cmath>

#include "optics/surface/micro_array.h"
#include "optics/surface/micro_shapes.h"
#include "optics/surface/surface.h"

namespace {

constexpr double kLineFlat = 1e-12;

// The root of a quadratic written as a·t² − 2·b·t + c = 0 whose hit lies
// nearer the vertex plane (x + t·dx); the first on a tie.
double NearerRoot(double x, double dx, double first, double second) {
  return std::fabs(x + second * dx) < std::fabs(x + first * dx) ? second : first;
}

}  // namespace

double ClampedBaseRadius(double r, double limit) {
  if (r == 0.0) return limit;
  if (std::fabs(r) > limit) return std::copysign(limit, r);
  return r;
}

MicroBase BaseOf(const TSurface& surface) { return surface.Shape().ArrayBase(); }

bool SolveCylinderLike(double a, double b, double c, double x, double dx, double* t) {
  if (std::fabs(a) >= kLineFlat) {
    const double disc = b * b - a * c;
    if (disc < 0.0) return false;
    const double s = std::sqrt(disc);
    *t = NearerRoot(x, dx, (b - s) / a, (b + s) / a);
    return true;
  }
  if (std::fabs(b) < kLineFlat) return false;
  *t = c / (2.0 * b);
  return true;
}

int IntersectBaseRadius(MicroBase base, double r, const double p[3], const double d[3], double* t) {
  switch (base) {
    case MicroBase::Plane:
      if (std::fabs(d[0]) < kLineFlat) return 0;
      *t = -p[0] / d[0];
      return 1;
    case MicroBase::Sphere: {
      const double b = (r - p[0]) * d[0] - d[1] * p[1] - d[2] * p[2];
      const double disc = b * b - (p[2] * p[2] + p[1] * p[1] + (p[0] - 2.0 * r) * p[0]);
      if (disc < kLineFlat) return 0;
      const double s = std::sqrt(disc);
      *t = NearerRoot(p[0], d[0], b - s, b + s);
      return 1;
    }
    case MicroBase::Cylinder: {
      const double a = 1.0 - d[2] * d[2];
      const double c = p[1] * p[1] + (p[0] - 2.0 * r) * p[0];
      const double b = (r - p[0]) * d[0] - d[1] * p[1];
      return SolveCylinderLike(a, b, c, p[0], d[0], t) ? 1 : 0;
    }
  }
  return 0;
}

int IntersectBaseSurface(const TSurface& surface, const double p[3], const double d[3], double* t) {
  return IntersectBaseRadius(BaseOf(surface),
                             ClampedBaseRadius(surface.General.R, kBaseRadiusLimit), p, d, t);
}

int IntersectArrayEnvelope(const TSurface& surface, double p[3], const double d[3], int zone,
                           double* t) {
  const TRasterZone& z = surface.RasterZones[zone];
  const ElementSize size = ElementSizeOf(z);
  double sag = 0.0;
  if (z.MicroType != 6 && z.MicroType != 7)
    sag = MicroConicSag(Coefficient(z.MicroCoef, 0), Coefficient(z.MicroCoef, 1),
                        std::fmin(size.hx, size.hy));
  p[0] -= sag;
  const double r = ClampedBaseRadius(ClampedBaseRadius(surface.General.R, kBaseRadiusLimit) - sag,
                                     kBaseRadiusLimit);
  return IntersectBaseRadius(BaseOf(surface), r, p, d, t);
}

double MicroConicSag(double r, double e2, double h) {
  if (r == 0.0) return 0.0;
  const double k = 1.0 - e2;
  const double disc = r * r - h * h * k;
  if (disc >= 0.0) {
    if (k == 0.0) {
      h = std::fmin(std::fabs(h), 10.0 * std::fabs(r));
      return h * h / (2.0 * r);
    }
    return (r - std::copysign(std::sqrt(disc), r)) / k;
  }
  return k == 0.0 ? r : r / k;
}

double EvalSagPolynomial(const double* c, int n, double x, double* derivative) {
  double value = 0.0, slope = 0.0;
  for (int i = n - 1; i >= 0; --i) {
    value = (value + c[i]) * x;
    slope = slope * x + (i + 1) * c[i];
  }
  *derivative = slope;
  return value;
}
