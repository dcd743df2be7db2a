// Cell layouts of lens arrays: cell coordinates of a point on the base, the
// candidate cells near it, and each cell's frame.

#include <cmath>

#include "optics/surface/micro_array.h"
#include "optics/surface/micro_shapes.h"
#include "optics/surface/surface.h"

namespace {

constexpr double kOnAxis = 1e-12;
constexpr double kSqrt3 = 1.73205080756888;
constexpr double kTwoOverSqrt3 = 1.15470053837925;
// Offsets that keep the hexagonal lattice indices positive.
constexpr double kHexOffset = 1000001.0;
constexpr double kHexRowOffset = 1000000.5;

// Polar angle of (y, z) in 0..2π.
double PolarAngle(double y, double z, double rho) {
  const double c = y / rho;
  double phi;
  if (c >= 1.0)
    phi = 0.0;
  else if (c <= -1.0)
    phi = M_PI;
  else
    phi = std::acos(c);
  return z < 0.0 ? 2.0 * M_PI - phi : phi;
}

// The two lattice values of pitch p nearest to w: the rounded one first.
void TwoNearest(double w, double p, double out[2]) {
  const double q = std::fabs(w) / p;
  const double n = std::trunc(q + 0.5);
  const double m = q >= n ? n + 1.0 : n - 1.0;
  out[0] = std::copysign(n * p, w);
  out[1] = std::copysign(m * p, w);
}

// A cell's frame from the rows of M, which takes surface-frame vectors into
// the cell frame: the frame's rotation is Mᵀ, whose columns are the rows.
// Always rotated, the identity too, so that every cell transforms alike.
TRigidTransform CellFrame(double x, double y, double z, double a0, double a1, double a2, double b0,
                          double b1, double b2, double c0, double c1, double c2) {
  return {DPOINT3{x, y, z}, TRotation{{a0, b0, c0, a1, b1, c1, a2, b2, c2}}, true};
}

TRigidTransform UnturnedCell(double x, double y, double z) {
  return CellFrame(x, y, z, 1, 0, 0, 0, 1, 0, 0, 0, 1);
}

}  // namespace

int GetCellCoordinates(const TSurface& surface, int zone, const double p[3], double* u, double* v) {
  const int packing = surface.RasterZones[zone].Packing;
  const double r = ClampedBaseRadius(surface.General.R, kBaseRadiusLimit);
  const double rho = std::sqrt(p[1] * p[1] + p[2] * p[2]);
  switch (BaseOf(surface)) {
    case MicroBase::Plane:
      if (packing <= 3) {
        *u = p[1];
        *v = p[2];
      } else if (rho < kOnAxis) {
        *u = *v = 0.0;
      } else {
        *u = rho;
        *v = PolarAngle(p[1], p[2], rho);
      }
      return 1;
    case MicroBase::Sphere:
      if (packing <= 3) {
        if (r * r - p[1] * p[1] < kOnAxis) return 0;
        *u = std::asin(p[1] / r);
        const double w = p[2] / std::sqrt(r * r - p[1] * p[1]);
        if (std::fabs(w) >= 1.0) return 0;
        *v = r < 0.0 ? -std::asin(w) : std::asin(w);
        return 1;
      }
      if (std::fabs(r) <= rho) return 0;
      if (rho < kOnAxis) {
        *u = *v = 0.0;
        return 1;
      }
      if (packing == 4) {
        *u = std::asin(rho / std::fabs(r));
        *v = 0.0;
      } else if (packing == 5) {
        *u = 0.0;
        *v = PolarAngle(p[1], p[2], rho);
      } else {
        *u = std::asin(rho / r);
        *v = PolarAngle(p[1], p[2], rho);
      }
      return 1;
    case MicroBase::Cylinder:
      if (packing > 3 || std::fabs(p[1] / r) >= 1.0) return 0;
      *u = std::asin(p[1] / r);
      *v = p[2] / r;
      return 1;
  }
  return 0;
}

