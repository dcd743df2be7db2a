// TraceMicroArray: where a ray meets the relief of a lens array, and the
// normal there.

#include <cmath>

#include "optics/surface/micro_array.h"
#include "optics/surface/micro_shapes.h"
#include "optics/surface/surface.h"

namespace {

constexpr double kNoNormal = 1e-12;
// Element hits farther than this from the base point are not taken.
constexpr double kElementSearch = 10000.0;

}  // namespace

int TraceMicroArray(const TSurface& surface, const double p0[3], const double d[3],
                    double normal[3], double* t) {
  const MicroBase base = BaseOf(surface);
  const double r = ClampedBaseRadius(surface.General.R, kBaseRadiusLimit);
  double tb;
  if (!IntersectBaseSurface(surface, p0, d, &tb)) {
    *t = -(p0[0] - r) / d[0];
    return -4;
  }
  const double p[3] = {p0[0] + tb * d[0], p0[1] + tb * d[1], p0[2] + tb * d[2]};
  const int zones = surface.RasterZones.Count();
  int zone = 0;
  while (zone < zones && !surface.RasterZones[zone].Contains(p[0], p[1], p[2])) ++zone;

  if (zone == zones) {
    double n[3] = {1.0, 0.0, 0.0};
    if (base != MicroBase::Plane) {
      n[0] = 1.0 - p[0] / r;
      n[1] = -p[1] / r;
      n[2] = base == MicroBase::Sphere ? -p[2] / r : 0.0;
    }
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (len < kNoNormal) return 0;
    for (int i = 0; i < 3; ++i) normal[i] = n[i] / len;
    *t = tb;
    return 1;
  }

  double u, v;
  if (!GetCellCoordinates(surface, zone, p, &u, &v)) return 0;
  double cells[4][2];
  int count = 0;
  FindCandidateCells(surface, zone, u, v, cells, &count);
  double best = kElementSearch;
  DPOINT3 bestNormal{};
  TRigidTransform bestCell;
  bool hit = false;
  for (int i = 0; i < count; ++i) {
    const TRigidTransform cell = GetCellFrame(surface, zone, cells[i][0], cells[i][1]);
    const DPOINT3 lp = cell.PointToLocal(DPOINT3{p[0], p[1], p[2]});
    const DPOINT3 ed = cell.DirectionToLocal(DPOINT3{d[0], d[1], d[2]});
    const double l[3] = {lp.x, lp.y, lp.z}, e[3] = {ed.x, ed.y, ed.z};
    double n[3], tc;
    if (!IntersectMicroElement(surface, zone, l, e, n, &tc, cells[i][0], cells[i][1])) continue;
    if (std::fabs(tc) < std::fabs(best)) {
      best = tc;
      hit = true;
      bestNormal = DPOINT3{n[0], n[1], n[2]};
      bestCell = cell;
    }
  }
  if (!hit) {
    double start[3] = {p0[0], p0[1], p0[2]};
    double te = tb;
    IntersectArrayEnvelope(surface, start, d, zone, &te);
    *t = te;
    return -4;
  }
  *t = tb + best;
  const DPOINT3 back = bestCell.DirectionToGlobal(bestNormal);
  normal[0] = back.x, normal[1] = back.y, normal[2] = back.z;
  return 1;
}
