#include "optics/system/start_rays.h"

#include <cmath>

#include "optics/system/surface_placement.h"

namespace {

constexpr double kDegree = 0.01745329251994;
constexpr double kHalfPi = 1.5707963267948966;

// Direction from two slopes, x first.
void SetSlopes(double d[3], double sign, double t1, double t2) {
  const double c = sign / std::sqrt(t1 * t1 + t2 * t2 + 1.0);
  d[0] = c;
  d[1] = c * t1;
  d[2] = c * t2;
}

// A start point given in the frame of surface s, in global coordinates.
void PlacePoint(const TSurface& s, const double start[3], TCurrentRay& ray) {
  const DPOINT3 o = s.GetOrigin();
  const DPOINT3 p = s.GlobalToLocal(start[0], start[1], start[2], 1);
  ray.Pos[0] = p.x + o.x;
  ray.Pos[1] = p.y + o.y;
  ray.Pos[2] = p.z + o.z;
}

// A direction given in the frame of surface s, in global coordinates.
DPOINT3 PlaceDirection(const TSurface& s, const double dir[3], bool normalise) {
  DPOINT3 d = s.GlobalToLocal(dir[0], dir[1], dir[2], 1);
  if (normalise) {
    const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (len > 0.0) d = DPOINT3{d.x / len, d.y / len, d.z / len};
  }
  return d;
}

void SetDirection(TCurrentRay& ray, const DPOINT3& d) {
  ray.Dir[0] = d.x;
  ray.Dir[1] = d.y;
  ray.Dir[2] = d.z;
}

// Places a start point and direction given in the frame of surface k.
void PlaceOnSurface(const TSurface& s, const double start[3], const double dir[3],
                    TCurrentRay& ray, bool normalise) {
  PlacePoint(s, start, ray);
  SetDirection(ray, PlaceDirection(s, dir, normalise));
}

TCurrentRay InvalidStartRay() {
  TCurrentRay ray;
  InitRayAt(ray, 0.0, 0.0, 0.0);
  ray.Dir[0] = ray.Dir[1] = ray.Dir[2] = 0.0;
  ray.Code = RayInvalidStart;
  return ray;
}

// Angle under which pupil coordinate p is seen when the pupil lies on the
// object plane: the pupil radius maps to 90 degrees.
double AngleInPupilPlane(double p, double pupilDiameter) {
  const double radius = pupilDiameter / 2.0;
  return radius > 0.0 ? kHalfPi * p / radius : 0.0;
}

}  // namespace

TStartRayFan::TStartRayFan(const TOpticalSystem& system, double f1, double f2, bool infinite)
    : first_(system.Count() > 0 ? system.Surface(0) : nullptr),
      info_(system.Info),
      infinite_(infinite),
      f1_(f1),
      f2_(f2) {
  if (!first_ || !infinite_) return;
  // From infinity every ray of the fan has the same direction, and its start
  // points lie in one plane, shifted by the field slopes from the pupil's.
  frame_ = first_->Frame();
  const double t1 = std::tan(f1 * kDegree);
  const double t2 = std::tan(f2 * kDegree);
  shift1_ = info_.EntrancePupilPosition.x * t1;
  shift2_ = info_.EntrancePupilPosition.x * t2;
  double dir[3];
  SetSlopes(dir, 1.0, t1, t2);
  dir_ = PlaceDirection(*first_, dir, true);
}

TStartRayFan::TStartRayFan(const TOpticalSystem& system, double f1, double f2)
    : TStartRayFan(system, f1, f2, system.Info.ObjectFinite == 0) {}

TStartRayFan TStartRayFan::FromInfinity(const TOpticalSystem& system, double f1, double f2) {
  return TStartRayFan(system, f1, f2, true);
}

TCurrentRay TStartRayFan::Make(double p1, double p2) const {
  if (!first_) return InvalidStartRay();
  // A fresh ray has the status words of a start; both branches below set its
  // point and direction.
  TCurrentRay ray;
  if (infinite_) {
    const DPOINT3 pupil = info_.EntrancePupilPosition;
    const DPOINT3 start = frame_.PointToGlobal({0.0, pupil.y + p1 - shift1_, pupil.z + p2 - shift2_});
    ray.Pos[0] = start.x;
    ray.Pos[1] = start.y;
    ray.Pos[2] = start.z;
    SetDirection(ray, dir_);
    return ray;
  }
  const double d = info_.EntrancePupilPosition.x;
  const double yc = info_.EntrancePupilPosition.y;
  const double zc = info_.EntrancePupilPosition.z;
  double u1, u2;
  if (d != 0.0) {
    u1 = std::atan((yc + p1 - f1_) / d);
    u2 = std::atan((zc + p2 - f2_) / d);
  } else {
    u1 = AngleInPupilPlane(p1, info_.EntrancePupilDiameter);
    u2 = AngleInPupilPlane(p2, info_.EntrancePupilDiameter);
  }
  double dir[3];
  SetSlopes(dir, 1.0, std::tan(u1), std::tan(u2));
  const double start[3] = {0.0, f1_, f2_};
  PlaceOnSurface(*first_, start, dir, ray, true);
  return ray;
}

