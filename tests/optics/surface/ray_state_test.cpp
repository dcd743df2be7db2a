#include <gtest/gtest.h>

#include <cmath>

#include "optics/surface/beams_par.h"
#include "optics/surface/current_ray.h"
#include "tests/support/tolerances.h"

TEST(RayState, InitRayAtGivesAPassedRayPointingAlongZ) {
  TCurrentRay ray;
  ray.Status = 3;
  ray.Lost = 1;
  ray.LostSurface = -4;
  InitRayAt(ray, 1, 2, 3);
  EXPECT_EQ(ray.Pos[0], 1);
  EXPECT_EQ(ray.Pos[1], 2);
  EXPECT_EQ(ray.Pos[2], 3);
  EXPECT_EQ(ray.Dir[0], 0);
  EXPECT_EQ(ray.Dir[1], 0);
  EXPECT_EQ(ray.Dir[2], 1);
  EXPECT_EQ(ray.Status, 0);
  EXPECT_EQ(ray.Lost, 0);
  EXPECT_EQ(ray.Code, RayPassed);
  EXPECT_EQ(ray.LostSurface, 0);
  EXPECT_EQ(ray.Step, 0);
}

TEST(RayState, SetRayDirectionByAnglesStartsOnThePlaneBeforeThePoint) {
  TCurrentRay ray;
  ray.Code = RayTotalReflection;
  SetRayDirection(ray, 0, 0, 10, 0, 5, 0, 0);
  EXPECT_DOUBLE_EQ(ray.Dir[0], 1);
  EXPECT_DOUBLE_EQ(ray.Dir[1], 0);
  EXPECT_DOUBLE_EQ(ray.Pos[0], -10);
  EXPECT_DOUBLE_EQ(ray.Pos[1], 5);
  EXPECT_DOUBLE_EQ(ray.Pos[2], 0);
  EXPECT_EQ(ray.Code, RayTotalReflection);  // the status words are the caller's

  // 30 degrees up: the start lies 10·tan 30° below the point.
  SetRayDirection(ray, 30, 0, 10, 0, 5, 0, 0);
  EXPECT_NEAR(ray.Dir[1], 0.5, kSameArithmetic);
  EXPECT_NEAR(ray.Pos[1], 5 - 10 * std::tan(M_PI / 6), 1e-10);
}

TEST(RayState, SetRayDirectionTowardsAPointIsAUnitVector) {
  TCurrentRay ray;
  SetRayDirection(ray, 1, 1, 1, 4, 5, 1, 1);
  EXPECT_DOUBLE_EQ(ray.Pos[0], 1);
  EXPECT_DOUBLE_EQ(ray.Dir[0], 0.6);
  EXPECT_DOUBLE_EQ(ray.Dir[1], 0.8);
  EXPECT_DOUBLE_EQ(ray.Dir[2], 0);
}

TEST(RayState, CopyKeepsEveryField) {
  TCurrentRay ray;
  ray.Status = 1;
  ray.LostSurface = -3;
  ray.Step = 2.5;
  const TCurrentRay copy = ray;
  EXPECT_EQ(copy.Status, 1);
  EXPECT_EQ(copy.LostSurface, -3);
  EXPECT_EQ(copy.Step, 2.5);
}

TEST(BeamSets, NewSetHasFiveRaysModeZeroAndNoCells) {
  TBeamsPar beams(1);
  EXPECT_EQ(beams.GetOwner(), 1);
  EXPECT_EQ(beams.NRays, 5);
  EXPECT_EQ(beams.Mode, 0);
  EXPECT_EQ(beams.NBeams, 1);
  EXPECT_EQ(beams.Rays.Data(), nullptr);
}

TEST(BeamSets, ResetTakesTheMagnitudeOfTheCountAndKeepsANegativeMode) {
  TBeamsPar beams(1);
  beams.Mode = 2;
  EXPECT_TRUE(beams.Reset(-7, -1).empty());
  EXPECT_EQ(beams.NRays, 7);
  EXPECT_EQ(beams.Mode, 2);
  beams.Reset(0, 1);
  EXPECT_EQ(beams.NRays, 7);
  EXPECT_EQ(beams.Mode, 1);
}

TEST(BeamSets, FreeReleasesEveryCellsRays) {
  TBeamsPar beams(1);
  beams.Free();  // an empty set stays empty
  ASSERT_EQ(beams.Rays.Allocate(3, 1), 1);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(beams.Rays[i].Rays.Allocate(4, 1), 1);
  beams.Free();
  EXPECT_EQ(beams.Rays.Nx(), 0);
  EXPECT_EQ(beams.Rays.Data(), nullptr);
}
