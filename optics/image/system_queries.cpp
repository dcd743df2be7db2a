#include "optics/image/system_queries.h"

#include <cmath>

#include "optics/system/first_order.h"
#include "optics/system/surface_placement.h"
#include "optics/system/system_preparation.h"

namespace {

// Below this a placement counts as on the axis and untilted (mm, radians).
constexpr double kPlacementTolerance = 1e-5;

}  // namespace

int GetSurfaceShiftFlags(const TOpticalSystem& system, int i, int mode) {
  if (i <= 0) mode = 1;
  int j = mode == 1 ? i : i - 1;
  if (j < 0) j = 0;
  const DPOINT3 p = GetSurfacePosition(system, i, j, mode);
  const DPOINT3 a = GetSurfaceOrientation(system, i, j, mode);
  int flags = 0;
  if (std::fabs(p.y) > kPlacementTolerance || std::fabs(p.z) > kPlacementTolerance)
    flags |= SurfaceDecentred;
  if (std::fabs(a.x) > kPlacementTolerance || std::fabs(a.y) > kPlacementTolerance ||
      std::fabs(a.z) > kPlacementTolerance)
    flags |= SurfaceTilted;
  return flags;
}

int RecomputeSystem(TOpticalSystem& system, double fieldY, double fieldX) {
  PrepareSystem(system, 0.0, 0, 0);
  return UpdateCharacteristics(system, fieldY, fieldX);
}
