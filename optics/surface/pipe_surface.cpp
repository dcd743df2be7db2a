#include "optics/surface/pipe_surface.h"

#include <cmath>

#include "optics/surface/ray_limits.h"

namespace {

double SignOf(double v) {
  return v < 0.0 ? -1.0 : 1.0;
}

// Sag of a surface at the rim of its external bound.
double RimSag(const TGeneralParameters& g) {
  if (g.R == 0.0) return 0.0;
  return SphereSag(g.R, g.DextY * g.DextY);
}

}  // namespace

void BuildPipeSurface(TPipeSurface* tube, const TSurface* first, const TSurface* second, double n) {
  tube->First = first;
  tube->Second = second;
  const TGeneralParameters& a = first->General;
  TGeneralParameters& g = tube->General;
  g.TypeAspher = a.TypeAspher;
  g.R = a.R;
  g.Curv = a.Curv;
  g.Ex = a.Ex;
  g.BoundTypeExt = a.BoundTypeExt;
  g.DextX = a.DextX;
  g.DextY = a.DextY;
  g.BoundPosXExt = a.BoundPosXExt;
  g.BoundPosYExt = a.BoundPosYExt;
  g.BoundTypeInt = a.BoundTypeInt;
  g.DintX = a.DintX;
  g.DintY = a.DintY;
  g.BoundPosXInt = a.BoundPosXInt;
  g.BoundPosYInt = a.BoundPosYInt;
  g.Glass = a.Glass;
  g.NAfter = a.NAfter;
  g.NBefore = SignOf(a.NBefore) * n;
  g.Tau = a.Tau;
  tube->SetOrigin(a.Dx, a.Dy, a.Dz);
  tube->SetAngles(a.AlfaX, a.AlfaY, a.AlfaZ);

  const double s = SignOf(g.NAfter);
  const TGeneralParameters& b = second->General;
  const DPOINT3 axis = s * (second->GetOrigin() - first->GetOrigin());
  if (axis.x == 0.0) return;
  tube->Active = 1;
  const double length = Length(axis);
  const DPOINT3 unit{axis.x / length, axis.y / length, axis.z / length};
  // Each surface's axis from its angles; the end radii are its rim seen across
  // the tube axis.
  auto across = [&unit](const TGeneralParameters& p) {
    const DPOINT3 e{std::cos(p.AlfaY) * std::cos(p.AlfaZ), std::sin(p.AlfaZ),
                    std::cos(p.AlfaZ) * std::sin(p.AlfaY)};
    return p.DextY * std::fabs(Dot(unit, e));
  };
  const double r1 = across(a), r2 = across(b);
  tube->Slope = s * (r2 - r1) / length;
  g.DextY = r1;
  tube->XLower = RimSag(a);
  tube->XUpper = std::fabs(s * length + RimSag(b));
  tube->SetAngles(0.0, std::atan(axis.z / axis.x),
                  std::atan(axis.y / std::sqrt(axis.x * axis.x + axis.z * axis.z)));
}

int TPipeSurface::TraceRay(TCurrentRay& ray) const {
  if (ray.Code == RayTotalReflection) {
    // Re-entry after a reflection at the wall: the ray turns back along the axis.
    ray.Dir[0] = -ray.Dir[0];
    ray.Code = RayStopped;
    return RayStopped;
  }
  if (!Active) {
    // A body of no length has no wall to meet.
    ray.Lost = 0;
    ray.Code = RayNoIntersection;
    return RayNoIntersection;
  }
  ray.Code = RayPassed;
  const TGeneralParameters& g = General;
  const TRigidTransform frame = Frame();
  const DPOINT3 p = frame.PointToLocal(DPOINT3{ray.Pos[0], ray.Pos[1], ray.Pos[2]});
  const DPOINT3 d = frame.DirectionToLocal(DPOINT3{ray.Dir[0], ray.Dir[1], ray.Dir[2]});
  const double k = Slope, r0 = g.DextY;
  const double s = SignOf(g.NAfter);
  const double a = d.y * d.y + d.z * d.z - d.x * d.x * k * k;
  const double b = 2.0 * (p.z * d.z + p.y * d.y - r0 * d.x * k - p.x * d.x * k * k);
  const double c = p.z * p.z + p.y * p.y - (p.x * k + r0) * (p.x * k + r0);
  const double disc = b * b - 4.0 * a * c;
  if (std::fabs(a) < kTinyMagnitude || disc < 0.0) {
    ray.Lost = 0;
    ray.Code = RayNoIntersection;
    return RayNoIntersection;
  }
  const double t = (-b + s * std::sqrt(disc)) / (2.0 * a);
  const DPOINT3 h = p + t * d;
  if (s * h.x > XUpper) {
    ray.Lost = 0;
    return RayPassed;
  }
  if (s * h.x < XLower) {
    ray.Lost = 1;
    ray.Code = RayStopped;
    return RayStopped;
  }
  ray.Step = Dot(h - p, d);
  const double radial = (h.x * k + r0) * k;
  const double norm = s * std::sqrt(h.y * h.y + h.z * h.z + radial * radial);
  const DPOINT3 n{radial / norm, -h.y / norm, -h.z / norm};
  DPOINT3 e = d;
  const double cosine = std::fabs(Dot(e, n));
  const double mu = g.NAfter / g.NBefore;
  const double delta = 1.0 - mu * mu * (1.0 - cosine * cosine);
  if (delta < 0.0) {
    ray.Lost = 0;
    ray.Code = RayTotalReflection;
    e = e + (2.0 * cosine) * n;
  } else {
    ray.Lost = 1;
    ray.Code = RayStopped;
    e = e + (std::sqrt(delta) - mu * cosine) * n;
  }
  const DPOINT3 hg = frame.PointToGlobal(h);
  const DPOINT3 eg = frame.DirectionToGlobal(e);
  ray.Pos[0] = hg.x, ray.Pos[1] = hg.y, ray.Pos[2] = hg.z;
  ray.Dir[0] = eg.x, ray.Dir[1] = eg.y, ray.Dir[2] = eg.z;
  return ray.Code;
}
