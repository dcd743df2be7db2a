#include "optics/system/pupils.h"

#include <gtest/gtest.h>

#include "system_builder.h"
#include "tests/support/tolerances.h"

namespace {

// A stop of semi-aperture 5 twenty millimetres in front of a thick lens.
std::unique_ptr<TOpticalSystem> StopAndLens() {
  return MakeSystem({{0, 0, "", 20},
                     {10, 0, "", 5},
                     {30, 50, "1.5", 12},
                     {35, -50, "", 12},
                     {80, 0, "", 20}});
}

TEST(Pupils, TheStopIsTheSmallestImage) {
  auto system = StopAndLens();
  const TOpticalSystemInformation& info = system->Info;
  EXPECT_EQ(info.StopIndex, 1);
  EXPECT_EQ(info.Naper, 2);
  EXPECT_NEAR(info.EntrancePupilDiameter, 10.0, kManySteps);
  EXPECT_NEAR(info.Dentr, 10.0, kManySteps);
  EXPECT_NEAR(info.EntrancePupilPosition.x, 10.0, kManySteps);
  // The exit pupil is the stop's image through the lens, behind the stop.
  EXPECT_GT(info.ExitPupilDiameter, 10.0);
}

TEST(Pupils, ChosenStopAndDiameter) {
  auto system = StopAndLens();
  system->Info.Naper = 3;
  system->Info.Dentr = 0.0;
  system->BumpRevision();
  ASSERT_EQ(ComputePupils(*system, 0.0, 0.0), 1);
  EXPECT_EQ(system->Info.StopIndex, 2);
  const double exitAtFullSize = system->Info.ExitPupilDiameter;
  EXPECT_NEAR(system->Info.EntrancePupilDiameter, 24.0, kManySteps);

  system->Info.Dentr = 12.0;
  ASSERT_EQ(ComputePupils(*system, 0.0, 0.0), 1);
  EXPECT_EQ(system->Info.EntrancePupilDiameter, 12.0);
  EXPECT_NEAR(system->Info.ExitPupilDiameter, exitAtFullSize * 0.5, kManySteps);

  system->Info.Naper = 9;  // past the last surface: searched again
  system->Info.Dentr = 0.0;
  ASSERT_EQ(ComputePupils(*system, 0.0, 0.0), 1);
  EXPECT_EQ(system->Info.StopIndex, 1);

  system->Info.Naper = 3;
  system->Info.AutoSetPupilParameters = 1;  // Naper is then ignored
  ASSERT_EQ(ComputePupils(*system, 0.0, 0.0), 1);
  EXPECT_EQ(system->Info.StopIndex, 1);
}

TEST(Pupils, TwoSurfacesAndAFiniteImageNeedNoRays) {
  auto system = MakeSystem({{0, 0, "", 4}, {10, 0, "", 6}});
  EXPECT_EQ(ComputePupils(*system, 0.0, 0.0), 1);
  EXPECT_EQ(system->Info.EntrancePupilDiameter, 8.0);
  EXPECT_EQ(system->Info.StopIndex, 0);
}

TEST(Pupils, FewerThanTwoSurfaces) {
  auto system = MakeSystem({{0, 0, "", 4}});
  EXPECT_EQ(ComputePupils(*system, 0.0, 0.0), -1);
}

}  // namespace
