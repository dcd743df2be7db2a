#include "optics/system/trace_ends.h"

namespace {

double Dot(const double a[3], const double b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

void HandBackInFrame(const TSurface& last, TCurrentRay& ray) {
  const TRigidTransform frame = last.Frame();
  const DPOINT3 p = frame.PointToLocal(DPOINT3{ray.Pos[0], ray.Pos[1], ray.Pos[2]});
  const DPOINT3 d = frame.DirectionToLocal(DPOINT3{ray.Dir[0], ray.Dir[1], ray.Dir[2]});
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
  const double offset[3] = {ray.Pos[0] - reference.RefEndPoint[0],
                            ray.Pos[1] - reference.RefEndPoint[1],
                            ray.Pos[2] - reference.RefEndPoint[2]};
  double t;
  if (info.ImageFinite) {
    t = Dot(offset, ray.Dir);
  } else {
    const double along = Dot(ray.Dir, reference.RefEndDir);
    t = along != 0.0 ? Dot(offset, reference.RefEndDir) / along : 0.0;
  }
  return path - t - reference.RefStart;
}
