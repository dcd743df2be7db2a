// The meridional section of a surface, sampled with probe rays for drawing.

#include <cmath>

#include "optics/surface/micro_shapes.h"
#include "optics/surface/surface.h"

namespace {

// Traces a probe from the local point (s0, h, 0) along the local direction;
// returns the global (x, y) of the hit, or of the start when the surface is
// missed.
DPOINT Probe(const TSurface& surface, const double start[3], const double dir[3], int* found) {
  TCurrentRay ray;
  ray.Status = 1;  // bounds must not stop a probe
  const DPOINT3 o = surface.GetOrigin();
  const DPOINT3 p = surface.LocalToGlobal(start[0], start[1], start[2], 1);
  const DPOINT3 d = surface.LocalToGlobal(dir[0], dir[1], dir[2], 1);
  ray.Pos[0] = p.x + o.x;
  ray.Pos[1] = p.y + o.y;
  ray.Pos[2] = p.z + o.z;
  ray.Dir[0] = d.x;
  ray.Dir[1] = d.y;
  ray.Dir[2] = d.z;
  if (surface.TraceRay(ray) == RayNoIntersection) {
    *found = 0;
    return {p.x + o.x, p.y + o.y};
  }
  *found = 1;
  return {ray.Pos[0], ray.Pos[1]};
}

DPOINT ProbeAt(const TSurface& surface, double h, int* found) {
  const TGeneralParameters& g = surface.General;
  double start[3] = {0.0, h, 0.0}, dir[3] = {1.0, 0.0, 0.0};
  if (surface.RasterZones.Data() != nullptr && BaseOf(surface) == MicroBase::Sphere && g.R != 0.0) {
    // Start on the base sphere and look towards its centre, so that the probe
    // meets the relief of the lens array across it.
    const double s0 = SphereSag(g.R, h * h);
    start[0] = s0;
    dir[0] = 1.0 - s0 / g.R;
    dir[1] = -h / g.R;
    const double len = std::hypot(dir[0], dir[1]);
    dir[0] /= len;
    dir[1] /= len;
  }
  return Probe(surface, start, dir, found);
}

}  // namespace

DPOINT TraceOneSurface(const TSurface& surface, double h, int* found) {
  const double hole = surface.General.DintY;
  if (std::fabs(h) >= hole) return ProbeAt(surface, h, found);
  // Inside the central hole: the chord between the section points at its rim.
  int ignored = 0;
  const DPOINT a = ProbeAt(surface, hole, &ignored);
  const DPOINT b = ProbeAt(surface, -hole, &ignored);
  *found = 1;
  const double t = -(h - hole) / (2.0 * hole);
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

int TSurface::ComputeProfile(int n, DPOINT* points, double s, double half, double /*ignored*/,
                             double centre) const {
  if (n < 2) return 0;
  if (half == 0.0) {
    half = General.DextY;
    centre = General.BoundPosYExt;
  }
  double upper = s * half + centre, lower = centre - s * half;
  Shape().MeridionalProfile(*this, n, points, upper, lower);
  return 1;
}
