#include "optics/system/ray_lanes.h"

TCurrentRay TRayLanes::Ray(int j) const {
  TCurrentRay ray;
  ray.Status = Status[j];
  ray.Lost = Lost[j];
  ray.Code = Code[j];
  ray.Pos[0] = Px[j];
  ray.Pos[1] = Py[j];
  ray.Pos[2] = Pz[j];
  ray.Dir[0] = Dx[j];
  ray.Dir[1] = Dy[j];
  ray.Dir[2] = Dz[j];
  ray.Step = Step[j];
  return ray;
}

void TRayLanes::Store(int j, const TCurrentRay& ray) {
  Status[j] = ray.Status;
  Lost[j] = ray.Lost;
  Code[j] = ray.Code;
  Px[j] = ray.Pos[0];
  Py[j] = ray.Pos[1];
  Pz[j] = ray.Pos[2];
  Dx[j] = ray.Dir[0];
  Dy[j] = ray.Dir[1];
  Dz[j] = ray.Dir[2];
  Step[j] = ray.Step;
}

void TRayLanes::TraceLane(const TSurface& surface, int j) {
  TCurrentRay ray = Ray(j);
  Result[j] = surface.TraceRay(ray);
  Store(j, ray);
}

bool IsPlainStandardAsphere(const TSurface& surface) {
  return !surface.Tilted && surface.Hoe == nullptr && surface.RasterZones.data == nullptr &&
         surface.NumericShape != 0 && surface.General.TypeAspher == ShapeAsphereStandard &&
         surface.AsCoef.nx * surface.AsCoef.ny >= 1;
}

bool RayLaneKernelsAvailable() {
  static const bool available =
      __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("popcnt") != 0;
  return available;
}
