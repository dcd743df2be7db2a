#include "view3d/transform_3d.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

}  // namespace

TRigidTransform ViewPlacement(DPOINT3 angles, DPOINT3 shift) {
  // The optical frames turn by Ry(−b); the view by Ry(b).
  return {shift, TRotation::FromAngles(angles.x, -angles.y, angles.z), true};
}

DPOINT3 ViewDirection(double theta, double phi) {
  return {std::cos(theta) * std::sin(phi), std::sin(theta) * std::sin(phi), std::cos(phi)};
}

TProector::TProector() : TProector(35.0 * kDegree, 70.0 * kDegree) {}

TProector::TProector(double th, double ph) { SetAngles(th, ph); }

void TProector::SetAngles(double th, double ph) {
  theta = th;
  phi = ph;
  d = ViewDirection(theta, phi);
  const double cp = std::cos(phi);
  const DPOINT3 v{cp * d.x, cp * d.y, cp * cp - 1.0};
  const double length = Length(v);
  if (length > 0.0 && std::isfinite(length))
    down = {v.x / length, v.y / length, v.z / length};
  else
    down = {cp * std::cos(theta), cp * std::sin(theta), 0.0};
  right = Cross(d, down);
}

TProjectedRect TProector::ProjectBox(DPOINT3 lo, DPOINT3 hi, const TRigidTransform& T) const {
  constexpr double kLargest = std::numeric_limits<double>::max();
  TProjectedRect r{kLargest, kLargest, -kLargest, -kLargest};
  const DPOINT3 corners[8] = {{lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z},
                              {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}};
  for (const DPOINT3& q : corners) {
    const DPOINT3 p = T.PointToGlobal(q);
    const double x = X(p), y = Y(p);
    if (x < r.xmin) r.xmin = x;
    if (y < r.ymin) r.ymin = y;
    if (x > r.xmax) r.xmax = x;
    if (y > r.ymax) r.ymax = y;
  }
  return r;
}
