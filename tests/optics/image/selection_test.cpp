#include <gtest/gtest.h>

#include "tests/optics/image/test_systems.h"

namespace {

constexpr double kPixel = 0.05;  // world size of one pixel of the view

struct HitCase {
  const char* name;
  DPOINT point;
  int element;
  int surface;  // inside the element
};

class HitTest : public ImageTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, FindsTheElementAndSurfaceUnderThePoint) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  const HitCase& c = GetParam();
  system.HitTest(c.point, kPixel);
  EXPECT_EQ(system.HitElement, c.element);
  EXPECT_EQ(system.HitSurface, c.surface);
  EXPECT_EQ(system.SelectionFlag, c.element >= 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Points, HitTest,
    ::testing::Values(HitCase{"empty_space", {50.0, 50.0}, -1, -1},
                      HitCase{"object_plane", {0.0, 2.0}, 0, 0},
                      HitCase{"inside_lens", {12.5, -3.0}, 1, -1},
                      HitCase{"lens_back", {15.02, 9.0}, 1, 1},
                      HitCase{"above_lens", {12.5, 10.5}, -1, -1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ImageTest, HitMarksTheWholeElementOrOneSurface) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  system.HitTest({12.5, 0.0}, kPixel);
  EXPECT_EQ(system.Elements[1].Selected, 1);
  EXPECT_EQ(system.Surface(1)->EditData->Selected, 1);
  EXPECT_EQ(system.Surface(2)->EditData->Selected, 1);
  system.HitTest({10.0, 0.0}, kPixel);  // clears the marks first
  EXPECT_EQ(system.Elements[1].Selected, 0);
  EXPECT_EQ(system.Surface(1)->EditData->Selected, 1);
  EXPECT_EQ(system.Surface(2)->EditData->Selected, 0);
}

TEST_F(ImageTest, RubberBandMustCoverTheFullHeight) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  system.SelectInRect({11.0, 13.0, -12.0, 12.0});  // part of the width, full height
  EXPECT_EQ(system.Elements[1].Selected, 1);
  EXPECT_EQ(system.Elements[0].Selected, 0);
  EXPECT_EQ(system.Elements[2].Selected, 0);
  system.ClearSelection();
  EXPECT_EQ(system.SelectionFlag, 0);
  system.SelectInRect({5.0, 20.0, -5.0, 5.0});  // full width, part of the height
  EXPECT_EQ(system.Elements[1].Selected, 0);
  EXPECT_EQ(system.SelectionFlag, 0);
}

TEST_F(ImageTest, DraggingMovesTheSelectionByTheOffset) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  system.HitTest({12.5, 0.0}, kPixel);
  system.MoveSelection(0, {40.0, 3.0});  // redraw only
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 10.0);
  system.MoveSelection(3, {12.5, 0.0});  // released where it began
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 10.0);
  system.MoveSelection(3, {14.5, 1.0});
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 12.0);
  EXPECT_DOUBLE_EQ(system.Surface(2)->GetOrigin().x, 17.0);
  EXPECT_DOUBLE_EQ(system.Surface(2)->GetOrigin().y, 1.0);
  EXPECT_DOUBLE_EQ(system.Surface(3)->GetOrigin().x, 100.0);

  system.HitTest({17.0, 5.0}, kPixel);  // the back surface alone
  ASSERT_EQ(system.HitSurface, 1);
  system.MoveSelection(3, {18.0, 5.0});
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
  system.HitTest({12.5, 0.0}, kPixel);  // the singlet, element 1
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
  system.HitTest({30.0, 0.0}, kPixel);  // the doublet's first surface alone
  ASSERT_EQ(system.HitSurface, 0);
  system.DeleteSelection();
  EXPECT_EQ(system.Count(), 7);
  EXPECT_EQ(system.Configurations[0].dXYZ.Nx(), 5);
}

}  // namespace
