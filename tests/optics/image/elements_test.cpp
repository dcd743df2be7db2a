#include <gtest/gtest.h>

#include "optics/image/nice_scale_step.h"
#include "tests/optics/image/test_systems.h"

namespace {

std::vector<int> ElementSizes(const TSystemImage& system) {
  std::vector<int> sizes;
  for (int e = 0; e < system.ElementCount(); ++e) sizes.push_back(system.Elements[e].Count());
  return sizes;
}

struct GroupingCase {
  const char* name;
  std::vector<const char*> glasses;  // medium behind each surface
  std::vector<int> sizes;
};

class Grouping : public ImageTest, public ::testing::WithParamInterface<GroupingCase> {};

TEST_P(Grouping, ElementEndsWhereTheMediumBehindHasIndexOne) {
  TSystemImage system;
  std::vector<SurfaceRow> rows;
  for (std::size_t i = 0; i < GetParam().glasses.size(); ++i)
    rows.push_back({10.0 * static_cast<double>(i), GetParam().glasses[i]});
  BuildSystem(system, rows);
  EXPECT_EQ(ElementSizes(system), GetParam().sizes);
  // Every surface belongs to exactly one element, in order.
  int next = 0;
  for (int e = 0; e < system.ElementCount(); ++e)
    for (int k = 0; k < system.Elements[e].Count(); ++k)
      EXPECT_EQ(system.Elements[e].Surface(k), system.Surface(next++));
  EXPECT_EQ(next, system.Count());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Grouping,
    ::testing::Values(GroupingCase{"singlet", {"1", "1.5", "1", "1"}, {1, 2, 1}},
                      GroupingCase{"doublet", {"1", "1.5", "1.6", "1", "1"}, {1, 3, 1}},
                      GroupingCase{"mirror", {"1", "refl", "1"}, {1, 1, 1}},
                      GroupingCase{"almost_air", {"1", "1.5", "1.0001", "1", "1"}, {1, 3, 1}},
                      GroupingCase{"one_surface", {"1"}, {1}}, GroupingCase{"empty", {}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ImageTest, RebuildingElementsKeepsTheSelectionOfTheirSurfaces) {
  TSystemImage system;
  BuildSystem(system, ZoomSpecs());
  system.Surface(4)->EditData->Selected = 1;  // inside the doublet, element 2
  system.BuildElements();
  for (int e = 0; e < system.ElementCount(); ++e)
    EXPECT_EQ(system.Elements[e].Selected, e == 2 ? 1 : 0) << e;
}

TEST_F(ImageTest, MoveToShiftsEverySurfaceOfTheElement) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  TOpticalElement& lens = system.Elements[1];
  lens.MoveTo(lens.Position.x, lens.Position.y, lens.Position.z);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 10.0);
  EXPECT_DOUBLE_EQ(system.Surface(2)->GetOrigin().x, 15.0);
  lens.MoveTo(lens.Position.x + 5.0, 2.0, 0.0);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 15.0);
  EXPECT_DOUBLE_EQ(system.Surface(2)->GetOrigin().x, 20.0);
  EXPECT_DOUBLE_EQ(system.Surface(2)->GetOrigin().y, 2.0);
  EXPECT_DOUBLE_EQ(system.Surface(3)->GetOrigin().x, 100.0);
}

TEST_F(ImageTest, StructuralEditsMarkTheSystemModified) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  system.Modified = 0;
  TSurface stranger;
  system.RemoveSurface(&stranger);
  EXPECT_EQ(system.Count(), 4);
  EXPECT_EQ(system.IsModified(), 1);

  system.Modified = 0;
  const TOpticalElement copy = system.Elements[1];
  system.AddElement(copy);
  EXPECT_EQ(system.Count(), 4);
  EXPECT_EQ(system.ElementCount(), 4);
  EXPECT_EQ(system.IsModified(), 0);

  system.StoreConfiguration(-1);
  system.Clear();
  EXPECT_EQ(system.IsModified(), 0);
  EXPECT_EQ(system.ElementCount(), 0);
  EXPECT_EQ(system.ConfigurationCount(), 1);  // a following Read replaces it
}

TEST_F(ImageTest, BoundsOfOneSurfaceHaveTenPercentMargins) {
  TSystemImage system;
  BuildSystem(system, {{5.0, "1", 10.0}});
  system.ComputeBounds();
  EXPECT_DOUBLE_EQ(system.Bounds[0], 4.9);
  EXPECT_DOUBLE_EQ(system.Bounds[1], 5.1);
  EXPECT_DOUBLE_EQ(system.Bounds[2], -12.0);
  EXPECT_DOUBLE_EQ(system.Bounds[3], 12.0);
}

TEST(NiceScaleStep, RoundsToTheNearestReadableStep) {
  struct Case {
    double value, step, next;
  } cases[] = {{0.3, 0.25, 0.4},      {9.0, 8.0, 10.0},       {1.0, 1.0, 1.5},
               {170.0, 150.0, 200.0}, {0.0034, 0.004, 0.005}, {1.75, 1.5, 2.0}};
  for (const Case& c : cases) {
    double step = 0.0, next = 0.0;
    NiceScaleStep(c.value, step, next);
    EXPECT_NEAR(step, c.step, 1e-12 * c.step) << c.value;
    EXPECT_NEAR(next, c.next, 1e-12 * c.next) << c.value;
  }
}

}  // namespace

namespace {

TEST_F(ImageTest, EmptyExtentsGiveTheDefaultWindowAtEqualScales) {
  TSystemImage system;
  const TWorldRect r = system.ViewWindow(220.0, 200.0);
  EXPECT_DOUBLE_EQ(r.xMin, -10.0);
  EXPECT_DOUBLE_EQ(r.xMax, 100.0);
  // 0.5 world units per pixel across: the 50 of height become 100.
  EXPECT_DOUBLE_EQ(r.yMin, -50.0);
  EXPECT_DOUBLE_EQ(r.yMax, 50.0);
  EXPECT_DOUBLE_EQ(system.Bounds[2], -25.0);
  // 0.5 per pixel upwards: the 110 across become 550 about their middle.
  const TWorldRect wide = system.ViewWindow(1100.0, 100.0);
  EXPECT_DOUBLE_EQ(wide.yMin, -25.0);
  EXPECT_DOUBLE_EQ(wide.xMin, 45.0 - 275.0);
  EXPECT_DOUBLE_EQ(wide.xMax, 45.0 + 275.0);
}

TEST_F(ImageTest, FarOriginsStayOffTheOpticalAxis) {
  TSystemImage system;
  BuildSystem(system, {{0.0, "1"}, {10.0, "1"}, {200000.0, "1"}, {50.0, "1"}});
  const std::vector<DPOINT> axis = system.OpticalAxisPath();
  ASSERT_EQ(axis.size(), 3u);
  EXPECT_DOUBLE_EQ(axis[1].x, 10.0);
  EXPECT_DOUBLE_EQ(axis[2].x, 50.0);
}

}  // namespace