TCurrentRay MakeStartRayFromInfinity(const TOpticalSystem& system, double f1, double f2,
                                     double p1, double p2) {
  return TStartRayFan::FromInfinity(system, f1, f2).Make(p1, p2);
}

TCurrentRay MakeStartRay(const TOpticalSystem& system, double f1, double f2, double p1,
                         double p2) {
  return TStartRayFan(system, f1, f2).Make(p1, p2);
}

TCurrentRay MakeStartRayFromPoint(const TOpticalSystem& system, double x0, double y0, double z0,
                                  double p1, double p2) {
  if (system.Count() == 0 || system.Info.ObjectFinite == 0) return InvalidStartRay();
  TCurrentRay ray;
  InitRayAt(ray, 0.0, 0.0, 0.0);
  const TOpticalSystemInformation& info = system.Info;
  const double d = info.EntrancePupilPosition.x;
  const double yc = info.EntrancePupilPosition.y;
  const double zc = info.EntrancePupilPosition.z;
  const double l = d - x0;
  double u1, u2;
  if (l != 0.0) {
    u1 = std::atan((yc + p1 - y0) / l);
    u2 = std::atan((zc + p2 - z0) / l);
  } else {
    const double h = info.EntrancePupilDiameter / 2.0;
    const DPOINT3 o0 = system.Surface(0)->GetOrigin();
    double a0 = 0, ap = 0, am = 0, b0 = 0, bp = 0, bm = 0;
    if (d != 0.0) {
      a0 = std::atan((yc + p1 - y0 - o0.y) / d);
      ap = std::atan((yc + h - y0 - o0.y) / d);
      am = std::atan((yc - h - y0 - o0.y) / d);
      b0 = std::atan((zc + p2 - z0 - o0.z) / d);
      bp = std::atan((zc + h - z0 - o0.z) / d);
      bm = std::atan((zc - h - z0 - o0.z) / d);
    }
    double w1 = std::fabs(ap - am) / 2.0, w2 = std::fabs(bp - bm) / 2.0;
    if (w1 == 0.0) w1 = kHalfPi;
    if (w2 == 0.0) w2 = kHalfPi;
    u1 = h > 0.0 ? w1 * p1 / h + a0 : a0;
    u2 = h > 0.0 ? w2 * p2 / h + b0 : b0;
  }
  double dir[3];
  SetSlopes(dir, 1.0, std::tan(u1), std::tan(u2));
  const double start[3] = {x0, y0, z0};
  PlaceOnSurface(*system.Surface(0), start, dir, ray, true);
  return ray;
}

TCurrentRay MakeStartRayAtSurface(const TOpticalSystem& system, int s, double y, double z,
                                  double a1, double a2) {
  const int k = s < 0 ? -s : s;
  if (k >= system.Count()) return InvalidStartRay();
  TCurrentRay ray;
  InitRayAt(ray, 0.0, 0.0, 0.0);
  double dir[3];
  SetSlopes(dir, s < 0 ? -1.0 : 1.0, std::tan(a1), std::tan(a2));
  const double start[3] = {0.0, y, z};
  PlaceOnSurface(*system.Surface(k), start, dir, ray, false);
  return ray;
}

TCurrentRay MakeStartRayToSurface(const TOpticalSystem& system, int s, double f1, double f2,
                                  double p1, double p2, int angular) {
  const int k = s < 0 ? -s : s;
  const int count = system.Count();
  if (k >= count) return InvalidStartRay();
  const int sigma = s < 0 ? -1 : 1;
  int target = k + sigma;
  DPOINT3 p{};
  for (int j = k + sigma; j >= 0 && j < count; j += sigma) {
    p = GetSurfacePosition(system, j, k, 0);
    if (p.x != 0.0) {
      target = j;
      break;
    }
  }
  const double dk = p.x, yk = p.y, zk = p.z;
  TCurrentRay ray;
  InitRayAt(ray, 0.0, 0.0, 0.0);
  double start[3];
  double dir[3];
  if (angular == 0) {
    double u1, u2;
    if (dk != 0.0) {
      u1 = std::atan((yk + p1 - f1) / dk);
      u2 = std::atan((zk + p2 - f2) / dk);
    } else {
      double r = 1.0;
      if (target >= 0 && target < count && system.Surface(target)->General.DextY != 0.0)
        r = system.Surface(target)->General.DextY;
      u1 = kHalfPi * p1 / r;
      u2 = kHalfPi * p2 / r;
    }
    SetSlopes(dir, dk >= 0.0 ? 1.0 : -1.0, std::tan(u1), std::tan(u2));
    start[0] = 0.0;
    start[1] = f1;
    start[2] = f2;
  } else {
    const double t1 = std::tan(f1 * kDegree), t2 = std::tan(f2 * kDegree);
    SetSlopes(dir, sigma, t1, t2);
    start[0] = 0.0;
    start[1] = yk + p1 - dk * t1;
    start[2] = zk + p2 - dk * t2;
  }
  PlaceOnSurface(*system.Surface(k), start, dir, ray, false);
  return ray;
}

void DefaultInitRay(TCurrentRay& ray) { InitRayAt(ray, 0.0, 0.0, 0.0); }
