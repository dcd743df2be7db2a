#include <gtest/gtest.h>

#include "tests/optics/image/test_systems.h"

namespace {

class PointQuery : public ImageTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointQuery, FindsTheElementAndSurfaceUnderThePoint) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  const PointCase& c = GetParam();
  EXPECT_EQ(system.ElementAtPoint(c.point, kPixel), c.element);
  EXPECT_EQ(system.SurfaceAtPoint(c.point, kPixel), c.surface);
}

INSTANTIATE_TEST_SUITE_P(Points, PointQuery, ::testing::ValuesIn(SingletPoints()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ImageTest, MarksTheWholeElementOrOneSurface) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  system.MarkElement(1, -1);
  EXPECT_EQ(system.Elements[1].Selected, 1);
  EXPECT_EQ(system.Surface(1)->EditData->Selected, 1);
  EXPECT_EQ(system.Surface(2)->EditData->Selected, 1);
  system.ClearMarks();
  system.MarkElement(1, 0);
  EXPECT_EQ(system.Elements[1].Selected, 0);
  EXPECT_EQ(system.Surface(1)->EditData->Selected, 1);
  EXPECT_EQ(system.Surface(2)->EditData->Selected, 0);
  // The elements' marks alone go; the surface stays marked.
  system.MarkElement(2, -1);
  system.ClearElementMarks();
  EXPECT_EQ(system.Elements[2].Selected, 0);
  EXPECT_EQ(system.Surface(1)->EditData->Selected, 1);
  EXPECT_EQ(system.Surface(3)->EditData->Selected, 1);
}

TEST_F(ImageTest, RubberBandMustCoverTheFullHeight) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  EXPECT_TRUE(system.MarkInRect({11.0, 13.0, -12.0, 12.0}));  // part of the width, full height
  EXPECT_EQ(system.Elements[1].Selected, 1);
  EXPECT_EQ(system.Surface(2)->EditData->Selected, 1);
  EXPECT_EQ(system.Elements[0].Selected, 0);
  EXPECT_EQ(system.Elements[2].Selected, 0);
  system.ClearMarks();
  EXPECT_EQ(system.Surface(2)->EditData->Selected, 0);
  EXPECT_FALSE(system.MarkInRect({5.0, 20.0, -5.0, 5.0}));  // full width, part of the height
  EXPECT_EQ(system.Elements[1].Selected, 0);
}

TEST_F(ImageTest, MovesTheMarkedElementsOrTheOneSurface) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  system.MarkElement(1, -1);
  const std::uint64_t revision = system.Revision();
  system.MoveMarked(0.0, 0.0, 1, -1);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 10.0);
  EXPECT_EQ(system.Revision(), revision) << "nothing moved";
  system.MoveMarked(2.0, 1.0, 1, -1);
  EXPECT_GT(system.Revision(), revision);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 12.0);
  EXPECT_DOUBLE_EQ(system.Surface(2)->GetOrigin().x, 17.0);
  EXPECT_DOUBLE_EQ(system.Surface(2)->GetOrigin().y, 1.0);
  EXPECT_DOUBLE_EQ(system.Surface(3)->GetOrigin().x, 100.0);

  system.MoveMarked(1.0, 0.0, 1, 1);  // the back surface alone
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 12.0);
  EXPECT_DOUBLE_EQ(system.Surface(2)->GetOrigin().x, 18.0);
}

TEST_F(ImageTest, DeletingAnElementRemovesItsPointFromEveryConfiguration) {
  TSystemImage system;
  BuildSystem(system, ZoomSpecs());
  system.StoreConfiguration(-1);
  system.AddConfiguration();
  system.Elements[2].MoveTo(31.0, 0.0, 0.0);
  system.Elements[3].MoveTo(64.0, 0.0, 0.0);
  system.StoreConfiguration(-1);
  system.MarkElement(1, -1);  // the singlet
  system.DeleteSelection();
  EXPECT_EQ(system.Count(), 6);
  EXPECT_EQ(system.ElementCount(), 4);
  EXPECT_EQ(system.IsModified(), 1);
  const TConfigurationParameters& c = system.Configurations[1];
  ASSERT_EQ(c.dXYZ.Nx(), 4);
  EXPECT_DOUBLE_EQ(c.dXYZ[1].x, 1.0);
  EXPECT_DOUBLE_EQ(c.dXYZ[2].x, 4.0);
  system.ApplyConfiguration(0);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 30.0);
  EXPECT_DOUBLE_EQ(system.Surface(4)->GetOrigin().x, 60.0);
}

TEST_F(ImageTest, DeletingOneSurfaceKeepsTheConfigurationsAligned) {
  TSystemImage system;
  BuildSystem(system, ZoomSpecs());
  system.StoreConfiguration(-1);
  const int doublet = system.ElementAtPoint({30.0, 0.0}, kPixel);
  ASSERT_EQ(system.SurfaceAtPoint({30.0, 0.0}, kPixel), 0);
  system.MarkElement(doublet, 0);  // its first surface alone
  system.DeleteSelection();
  EXPECT_EQ(system.Count(), 7);
  EXPECT_EQ(system.Configurations[0].dXYZ.Nx(), 5);
}

}  // namespace
