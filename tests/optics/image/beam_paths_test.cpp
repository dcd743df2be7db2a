#include <gtest/gtest.h>

#include "optics/image/beam_paths.h"
#include "tests/optics/image/test_systems.h"

namespace {

constexpr std::intptr_t kForeignOwner = 2;

// One beam of parallel rays along the axis at the given heights, field 3.
void FillBeam(TBeamsPar& beams, const std::vector<double>& heights) {
  ASSERT_TRUE(beams.Rays.Allocate(1, 1));
  TRaysPar& beam = beams.Rays[0];
  beam.Field = 3.0;
  ASSERT_TRUE(beam.Rays.Allocate(static_cast<int>(heights.size()), 1));
  for (std::size_t j = 0; j < heights.size(); ++j) {
    TCurrentRay& ray = beam.Rays[j];
    InitRayAt(ray, -5.0, heights[j], 0.0);
    ray.Dir[0] = 1.0;
    ray.Dir[2] = 0.0;
  }
}

TEST_F(ImageTest, BeamsAreTracedOnlyThroughElements) {
  TBeamsPar beams(kForeignOwner);
  FillBeam(beams, {0.0, 1.0});
  TSystemImage empty;
  EXPECT_EQ(empty.TraceBeams(beams).Rays, 0);
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  const TBeamPaths paths = system.TraceBeams(beams);
  EXPECT_EQ(paths.Rays, 2);
  ASSERT_EQ(paths.Paths.size(), 2u);
  EXPECT_EQ(paths.Paths[1].Points.size(), 4u);
  EXPECT_DOUBLE_EQ(paths.Paths[1].Points[3].x, 100.0);
  EXPECT_DOUBLE_EQ(paths.Paths[1].Points[3].y, 1.0);
  EXPECT_EQ(paths.Paths[0].Color, BeamColor(0));
  // The foreign beam set gives the system its field values.
  ASSERT_EQ(system.Info.AlfaM.Nx(), 1);
  EXPECT_EQ(system.Info.AlfaM[0], 3.0);
}

TEST_F(ImageTest, AdviceWhenAlmostNoRayPasses) {
  struct Case {
    std::vector<double> heights;
    int lost;
    bool advice;
  } cases[] = {{{0.0, 50.0, 60.0, -50.0, -60.0}, 4, false},
               {{40.0, 50.0, 60.0, -50.0, -60.0}, 5, true}};
  for (const Case& c : cases) {
    TSystemImage system;
    BuildSystem(system, SingletSpecs());
    TBeamsPar beams(kForeignOwner);
    FillBeam(beams, c.heights);
    const TBeamPaths paths = system.TraceBeams(beams);
    EXPECT_EQ(paths.Rays, 5);
    EXPECT_EQ(paths.Lost, c.lost);
    EXPECT_EQ(paths.RaysDoNotPass(), c.advice);
  }
}

TEST(BeamColor, RepeatsAfterSixBeams) {
  EXPECT_EQ(BeamColor(0), BeamColor(6));
  EXPECT_EQ(BeamColor(0), TPathColor{0x00FFFF});  // yellow: red and green
  EXPECT_NE(BeamColor(0), BeamColor(1));
}

}  // namespace

namespace {

TEST_F(ImageTest, TheSystemsOwnBeamsComeFromItsFieldValues) {
  TSystemImage system;
  BuildSystem(system,
              {{0.0, "1", 5.0}, {10.0, "1.5", 10.0, 50.0}, {15.0, "1", 10.0, -50.0}, {100.0, "1"}});
  system.Info.AlfaM.Allocate(0, 0);
  const TBeamPaths paths = system.TraceBeams(system.Beams);
  EXPECT_EQ(system.Info.AlfaM.Nx(), 1);  // an empty field list becomes the axis
  EXPECT_EQ(paths.Beams, 1);
  EXPECT_EQ(paths.Rays, system.Beams.NRays);
  EXPECT_EQ(paths.Lost, 0);
  EXPECT_FALSE(paths.RaysDoNotPass());
}

}  // namespace
