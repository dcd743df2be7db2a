#include "optics/surface/raster_zone.h"

#include <cmath>
#include <initializer_list>

#include "optics/surface/micro_shapes.h"

namespace {

void Fill(Mem<double>& array, std::initializer_list<double> values) {
  if (!array.Allocate(static_cast<int>(values.size()), 1)) return;
  int i = 0;
  for (double v : values) array[i++] = v;
}

}  // namespace

TRasterZone::TRasterZone() {
  SetDefaults();
}

void TRasterZone::SetDefaults() {
  Packing = 2;
  Fill(PackCoef, {10, 10, 20, 20});
  MicroType = 3;
  Fill(MicroCoef, {20, 0});
  SCType = 0;
  Fill(Origin, {0, 0, 0});
  Fill(Angle, {0, 0, 0});
  LimitType = 1;
  Fill(LimitUpper, {1000000, 100, 180});
  Fill(LimitLower, {-1000000, 0, -180});
}

void TRasterZone::TrimCoefficients() {
  int n = MicroCoef.Count();
  while (n > 0 && MicroCoef[n - 1] == 0.0) --n;
  // An all-zero list stays as it is: there is nothing to keep.
  if (n == 0 || n == MicroCoef.Count()) return;
  MicroCoef.Resize(n, 1);
}

int TRasterZone::Contains(double x, double y, double z) const {
  double d[3];
  if (SCType == 1) {
    const double phi = Coefficient(Origin, 2) * M_PI / 180.0;
    d[0] = x - Coefficient(Origin, 0);
    d[1] = y - Coefficient(Origin, 1) * std::cos(phi);
    d[2] = z - Coefficient(Origin, 1) * std::sin(phi);
  } else {
    d[0] = x - Coefficient(Origin, 0);
    d[1] = y - Coefficient(Origin, 1);
    d[2] = z - Coefficient(Origin, 2);
  }
  if (LimitType == 1) {
    const double r = std::sqrt(d[1] * d[1] + d[2] * d[2]);
    double theta = 0.0;
    if (r < 1e-12) {
      // On the zone's axis the angle is undefined; the point counts as r = 0.
    } else if (std::fabs(d[1] / r) >= 1.0) {
      theta = d[1] >= 0.0 ? 0.0 : M_PI;
    } else {
      theta = std::acos(d[1] / r);
      if (d[2] < 0.0) theta = -theta;
    }
    d[1] = r < 1e-12 ? 0.0 : r;
    d[2] = theta * 57.29577951308232;
  }
  // The polar angle runs over (-180, 180]: the half-line at exactly 180
  // degrees belongs to a sector that reaches its upper end, so that a sector
  // from -180 to 180 is the full circle.
  for (int k = 0; k < 3; ++k) {
    const bool closedAbove = LimitType == 1 && k == 2;
    const double upper = Coefficient(LimitUpper, k);
    if (!(Coefficient(LimitLower, k) < d[k] && (d[k] < upper || (closedAbove && d[k] == upper))))
      return 0;
  }
  return 1;
}
