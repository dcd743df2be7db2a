#include "optics/system/surface_placement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "optics/system/rotation_by_angles.h"
#include "system_builder.h"
#include "tests/support/tolerances.h"

namespace {

std::unique_ptr<TOpticalSystem> FourPlanes() {
  return MakeSystem({{0, 0, "", 10}, {10, 0, "", 10}, {20, 0, "", 10}, {30, 0, "", 10}});
}

void ExpectPoint(DPOINT3 p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, kSameArithmetic);
  EXPECT_NEAR(p.y, y, kSameArithmetic);
  EXPECT_NEAR(p.z, z, kSameArithmetic);
}

TEST(SurfacePlacement, PositionsGlobalAndRelative) {
  auto system = FourPlanes();
  ExpectPoint(GetSurfacePosition(*system, 2, 2, 0), 0, 0, 0);
  ExpectPoint(GetSurfacePosition(*system, 2, 0, 1), 20, 0, 0);
  ExpectPoint(GetSurfacePosition(*system, -1, 0, 1), 30, 0, 0);  // the image surface
  ExpectPoint(GetSurfacePosition(*system, 3, 1, 0), 20, 0, 0);
}

TEST(SurfacePlacement, RelativePositionRoundTripsThroughATiltedFrame) {
  auto system = FourPlanes();
  system->Surface(1)->SetAngles(0.3, -0.2, 0.7);
  SetSurfacePosition(*system, 3, 1, 4.0, -2.0, 1.5, 0);
  ExpectPoint(GetSurfacePosition(*system, 3, 1, 0), 4.0, -2.0, 1.5);
}

TEST(SurfacePlacement, Orientation) {
  auto system = FourPlanes();
  system->Surface(2)->SetAngles(0.4, 0.1, 0.2);
  const DPOINT3 relative = GetSurfaceOrientation(*system, 2, 1, 0);
  ExpectPoint(relative, 0.0, 0.1, 0.2);  // the first angle is never compared
  // Giving a surface its own angles changes nothing.
  SetSurfaceOrientation(*system, 2, 0, DPOINT3{}, DPOINT3{0.4, 0.1, 0.2}, 1);
  ExpectPoint(system->Surface(2)->GetOrigin(), 20, 0, 0);
  // Turning a surface about its own vertex leaves the vertex in place.
  RotateSurfaceAboutSurface(*system, 2, 2, DPOINT3{0.0, 0.0, 0.5});
  ExpectPoint(system->Surface(2)->GetOrigin(), 20, 0, 0);
  ExpectPoint(system->Surface(2)->GetAngles(), 0.4, 0.1, 0.7);
}

TEST(SurfacePlacement, TurningAboutASurfaceMovesTheRest) {
  auto system = FourPlanes();
  RotateSurfacesAboutSurface(*system, 2, -1, 1, DPOINT3{0.0, 0.0, std::atan(1.0) * 2});
  // A quarter turn about Z at surface 1 puts surface 3 on the +Y side.
  ExpectPoint(system->Surface(3)->GetOrigin(), 10, 20, 0);
  ExpectPoint(system->Surface(1)->GetOrigin(), 10, 0, 0);
}

TEST(SurfacePlacement, SettersMarkTheSystemEvenWithBadIndices) {
  auto system = FourPlanes();
  system->MarkCharacteristicsCurrent();
  SetSurfacePosition(*system, 9, 0, 1, 2, 3, 1);
  EXPECT_EQ(system->OpticalSystemModified(), 1);
  ExpectPoint(GetSurfaceOrientation(*system, 9, 0, 1), 0, 0, 0);
}

TEST(RotatePointByAngles, UndoesItselfAndMatchesTheSurfaceRotation) {
  const DPOINT3 p = RotatePointByAngles(1, 2, 3, 0.5, -0.25, 2.0, 0.3, -1.1, 0.7, 1);
  const DPOINT3 back = RotatePointByAngles(1, 2, 3, p.x - 1, p.y - 2, p.z - 3, 0.3, -1.1, 0.7, 0);
  ExpectPoint(back, 1.5, 1.75, 5.0);
  ExpectPoint(RotatePointByAngles(1, 2, 3, 4, 5, 6, 0, 0, 0, 1), 5, 7, 9);
  TSurface s;
  s.SetAngles(0.3, -1.1, 0.7);
  const DPOINT3 v = s.GlobalToLocal(0.5, -0.25, 2.0, 1);
  ExpectPoint(v, p.x - 1, p.y - 2, p.z - 3);
}

}  // namespace
