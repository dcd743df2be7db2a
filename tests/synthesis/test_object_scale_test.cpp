// Object size against image field through the system, both ways, and the
// refusal of rules that would divide by zero.
#include "synthesis/test_object_scale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/system/report_sink.h"
#include "stage_fixtures.h"
#include "tests/support/tolerances.h"

namespace {

struct ScaleCase {
  int imageFinite, units, space;
  double S;
  double W;  // what the rule gives with F = 100, distance 1000
};

TEST(TestObjectScale, RulesAndTheirInverses) {
  auto mirror = PerfectMirror();  // F = 100 (a concave mirror of radius 200)
  const double F = mirror->Info.FocalLength;
  ASSERT_NEAR(std::fabs(F), 100.0, 1e-4);  // from real rays
  const ScaleCase cases[] = {
      {1, 0, 0, 2.0, 2000.0},                                   // linear, image space
      {0, 0, 0, 2.0, 2000.0 * F * std::atan(0.5 * 2.0 / 1000.0)},  // angular from a linear size
      {0, 1, 0, 30.0, 30.0 * 1000.0 * 0.000290888},             // minutes, image space
      {0, 2, 1, 1.5, 1.5 * 1000.0 * 0.01745329251994 * F},      // degrees, object space
  };
  for (const ScaleCase& c : cases) {
    mirror->Info.ImageFinite = c.imageFinite;
    TTestImage run;
    run.units = c.units;
    run.space = c.space;
    double W = 0.0;
    ASSERT_EQ(ImageFieldOfObject(run, *mirror, TraceScaleRays(*mirror), c.S, W), 1);
    EXPECT_NEAR(W, std::fabs(c.W), 1e-9 * std::fabs(c.W)) << c.imageFinite << c.units << c.space;
    double S = 0.0;
    ASSERT_EQ(ObjectOfImageField(run, *mirror, TraceScaleRays(*mirror), W, S), 1);
    if (c.imageFinite == 0 && c.units == 0 && c.space == 0)
      EXPECT_EQ(S, 0.0);  // no linear size in image space at infinity
    else
      EXPECT_NEAR(S, c.S, 1e-6 * c.S);
  }
}

TEST(TestObjectScale, ZeroDivisorsAreRefused) {
  auto mirror = PerfectMirror();
  mirror->Info.ImageFinite = 1;
  TTestImage run;
  run.units = 1;  // minutes with a finite image: divides by the field angle
  const TScaleRays none;  // alpha and h both 0
  double W = 7.0, S = 7.0;
  HeadlessReportSink().Clear();
  EXPECT_EQ(ImageFieldOfObject(run, *mirror, none, 3.0, W), 0);
  EXPECT_EQ(ObjectOfImageField(run, *mirror, none, 3.0, S), 0);
  EXPECT_EQ(W, 7.0);
  EXPECT_EQ(S, 7.0);
  EXPECT_EQ(HeadlessReportSink().Texts(TReport::Kind::Warning).size(), 2u);
  mirror->Info.ImageFinite = 0;
  mirror->Info.FocalLength = 0.0;
  run.units = 0;
  EXPECT_EQ(ImageFieldOfObject(run, *mirror, none, 3.0, W), 0);
}

TEST(TestObjectScale, PixelSizeChangesClearTheStagesBeyondATenthOfAPercent) {
  auto mirror = PerfectMirror();
  TTestImage run;
  run.SetMatrixSize(100);
  bool cleared = false;
  ASSERT_EQ(UpdateImageScale(run, *mirror, 2.0, "Radial mira", cleared), 1);
  EXPECT_TRUE(cleared);  // from no pixel size at all
  EXPECT_NEAR(run.fieldSize, 2000.0, kManySteps);
  EXPECT_NEAR(run.pixelSize, 2000.0 / 100 / 0.8, kManySteps);
  ASSERT_EQ(UpdateImageScale(run, *mirror, 2.0 * 1.0009, "Radial mira", cleared), 1);
  EXPECT_FALSE(cleared);
  ASSERT_EQ(UpdateImageScale(run, *mirror, 2.0 * 1.01, "Radial mira", cleared), 1);
  EXPECT_TRUE(cleared);
  ASSERT_EQ(UpdateImageScale(run, *mirror, 2.0, "Diffraction point", cleared), 1);
  EXPECT_NEAR(run.pixelSize, 20.0, kManySteps);  // fill factor 1
}

}  // namespace
