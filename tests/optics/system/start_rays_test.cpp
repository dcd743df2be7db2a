#include "optics/system/start_rays.h"

#include <gtest/gtest.h>

#include <cmath>

#include "system_builder.h"
#include "tests/support/tolerances.h"

namespace {

std::unique_ptr<TOpticalSystem> Planes() {
  return MakeSystem({{0, 0, "", 20}, {10, 0, "", 5}, {10, 0, "", 5}, {30, 0, "", 20}});
}

TEST(StartRays, FieldAngleThroughThePupil) {
  auto system = Planes();
  const TOpticalSystemInformation& info = system->Info;
  TCurrentRay axial = MakeStartRay(*system, 0, 0, 0, 0);
  EXPECT_NEAR(axial.Dir[0], 1.0, kFewUlps);
  EXPECT_NEAR(axial.Pos[1], info.EntrancePupilPosition.y, kFewUlps);

  TCurrentRay oblique = MakeStartRay(*system, 10, 0, 1.5, -0.5);
  EXPECT_NEAR(oblique.Dir[0], std::cos(10 * kDegree), kSameArithmetic);
  EXPECT_NEAR(oblique.Dir[1], std::sin(10 * kDegree), kSameArithmetic);
  // It crosses the pupil plane at the pupil point.
  const double d = info.EntrancePupilPosition.x;
  const double t = (d - oblique.Pos[0]) / oblique.Dir[0];
  EXPECT_NEAR(oblique.Pos[1] + t * oblique.Dir[1], info.EntrancePupilPosition.y + 1.5,
              kSameArithmetic);
  EXPECT_NEAR(oblique.Pos[2] + t * oblique.Dir[2], -0.5, kSameArithmetic);
  EXPECT_EQ(oblique.Status, 0);
  EXPECT_EQ(oblique.Code, 1);
}

TEST(StartRays, PupilOnTheObjectPlaneMapsItsRimTo90Degrees) {
  auto system = Planes();
  system->Info.ObjectFinite = 1;
  system->Info.EntrancePupilPosition = DPOINT3{};
  system->Info.EntrancePupilDiameter = 4.0;
  TCurrentRay ray = MakeStartRay(*system, 1.0, 0, 2.0, 0);
  EXPECT_NEAR(ray.Dir[0], 0.0, kSameArithmetic);
  EXPECT_NEAR(ray.Pos[1], 1.0, kFewUlps);
  system->Info.EntrancePupilDiameter = 0.0;  // no pupil: no angle rather than a division by 0
  ray = MakeStartRay(*system, 1.0, 0, 2.0, 0);
  EXPECT_NEAR(ray.Dir[0], 1.0, kFewUlps);
}

TEST(StartRays, AtASurfaceAndTowardsTheNextOne) {
  auto system = Planes();
  TCurrentRay back = MakeStartRayAtSurface(*system, -3, 1.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(back.Dir[0], -1.0);
  EXPECT_EQ(back.Pos[0], 30.0);
  EXPECT_EQ(back.Pos[1], 1.0);
  // Surfaces 1 and 2 share their place: a ray from surface 1 is aimed at
  // surface 3, 20 further on.
  TCurrentRay aimed = MakeStartRayToSurface(*system, 1, 0.0, 0.0, 2.0, 0.0, 0);
  EXPECT_NEAR(aimed.Dir[1] / aimed.Dir[0], 2.0 / 20.0, kSameArithmetic);
  TCurrentRay angled = MakeStartRayToSurface(*system, 1, 5.0, 0.0, 0.0, 0.0, 1);
  EXPECT_NEAR(angled.Dir[1] / angled.Dir[0], std::tan(5 * kDegree), kSameArithmetic);
  EXPECT_NEAR(angled.Pos[1] + 20.0 * std::tan(5 * kDegree), 0.0, kSameArithmetic);
}

TEST(StartRays, FromAPointOfAFiniteObject) {
  auto system = Planes();
  EXPECT_EQ(MakeStartRayFromPoint(*system, 0, 1, 0, 0, 0).Code, -5);  // object at infinity
  system->Info.ObjectFinite = 1;
  system->Info.EntrancePupilPosition = DPOINT3{10, 0, 0};
  TCurrentRay ray = MakeStartRayFromPoint(*system, 0, 1, 0, 0, 0);
  EXPECT_NEAR(ray.Dir[1] / ray.Dir[0], -0.1, kSameArithmetic);
}

}  // namespace
