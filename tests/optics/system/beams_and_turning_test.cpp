#include <gtest/gtest.h>

#include "optics/system/beam_rays.h"
#include "optics/system/best_image_plane.h"
#include "optics/system/system_analyses.h"
#include "optics/system/turned_system.h"
#include "system_builder.h"
#include "tests/support/tolerances.h"

namespace {

std::unique_ptr<TOpticalSystem> Lens() {
  return MakeSystem({{0, 0, "", 20}, {10, 50, "1.5", 10}, {15, -50, "", 10}, {60, 0, "", 20}});
}

TEST(BeamRays, OneFanPerFieldAcross99PercentOfThePupil) {
  auto system = Lens();
  Mem<double> fields;
  fields.Allocate(2, 1);
  fields[0] = 0.0;
  fields[1] = 2.0;
  TBeamsPar beams(1);
  beams.NRays = 3;
  BuildBeamRays(*system, fields, beams);
  ASSERT_EQ(beams.Rays.Nx(), 2);
  EXPECT_EQ(beams.NBeams, 2);
  EXPECT_EQ(beams.Rays[1].Field, 2.0);
  ASSERT_EQ(beams.Rays[0].Rays.Nx(), 3);
  const double d = system->Info.EntrancePupilDiameter;
  EXPECT_NEAR(beams.Rays[0].Rays[0].Pos[1], 0.495 * d, kManySteps);
  EXPECT_NEAR(beams.Rays[0].Rays[2].Pos[1], -0.495 * d, kManySteps);

  beams.NRays = 0;  // raised to one ray through the pupil centre
  BuildBeamRays(*system, fields, beams);
  ASSERT_EQ(beams.Rays[0].Rays.Nx(), 1);
  EXPECT_NEAR(beams.Rays[0].Rays[0].Pos[1], 0.0, kSameArithmetic);
}

TEST(TurnedSystem, GlassesMoveToTheSurfaceInFront) {
  auto system = MakeSystem({{0, 0, "1.1", 20}, {10, 0, "1.2", 10}, {20, 0, "1.3", 20}});
  const STRING g0 = system->Surface(0)->General.Glass;
  const STRING g1 = system->Surface(1)->General.Glass;
  MakeTurnedSystem(*system);
  EXPECT_EQ(system->Surface(0)->General.Glass, g1);
  EXPECT_EQ(system->Surface(1)->General.Glass, g0);
  EXPECT_EQ(system->Surface(2)->General.Glass, g0);
  EXPECT_EQ(system->Surface(0)->GetOrigin().x, 20.0);
}

TEST(TurnedSystem, TurningTwiceRestoresTheOrder) {
  auto system = Lens();
  system->Info.ObjectFinite = 0;
  system->Info.ImageFinite = 1;
  system->Info.Naper = 2;
  TSurface* first = system->Surface(0);
  MakeTurnedSystem(*system);
  EXPECT_EQ(system->Info.TurnSystem, 1);
  EXPECT_EQ(system->Info.ObjectFinite, 1);
  EXPECT_EQ(system->Info.ImageFinite, 0);
  EXPECT_EQ(system->Info.Naper, 3);
  EXPECT_EQ(system->Surface(0)->GetOrigin().x, 60.0);
  MakeTurnedSystem(*system);
  EXPECT_EQ(system->Info.TurnSystem, 0);
  EXPECT_EQ(system->Info.ObjectFinite, 0);
  EXPECT_EQ(system->Info.Naper, 2);
  EXPECT_EQ(system->Surface(0), first);
  EXPECT_EQ(system->Surface(0)->GetOrigin().x, 0.0);
  EXPECT_EQ(system->Surface(1)->General.R, 50.0);
}

TEST(BestImagePlane, MovesTheImageToTheFocus) {
  // A paraboloid mirror focuses the axial beam exactly 100 in front of it.
  auto system = MakeSystem({{-50, 0, "", 30}, {100, -200, "refl", 20, 1.0}, {10, 0, "", 30}});
  FindBestImagePlane(*system, nullptr, nullptr);
  EXPECT_NEAR(system->Surface(2)->GetOrigin().x, 0.0, 1e-4);
  FindBestImagePlane(*system, nullptr, nullptr);  // already there: it stays
  EXPECT_NEAR(system->Surface(2)->GetOrigin().x, 0.0, 1e-4);
}

TEST(BestImagePlane, FocusShiftOfAFan) {
  // Heights h - z·s all meet at z = 2.
  Mem<double> h, s;
  h.Allocate(3, 1);
  s.Allocate(3, 1);
  for (int i = 0; i < 3; ++i) {
    s[i] = 0.1 * (i - 1);
    h[i] = 2.0 * s[i];
  }
  EXPECT_NEAR(FindBestFocusShift(h, s, 3), 2.0, 1e-4);
  EXPECT_EQ(FindBestFocusShift(h, s, 1), 0.0);
}

TEST(SystemAnalyses, LengthShiftAndGridMaximum) {
  auto system = Lens();
  EXPECT_NEAR(GetSystemLength(*system), 60.0, kSameArithmetic);
  ShiftSurfaces(*system, 1, 1, 1.0, 0.0, 0.0, 1);
  EXPECT_EQ(system->Surface(1)->GetOrigin().x, 11.0);
  EXPECT_EQ(system->Surface(2)->GetOrigin().x, 15.0);
  ShiftSurfaces(*system, 2, 2, 1.0, 0.0, 0.0, 0);  // to the image surface
  EXPECT_EQ(system->Surface(3)->GetOrigin().x, 61.0);
  EXPECT_EQ(GetSystemLength(*MakeSystem({{0, 0, "", 1}})), 0.0);
  Mem<float> empty;
  EXPECT_EQ(GetGridMaximum(empty), static_cast<double>(-1e20f));
}

TEST(SystemAnalyses, ClearAperturesFromTheFan) {
  auto system = MakeSystem({{0, 0, "", 20}, {10, 0, "", 1.234}, {20, 0, "", 20}});
  ComputeClearApertures(*system, 1, 2, 0);
  EXPECT_NEAR(system->Surface(1)->General.DextY, 1.235, kSameArithmetic);
  EXPECT_NEAR(system->Surface(2)->General.DextY, 1.235, kSameArithmetic);
}

}  // namespace
