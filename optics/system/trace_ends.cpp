#include "optics/system/trace_ends.h"

#include "foundation/geometry.h"
#include "optics/system/optical_system.h"

namespace {

DPOINT3 Point(const double v[3]) { return {v[0], v[1], v[2]}; }

}  // namespace

void HandBackInFrame(const TSurface& last, TCurrentRay& ray) {
  const TRigidTransform frame = last.Frame();
  const DPOINT3 p = frame.PointToLocal(Point(ray.Pos));
  const DPOINT3 d = frame.DirectionToLocal(Point(ray.Dir));
  ray.Pos[0] = p.x, ray.Pos[1] = p.y, ray.Pos[2] = p.z;
  ray.Dir[0] = d.x, ray.Dir[1] = d.y, ray.Dir[2] = d.z;
}

void EndReference(TEikonalInfo& reference, const TCurrentRay& ray, double path) {
  for (int c = 0; c < 3; ++c) {
    reference.RefEndPoint[c] = ray.Pos[c];
    reference.RefEndDir[c] = ray.Dir[c];
  }
  reference.RefStart = path;
}

double PathDifference(const TOpticalSystemInformation& info, const TEikonalInfo& reference,
                      const TCurrentRay& ray, double path) {
  const DPOINT3 offset = Point(ray.Pos) - Point(reference.RefEndPoint);
  const DPOINT3 dir = Point(ray.Dir), endDir = Point(reference.RefEndDir);
  double t;
  if (info.ImageFinite) {
    t = Dot(offset, dir);
  } else {
    const double along = Dot(dir, endDir);
    t = along != 0.0 ? Dot(offset, endDir) / along : 0.0;
  }
  return path - t - reference.RefStart;
}
