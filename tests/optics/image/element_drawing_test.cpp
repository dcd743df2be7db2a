#include <gtest/gtest.h>

#include "optics/image/element_drawing.h"
#include "tests/optics/image/test_systems.h"

namespace {

TEST_F(ImageTest, LensIsItsProfilesJoinedAtTheRims) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  system.Surface(1)->General.DintY = 2.0;  // a central hole through the lens
  system.Surface(2)->General.DintY = 2.0;
  const TElementDrawing lens = DescribeElement(system.Elements[1]);
  ASSERT_EQ(lens.Profiles.size(), 2u);
  EXPECT_EQ(lens.Profiles[0].Points.size(), 63u);
  EXPECT_FALSE(lens.Profiles[0].Mirror);
  ASSERT_EQ(lens.UpperRim.size(), 2u);
  EXPECT_DOUBLE_EQ(lens.UpperRim[0].x, 10.0);
  EXPECT_DOUBLE_EQ(lens.UpperRim[0].y, 10.0);
  EXPECT_DOUBLE_EQ(lens.LowerRim[1].x, 15.0);
  EXPECT_DOUBLE_EQ(lens.LowerRim[1].y, -10.0);
  ASSERT_EQ(lens.Openings.size(), 1u);
  EXPECT_DOUBLE_EQ(lens.Openings[0].PreviousTop.y, 2.0);
  EXPECT_DOUBLE_EQ(lens.Openings[0].Bottom.x, 15.0);
  EXPECT_DOUBLE_EQ(lens.Openings[0].Bottom.y, -2.0);
  EXPECT_TRUE(lens.Complete);
}

TEST_F(ImageTest, MirrorIsOneBandWithoutRims) {
  TSystemImage system;
  BuildSystem(system, {{0.0, "1"}, {20.0, "refl"}, {0.0, "1"}});
  const TElementDrawing mirror = DescribeElement(system.Elements[1]);
  ASSERT_EQ(mirror.Profiles.size(), 1u);
  EXPECT_TRUE(mirror.Profiles[0].Mirror);
  EXPECT_TRUE(mirror.UpperRim.empty());
  EXPECT_TRUE(mirror.Openings.empty());
}

}  // namespace
