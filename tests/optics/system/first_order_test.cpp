// First-order values against the textbook formulas, by both variants.
#include "optics/system/first_order.h"

#include <gtest/gtest.h>

#include <cmath>

#include "example_systems.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "system_builder.h"
#include "tests/support/tolerances.h"

namespace {

struct Case {
  const char* name;
  int realRays;
  double tolerance;  // relative
};

class LensFormulas : public ::testing::TestWithParam<Case> {
 protected:
  void Evaluate(TOpticalSystem& system) {
    system.Info.RealRayCharacteristics = GetParam().realRays;
    system.BumpRevision();
    ASSERT_EQ(UpdateCharacteristics(system, 0.0, 0.0), 1);
  }
  void ExpectNear(double actual, double expected) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * GetParam().tolerance);
  }
};

TEST_P(LensFormulas, SingleRefractingSphere) {
  // Air into glass of index 1.5 at a sphere of radius 50: the focus lies
  // n·R/(n - 1) behind the vertex, inside the glass.
  auto system = MakeSystem({{0, 0, "", 20}, {10, 50, "1.5", 20}, {160, 0, "1.5", 20}});
  Evaluate(*system);
  ExpectNear(system->Info.FocalLength, 150.0);
  ExpectNear(system->Info.BackFocalLength, 150.0);
  EXPECT_EQ(system->Info.Magnification, 0.0);  // object at infinity, finite image
}

TEST_P(LensFormulas, ThickLens) {
  const double n = 1.5, r1 = 50, r2 = -50, d = 5;
  const double power = (n - 1) * (1 / r1 - 1 / r2 + (n - 1) * d / (n * r1 * r2));
  const double f = 1 / power;
  const double bfl = f * (1 - (n - 1) * d / (n * r1));
  // The image surface stands anywhere: the values do not depend on it.
  for (const double image : {40.0, 70.0}) {
    auto system =
        MakeSystem({{0, 0, "", 20}, {10, r1, "1.5", 10}, {10 + d, r2, "", 10}, {10 + d + image, 0, "", 20}});
    Evaluate(*system);
    ExpectNear(system->Info.FocalLength, f);
    ExpectNear(system->Info.BackFocalLength, bfl);
  }
}

TEST_P(LensFormulas, MirrorAsImageSurfaceChangesNothing) {
  auto plain = MakeSystem({{0, 0, "", 20}, {10, 50, "1.5", 10}, {15, -50, "", 10}, {60, 0, "", 20}});
  auto mirrored =
      MakeSystem({{0, 0, "", 20}, {10, 50, "1.5", 10}, {15, -50, "", 10}, {60, 0, "refl", 20}});
  Evaluate(*plain);
  Evaluate(*mirrored);
  ExpectNear(mirrored->Info.FocalLength, plain->Info.FocalLength);
  ExpectNear(mirrored->Info.BackFocalLength, plain->Info.BackFocalLength);
}

