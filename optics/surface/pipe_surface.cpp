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
  return SignOf(g.R) * (std::fabs(g.R) - std::sqrt(std::fabs(g.R * g.R - g.DextY * g.DextY)));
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
  const double axis[3] = {s * (b.Dx - a.Dx), s * (b.Dy - a.Dy), s * (b.Dz - a.Dz)};
  if (axis[0] == 0.0) return;
  tube->Active = 1;
  const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  const double unit[3] = {axis[0] / length, axis[1] / length, axis[2] / length};
  // Each surface's axis from its angles; the end radii are its rim seen across
  // the tube axis.
  auto across = [&unit](const TGeneralParameters& p) {
    const double e[3] = {std::cos(p.AlfaY) * std::cos(p.AlfaZ), std::sin(p.AlfaZ),
                         std::cos(p.AlfaZ) * std::sin(p.AlfaY)};
    return p.DextY * std::fabs(unit[0] * e[0] + unit[1] * e[1] + unit[2] * e[2]);
  };
  const double r1 = across(a), r2 = across(b);
  tube->Slope = s * (r2 - r1) / length;
  g.DextY = r1;
  tube->XLower = RimSag(a);
  tube->XUpper = std::fabs(s * length + RimSag(b));
  tube->SetAngles(0.0, std::atan(axis[2] / axis[0]),
                  std::atan(axis[1] / std::sqrt(axis[0] * axis[0] + axis[2] * axis[2])));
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
  const DPOINT3 p = GlobalToLocal(ray.Pos[0] - g.Dx, ray.Pos[1] - g.Dy, ray.Pos[2] - g.Dz, 0);
  const DPOINT3 d = GlobalToLocal(ray.Dir[0], ray.Dir[1], ray.Dir[2], 0);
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
  const double h[3] = {p.x + t * d.x, p.y + t * d.y, p.z + t * d.z};
  if (s * h[0] > XUpper) {
    ray.Lost = 0;
    return RayPassed;
  }
  if (s * h[0] < XLower) {
    ray.Lost = 1;
    ray.Code = RayStopped;
    return RayStopped;
  }
  ray.Step = (h[0] - p.x) * d.x + (h[1] - p.y) * d.y + (h[2] - p.z) * d.z;
  const double radial = (h[0] * k + r0) * k;
  const double norm = s * std::sqrt(h[1] * h[1] + h[2] * h[2] + radial * radial);
  const double n[3] = {radial / norm, -h[1] / norm, -h[2] / norm};
  double e[3] = {d.x, d.y, d.z};
  const double cosine = std::fabs(e[0] * n[0] + e[1] * n[1] + e[2] * n[2]);
  const double mu = g.NAfter / g.NBefore;
  const double delta = 1.0 - mu * mu * (1.0 - cosine * cosine);
  if (delta < 0.0) {
    ray.Lost = 0;
    ray.Code = RayTotalReflection;
    for (int i = 0; i < 3; ++i) e[i] += 2.0 * cosine * n[i];
  } else {
    ray.Lost = 1;
    ray.Code = RayStopped;
    for (int i = 0; i < 3; ++i) e[i] += (std::sqrt(delta) - mu * cosine) * n[i];
  }
  const DPOINT3 hg = GlobalToLocal(h[0], h[1], h[2], 1);
  const DPOINT3 eg = GlobalToLocal(e[0], e[1], e[2], 1);
  ray.Pos[0] = hg.x + g.Dx;
  ray.Pos[1] = hg.y + g.Dy;
  ray.Pos[2] = hg.z + g.Dz;
  ray.Dir[0] = eg.x;
  ray.Dir[1] = eg.y;
  ray.Dir[2] = eg.z;
  return ray.Code;
}