void FindCandidateCells(const TSurface& surface, int zone, double u, double v, double cells[4][2],
                        int* count) {
  const TRasterZone& z = surface.RasterZones[zone];
  const int packing = z.Packing;
  double p1 = Coefficient(z.PackCoef, 0);
  double p2 = z.PackCoef.Count() > 1 ? z.PackCoef[1] : kUnboundedSize;
  const bool curved = BaseOf(surface) != MicroBase::Plane;
  const double r = ClampedBaseRadius(surface.General.R, kBaseRadiusLimit);
  if (packing == 3) {
    // Hexagonal: the cell whose centre is nearest, from a skewed lattice.
    if (curved) p1 /= r;
    double f = p2;
    if (!(f >= 0.51 && f <= 3.0)) f = 1.0;
    const double h = p1 / 2.0;
    const double X = kHexOffset * h + u;
    const double Y = (kHexRowOffset * h * kTwoOverSqrt3 + v) * kSqrt3 * f;
    const double a = (Y + X) / 2.0 / h, b = (Y - X) / 2.0 / h, c = X / h;
    // A point on no lattice cell: a pitch that is 0 on this base, or a point
    // beyond every number.
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
      *count = 0;
      return;
    }
    const double i0 = std::trunc(c), i1 = std::trunc(a), i2 = std::trunc(b);
    double fa = a - i1, fb = b - i2;
    const int key = static_cast<int>(std::fmod(i0, 3.0) + 0.01 + 3.0 * std::fmod(i1, 3.0) +
                                     9.0 * std::fmod(i2, 3.0));
    switch (key) {
      case 3:
      case 4:
      case 10:
      case 11:
      case 24:
      case 26:
        fa -= 1.0;
        fb -= 1.0;
        break;
      case 8:
      case 12:
      case 19:
        fa -= 1.0;
        break;
      case 7:
      case 14:
      case 18:
        fb -= 1.0;
        break;
      default:
        break;
    }
    cells[0][0] = u - (fa - fb) * h;
    cells[0][1] = v - (fa + fb) * h / (kSqrt3 * f);
    *count = 1;
    return;
  }
  if (curved) {
    p1 /= r;
    p2 /= r;
  }
  if (packing == 5 || packing == 6) p2 = (curved ? p2 * r : p2) * M_PI / 180.0;
  double us[2], vs[2];
  switch (packing) {
    case 0:
    case 5:
      TwoNearest(v, p2, vs);
      cells[0][0] = 0.0;
      cells[0][1] = vs[0];
      cells[1][0] = 0.0;
      cells[1][1] = vs[1];
      *count = 2;
      return;
    case 1:
    case 4:
      TwoNearest(u, p1, us);
      cells[0][0] = us[0];
      cells[0][1] = 0.0;
      cells[1][0] = us[1];
      cells[1][1] = 0.0;
      *count = 2;
      return;
    default:
      TwoNearest(u, p1, us);
      TwoNearest(v, p2, vs);
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          cells[2 * j + i][0] = us[i];
          cells[2 * j + i][1] = vs[j];
        }
      *count = 4;
      return;
  }
}

TRigidTransform GetCellFrame(const TSurface& surface, int zone, double u, double v) {
  const TRasterZone& z = surface.RasterZones[zone];
  const int packing = z.Packing;
  const double r = ClampedBaseRadius(surface.General.R, kBaseRadiusLimit);
  const double su = std::sin(u), cu = std::cos(u), sv = std::sin(v), cv = std::cos(v);
  switch (BaseOf(surface)) {
    case MicroBase::Plane:
      if (packing <= 3) return UnturnedCell(0.0, u, v);
      if (packing == 4) return UnturnedCell(0.0, 0.0, 0.0);
      return CellFrame(0.0, u * cv, u * sv, 1, 0, 0, 0, cv, sv, 0, -sv, cv);
    case MicroBase::Sphere:
      if (packing <= 3) {
        const double x = r - r * cu * cv, y = r * su, zc = r * cu * sv;
        if (packing == 1 && z.MicroType == 5) return UnturnedCell(x, y, zc);
        return CellFrame(x, y, zc, cv * cu, -su, -sv * cu, cv * su, cu, -sv * su, sv, 0, cv);
      }
      if (packing == 4) return UnturnedCell((1.0 - cu) * r, 0.0, 0.0);
      return CellFrame((1.0 - cu) * r, r * su * cv, r * su * sv, cu, -cv * su, -sv * su, su,
                       cv * cu, sv * cu, 0, -sv, cv);
    case MicroBase::Cylinder:
      return CellFrame(r - r * cu, r * su, r * v, cu, -su, 0, su, cu, 0, 0, 0, 1);
  }
  return UnturnedCell(0.0, 0.0, 0.0);
}
