#include <gtest/gtest.h>

#include <cstdlib>

#include "optics/image/recommended_discrete.h"
#include "optics/image/selection_summary.h"
#include "tests/optics/image/test_systems.h"

namespace {

std::vector<SurfaceRow> CurvedSinglet() {
  return {{0.0, "1", 5.0}, {10.0, "1.5", 10.0, 50.0}, {15.0, "1", 10.0, -50.0}, {100.0, "1"}};
}

TEST_F(ImageTest, SummaryShowsTheSelectedLensAlone) {
  TSystemImage system;
  BuildSystem(system, CurvedSinglet());
  EXPECT_EQ(SelectionSummaryText(system), "");
  ASSERT_EQ(system.ElementAtPoint({12.5, 0.0}, 0.05), 1);
  system.MarkElement(1, -1);
  const STRING text = SelectionSummaryText(system);
  ASSERT_EQ(text.rfind("Focal length: ", 0), 0u) << text;
  // A thick lens: 1/f = (n - 1)(2/R - (n - 1) d / (n R^2)).
  const double f = 1.0 / (0.5 * (2.0 / 50.0 - 0.5 * 5.0 / (1.5 * 2500.0)));
  EXPECT_NEAR(std::atof(text.c_str() + 14), f, 0.5) << text;
  EXPECT_NE(text.find("\nBack focal length: "), std::string::npos);
  EXPECT_NE(text.find("\nExit aperture diameter: "), std::string::npos);
}

TEST_F(ImageTest, SummaryOfAPlateReadsInfinite) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());  // plane surfaces
  system.MarkElement(1, -1);
  const STRING text = SelectionSummaryText(system);
  EXPECT_EQ(text.rfind("Focal length: Infinite\nBack focal length: Infinite\n", 0), 0u) << text;
}

TEST_F(ImageTest, RecommendedSamplingOfOneSurfaceKeepsTheOutputs) {
  TSystemImage system;
  BuildSystem(system, {{0.0, "1"}});
  double discrete = 7.0;
  int difrac = 3;
  EXPECT_EQ(ComputeRecommendedDiscrete(system, discrete, difrac, 1), 1);
  EXPECT_EQ(discrete, 7.0);
  EXPECT_EQ(difrac, 3);
}

TEST_F(ImageTest, RecommendedSamplingLeavesTheSystemAsItWas) {
  TSystemImage system;
  BuildSystem(system, CurvedSinglet());
  const double lambda = system.Info.LambdaW, step = system.Info.Discrete;
  const int difrac0 = system.Info.Difrac;
  double discrete = 0.0;
  int difrac = -1;
  ComputeRecommendedDiscrete(system, discrete, difrac, 1);
  EXPECT_GT(discrete, 0.0);
  EXPECT_TRUE(difrac == 0 || difrac == 1);
  EXPECT_EQ(system.Info.LambdaW, lambda);
  EXPECT_EQ(system.Info.Discrete, step);
  EXPECT_EQ(system.Info.Difrac, difrac0);
}

}  // namespace