INSTANTIATE_TEST_SUITE_P(Variants, LensFormulas,
                         ::testing::Values(Case{"Paraxial", 0, 1e-9}, Case{"RealRays", 1, 1e-5}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FirstOrder, SecondUpdateWithoutChangeDoesNotRecompute) {
  auto system = MakeSystem({{0, 0, "", 20}, {10, 50, "1.5", 10}, {15, -50, "", 10}, {60, 0, "", 20}});
  system->Info.FocalLength = 123.0;  // would be overwritten by a recomputation
  EXPECT_EQ(system->OpticalSystemModified(), 0);
  EXPECT_EQ(UpdateCharacteristics(*system, 0.0, 0.0), 1);
  EXPECT_EQ(system->Info.FocalLength, 123.0);
}

TEST(FirstOrder, FewerThanTwoSurfaces) {
  auto system = MakeSystem({{0, 0, "", 20}});
  system->Info.FocalLength = 5.0;
  system->BumpRevision();
  EXPECT_EQ(UpdateCharacteristics(*system, 0.0, 0.0), -1);
  EXPECT_EQ(system->Info.FocalLength, 0.0);
  EXPECT_EQ(system->Info.BackFocalLength, 0.0);
}

TEST(FirstOrder, TelescopeIsAfocalWithAngularMagnification) {
  // Keplerian telescope: plano-convex lenses of focal lengths 200 and 50,
  // 250 apart.
  auto system = MakeSystem({{0, 0, "", 30},
                            {10, 100, "1.5", 15},
                            {10.001, 0, "", 15},
                            {260.001, 25, "1.5", 10},
                            {260.002, 0, "", 10},
                            {300, 0, "", 30}},
                           0, 0);
  system->Info.RealRayCharacteristics = 0;
  system->BumpRevision();
  ASSERT_EQ(UpdateCharacteristics(*system, 0.0, 0.0), 1);
  // The emerging rays are parallel but for the lenses' thickness: no focus
  // within reach.
  const double bfl = system->Info.BackFocalLength, f = system->Info.FocalLength;
  EXPECT_TRUE(bfl == 0.0 || std::fabs(bfl) > 1e5) << bfl;
  EXPECT_TRUE(f == 0.0 || std::fabs(f) > 1e5) << f;
  EXPECT_NEAR(std::fabs(system->Info.Magnification), 4.0, 4e-3);
  EXPECT_NEAR(system->Info.ExitPupilDiameter,
              system->Info.EntrancePupilDiameter / std::fabs(system->Info.Magnification),
              kManySteps);
}

TEST(FirstOrder, ParaboloidMirrorFocusesEveryAxialRay) {
  // Concave paraboloid of vertex radius -200: focus 100 in front of it.
  auto system =
      MakeSystem({{-50, 0, "", 45}, {100, -200, "refl", 45, 1.0}, {0, 0, "", 45}});
  for (const double h : {0.0, 1.0, 10.0, 25.0, 40.0, -44.0}) {
    TCurrentRay ray = MakeStartRay(*system, 0.0, 0.0, h, 0.0);
    ASSERT_EQ(TraceRay(*system, ray, 1, nullptr, 0), 1) << h;
    EXPECT_NEAR(ray.Pos[1], 0.0, kManySteps) << h;
    EXPECT_NEAR(ray.Pos[2], 0.0, kManySteps) << h;
  }
  // A real ray at height h meets the focus at h / tan = f - h²/4f.
  EXPECT_NEAR(system->Info.FocalLength, 100.0, 1e-3);
  system->Info.RealRayCharacteristics = 0;
  system->BumpRevision();
  UpdateCharacteristics(*system, 0.0, 0.0);
  EXPECT_NEAR(system->Info.FocalLength, 100.0, kManySteps);
  EXPECT_NEAR(system->Info.BackFocalLength, 100.0, kManySteps);
}

// The update works on the system itself, the computation on a copy: both
// give the same bits, and the image keeps its own index.
class FirstOrderOfExamples : public ExampleSystems {};

TEST_F(FirstOrderOfExamples, UpdateEqualsTheComputationOnACopy) {
  for (const char* name : kExampleSystems)
    for (const int realRays : {0, 1}) {
      TOpticalSystem system;
      Open(system, name);
      system.Info.RealRayCharacteristics = realRays;
      const TOpticalSystem before = system;
      TCharacteristics expected;
      const int want = ComputeCharacteristics(before, 0.5, 0.0, expected);
      system.BumpRevision();
      EXPECT_EQ(UpdateCharacteristics(system, 0.5, 0.0), want) << name;
      const TOpticalSystemInformation& info = system.Info;
      EXPECT_EQ(info.StopIndex, expected.Pupils.StopIndex) << name;
      EXPECT_EQ(info.EntrancePupilDiameter, expected.Pupils.EntrancePupilDiameter) << name;
      EXPECT_EQ(info.EntrancePupilPosition.x, expected.Pupils.EntrancePupilPosition.x) << name;
      EXPECT_EQ(info.ExitPupilPosition.x, expected.Pupils.ExitPupilPosition.x) << name;
      EXPECT_EQ(info.ExitPupilDiameter, expected.FirstOrder.ExitPupilDiameter) << name;
      EXPECT_EQ(info.FocalLength, expected.FirstOrder.FocalLength) << name;
      EXPECT_EQ(info.BackFocalLength, expected.FirstOrder.BackFocalLength) << name;
      EXPECT_EQ(info.Magnification, expected.FirstOrder.Magnification) << name;
      const int last = system.Count() - 1;
      ASSERT_GE(last, 0) << name;
      EXPECT_EQ(system.Surface(last)->General.NAfter, before.Surface(last)->General.NAfter)
          << name;
    }
}

}  // namespace
