#include "ui/graphs/label_boxes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LabelBoxes, KeepInsideMovesTheLeastWay) {
  const TRect bounds(0, 0, 100, 50);
  const struct {
    TRect box, kept;
  } cases[] = {
      {TRect(10, 10, 30, 20), TRect(10, 10, 30, 20)},    // inside already
      {TRect(-5, 10, 15, 20), TRect(0, 10, 20, 20)},     // past the left edge
      {TRect(90, 45, 110, 55), TRect(80, 40, 100, 50)},  // past the right and bottom
      {TRect(-20, -3, 130, 7), TRect(0, 0, 150, 10)},    // wider than the bounds: left edge kept
  };
  for (const auto& c : cases) EXPECT_EQ(KeepInside(c.box, bounds), c.kept) << c.box.left;
}

TEST(LabelBoxes, ClearOfStepsByItsHeightToTheNearestFreePlace) {
  const TRect bounds(0, 0, 100, 100);
  const TRect box(10, 50, 30, 60);
  const std::vector<TRect> above = {TRect(5, 50, 25, 60)};
  EXPECT_EQ(ClearOf(box, {}, bounds), box) << "nothing in the way";
  EXPECT_EQ(ClearOf(box, above, bounds), TRect(10, 40, 30, 50)) << "up first";
  const std::vector<TRect> two = {TRect(5, 50, 25, 60), TRect(5, 40, 25, 50)};
  EXPECT_EQ(ClearOf(box, two, bounds), TRect(10, 60, 30, 70)) << "then down";
  const TRect top(10, 0, 30, 10);
  EXPECT_EQ(ClearOf(top, {top}, bounds), TRect(10, 10, 30, 20)) << "never out of the bounds";
  EXPECT_EQ(ClearOf(box, {bounds}, bounds), box) << "no free place: left where it was";
}

}  // namespace
