#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/optics/image/test_systems.h"
#include "tests/support/tolerances.h"

namespace {

const TCardinalMark* Find(const std::vector<TCardinalMark>& marks, const char* label) {
  for (const TCardinalMark& m : marks)
    if (m.Label && std::strcmp(m.Label, label) == 0) return &m;
  return nullptr;
}

// An equiconvex lens imaging a near object.
void BuildRelay(TSystemImage& system) {
  BuildSystem(
      system,
      {{0.0, "1", 5.0}, {50.0, "1.5", 10.0, 50.0}, {55.0, "1", 10.0, -50.0}, {150.0, "1", 20.0}});
  system.Info.ObjectFinite = 1;
  system.Info.ImageFinite = 1;
  system.EnsureEditData();
}

TEST_F(ImageTest, CardinalMarksNeedThreeSurfaces) {
  TSystemImage system;
  BuildRelay(system);
  EXPECT_FALSE(system.CardinalMarks(50.0, false).empty());
  TSystemImage two;
  BuildSystem(two, {{0.0, "1"}, {10.0, "1"}});
  EXPECT_TRUE(two.CardinalMarks(50.0, false).empty());
}

TEST_F(ImageTest, PrincipalPlanesOfALensLieInsideIt) {
  TSystemImage system;
  BuildRelay(system);
  const double focal = system.Info.FocalLength;
  const std::vector<TCardinalMark> marks = system.CardinalMarks(50.0, false);
  EXPECT_EQ(system.Info.FocalLength, focal);  // the system's values are kept

  const TCardinalMark* p = Find(marks, "P");
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(std::hypot(p->To.x - p->From.x, p->To.y - p->From.y),
              system.Info.EntrancePupilDiameter, kManySteps);
  ASSERT_NE(Find(marks, "P'"), nullptr);
  ASSERT_NE(Find(marks, "Apert"), nullptr);

  // An equiconvex lens of index 1.5: each principal plane a third of the
  // thickness inside its vertex.
  const TCardinalMark* h = Find(marks, "H");
  const TCardinalMark* h2 = Find(marks, "H'");
  ASSERT_NE(h, nullptr);
  ASSERT_NE(h2, nullptr);
  const double hx = (h->From.x + h->To.x) / 2.0, h2x = (h2->From.x + h2->To.x) / 2.0;
  EXPECT_NEAR(hx, 50.0 + 5.0 / 3.0, 0.05);
  EXPECT_NEAR(h2x, 55.0 - 5.0 / 3.0, 0.05);
}

TEST_F(ImageTest, PupilsOfEveryBeamOnDemand) {
  TSystemImage system;
  BuildRelay(system);
  system.Info.AlfaM.Allocate(3, 1);
  system.Info.AlfaM[1] = 1.0;
  system.Info.AlfaM[2] = 2.0;
  auto count = [](const std::vector<TCardinalMark>& marks, const char* label) {
    int n = 0;
    for (const TCardinalMark& m : marks) n += m.Label && std::strcmp(m.Label, label) == 0;
    return n;
  };
  const std::vector<TCardinalMark> one = system.CardinalMarks(50.0, false);
  EXPECT_EQ(count(one, "P"), 1);
  EXPECT_EQ(count(one, "P'"), 1);
  const std::vector<TCardinalMark> each = system.CardinalMarks(50.0, true);
  EXPECT_EQ(count(each, "P"), 3);
  EXPECT_EQ(count(each, "P'"), 3);
  EXPECT_EQ(count(each, "H"), 1);
  EXPECT_EQ(count(each, "Apert"), 1);
  EXPECT_EQ(system.Info.AlfaM.Nx(), 3);  // the field list is the system's still
}

}  // namespace
