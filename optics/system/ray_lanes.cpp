#include "optics/system/ray_lanes.h"

void TRayLanes::TraceLane(const TSurface& surface, int j) {
  TCurrentRay ray = Ray(j);
  Result[j] = surface.TraceRay(ray);
  Store(j, ray);
}

bool IsPlainStandardAsphere(const TSurface& surface) {
  return !surface.Tilted && surface.Hoe == nullptr && surface.RasterZones.Data() == nullptr &&
         surface.NumericShape != 0 &&
         surface.Shape().LaneKernel() == TShapeLaneKernel::StandardAsphere &&
         surface.AsCoef.Count() >= 1;
}

bool RayLaneKernelsAvailable() {
  static const bool available =
      __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("popcnt") != 0;
  return available;
}
