#include "editor/beam_fit.h"

#include <cmath>
#include <utility>

#include "optics/image/system_image.h"
#include "optics/system/ray_trace.h"
#include "optics/system/surface_placement.h"
#include "optics/system/system_preparation.h"

namespace {

// Apertures get this much room over the traced beam width.
constexpr double kApertureRoom = 1.001;

}  // namespace

void PrepareElement(TSystemImage& element) {
  PrepareSystem(element, 0.0, 0, 0);
  if (element.Count() > 0) element.Surface(0)->General.NBefore = 1.0;
}

TCurrentRay GetBeamRay(const TInsertedElementInfo& info, int k) {
  TCurrentRay ray;
  InitRayAt(ray, 0.0, 0.0, 0.0);
  const TBeamRay& beam = info.Rays[k];
  ray.Dir[0] = beam.direction.x;
  ray.Dir[1] = beam.direction.y;
  ray.Dir[2] = beam.direction.z;
  DPOINT3 p = beam.point;
  if (info.AlignElement) {
    p.x -= info.Rays[0].point.x;
    p.y -= info.Rays[0].point.y;
    p.z -= info.Rays[0].point.z;
  }
  ray.Pos[0] = p.x;
  ray.Pos[1] = p.y;
  ray.Pos[2] = p.z;
  return ray;
}

int FitToBeam(TSystemImage& element, const TInsertedElementInfo& info, int fitMode,
              double* dBeam) {
  PrepareElement(element);
  TCurrentRay rays[3] = {GetBeamRay(info, 0), GetBeamRay(info, 1), GetBeamRay(info, 2)};
  // Traced whole: a bound only marks a ray, so the beam is measured beyond
  // the apertures it is about to set.
  for (TCurrentRay& ray : rays) ray.Status = 1;
  if (info.Symmetry) {
    // The marginal ray nearer the axis becomes the mirror image of the other.
    TCurrentRay* nearer = &rays[1];
    TCurrentRay* farther = &rays[2];
    if (std::fabs(rays[1].Pos[1]) > std::fabs(rays[2].Pos[1])) std::swap(nearer, farther);
    nearer->Pos[1] = -farther->Pos[1];
    nearer->Dir[0] = farther->Dir[0];
    nearer->Dir[1] = -farther->Dir[1];
  }
  Mem<TIntersectionPoint> points[3];
  for (int k = 0; k < 3; ++k)
    if (!TraceRay(element, rays[k], 1, &points[k], 0)) return 0;
  const int count = element.Count();
  for (int k = 0; k < 3; ++k)
    if (points[k].Count() < count) return 0;

  // A ray that meets a surface almost along it does so at a distance no
  // outline should reach: that surface counts as missed.
  const double reach = kMaxOutlineStretch * info.BeamDiameter;
  if (reach > 0.0)
    for (int i = 0; i < count; ++i)
      for (int k = 1; k < 3; ++k)
        if (!(std::hypot(points[k][i].x - points[0][i].x,
                         points[k][i].y - points[0][i].y) <= reach))
          return 0;

  for (int i = 0; i < count; ++i) {
    const TIntersectionPoint& b = points[1][i];
    const TIntersectionPoint& c = points[2][i];
    const double dist = std::hypot(b.x - c.x, b.y - c.y);
    if (i == 0 && dBeam) *dBeam = dist;
    element.Surface(i)->General.DextY = dist * kApertureRoom * 0.5;
    // The hit points are global: the surface moves onto the beam's middle in
    // the element's own (global) frame.
    if (fitMode != kFitAperturesOnly)
      SetSurfacePosition(element, i, 0, 0.5 * (b.x + c.x), 0.5 * (b.y + c.y), rays[0].Pos[2], 1);
  }
  return 1;
}
