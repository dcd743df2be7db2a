#pragma once
// Shared pieces of the lens-array geometry, inside the surface library.

#include "foundation/mem.h"
#include "optics/surface/optics_surface_fwd.h"
#include "optics/surface/raster_zone.h"
#include "optics/surface/surface_shape.h"


// Base radii are kept finite: 0 and anything beyond the limit count as the limit.
constexpr double kBaseRadiusLimit = 1000000.0;
constexpr double kElementRadiusLimit = 100000.0;
// Half-sizes and pitches that are not given count as this.
constexpr double kUnboundedSize = 1000000.0;

double ClampedBaseRadius(double r, double limit);
MicroBase BaseOf(const TSurface& surface);
int IntersectBaseRadius(MicroBase base, double r, const double p[3], const double d[3], double* t);
// a·t² − 2·b·t + c = 0, the root nearer the vertex plane (x + t·dx); a
// vanishing a leaves the linear root.
bool SolveCylinderLike(double a, double b, double c, double x, double dx, double* t);

// A zone array value; missing cells count as 0.
inline double Coefficient(const Mem<double>& array, int i) {
  return i < array.Count() ? array[i] : 0.0;
}

struct ElementSize {
  double hx, hy;  // half-sizes of the element aperture
};

inline ElementSize ElementSizeOf(const TRasterZone& zone) {
  double hx = Coefficient(zone.PackCoef, 2) / 2.0, hy = Coefficient(zone.PackCoef, 3) / 2.0;
  if (hx == 0.0) hx = kUnboundedSize;
  if (hy == 0.0) hy = kUnboundedSize;
  if (zone.Packing == 6) hy = hx;
  return {hx, hy};
}
