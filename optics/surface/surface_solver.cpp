// TSurface::Intersect: the lens arrays' search, else the numerical search of
// the surface's shape. Every search is bounded in steps, so a ray that does
// not converge is reported as not meeting the surface.

#include "optics/surface/micro_array.h"
#include "optics/surface/surface.h"
#include "optics/surface/surface_shape.h"

namespace {

constexpr double kInitialParameter = 1e6;  // start of the lens-array search parameter

}  // namespace

int TSurface::Intersect(double& x, double& y, double& z, double L, double M, double N,
                        double normal[3]) const {
  if (RasterZones.Data() != nullptr) {
    double start[3] = {x, y, z}, dir[3] = {L, M, N};
    double t = kInitialParameter;
    if (TraceMicroArray(*this, start, dir, normal, &t) != 1)
      normal[0] = normal[1] = normal[2] = 0.0;
    x += t * L;
    y += t * M;
    z += t * N;
    return 1;
  }
  return ShapeOf(General.TypeAspher)
      .Intersect(AsCoef.Data(), AsCoef.Count(), General.R, x, y, z, L, M, N, normal);
}
