// The step rules of the animations, checked against sequences worked out
// by hand from the rules: a value reflected at a limit or jumping to the
// other one, the steps of one cycle, the order of a pair.

#include <gtest/gtest.h>

#include <vector>

#include "animation/animation_info.h"
#include "animation/lens_animation.h"
#include "optics/image/system_image.h"

namespace {

std::vector<double> Walk(double value, double step, double lower, double upper, int goBack, int n) {
  std::vector<double> seen;
  for (int i = 0; i < n; ++i) {
    value += step;
    LimitAnimationValue(value, step, lower, upper, goBack);
    seen.push_back(value);
  }
  return seen;
}

TEST(LimitAnimationValue, ReflectsOrJumpsAtTheLimits) {
  struct Case {
    double start, step, lower, upper;
    int goBack;
    std::vector<double> expected;
  } cases[] = {
      {0, 2, 0, 10, 0, {2, 4, 6, 8, 10, 8, 6, 4, 2, 0, 2}},
      {0, 2, 0, 10, 1, {2, 4, 6, 8, 10, 0, 2}},
      // Downwards first: reflected at the lower limit, or jumping to the upper.
      {0, -3, -6, 3, 0, {-3, -6, -3, 0, 3, 0}},
      {0, -3, -6, 3, 1, {-3, -6, 3, 0}},
      // A step that doesn't divide the range lands past the limit and comes back by it.
      {0, 4, 0, 10, 0, {4, 8, 6, 2, 4, 8}},
      // A zero step counts as upward and never moves.
      {5, 0, 0, 10, 0, {5, 5}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Walk(c.start, c.step, c.lower, c.upper, c.goBack, int(c.expected.size())), c.expected)
        << c.step << " in " << c.lower << ".." << c.upper << " goBack " << c.goBack;
}

TEST(SortPair, PutsThePairInAscendingOrder) {
  struct Case {
    double a, b, low, high;
  } cases[] = {{1, 2, 1, 2}, {2, 1, 1, 2}, {-3, -3, -3, -3}, {5, -5, -5, 5}};
  for (Case c : cases) {
    SortPair(c.a, c.b);
    EXPECT_EQ(c.a, c.low);
    EXPECT_EQ(c.b, c.high);
  }
}

// One record on an empty system: the step count of one cycle.
int StepCount(double min, double max, double step, int goBack, int axis = 0, bool rotation = false) {
  TSystemImage system;
  TCommonAnimationInfo info;
  info.Records.Allocate(1, 1);
  TElementAnimationInfo& r = info.Records[0];
  r.Element = 0;
  Mem<double>& range = rotation ? r.RotRange[axis] : r.PosRange[axis];
  range[0] = min;
  range[1] = max;
  (rotation ? r.dRot : r.dPos)[axis] = step;
  r.GoBack = goBack;
  PrepareLensAnimation(system, info);
  return info.StepCount;
}

TEST(LensAnimationSteps, OneCycleCountsTheStepsThereAndBack) {
  struct Case {
    double min, max, step;
    int goBack, axis;
    bool rotation;
    int expected;
  } cases[] = {
      {0, 10, 2, 0, 0, false, 10},   // 5 steps each way
      {0, 10, 2, 1, 0, false, 6},    // 5 and the jump back
      {0, 10, 0, 0, 1, false, 20},   // step 0: a tenth of the range
      {0, 0, 0, 0, 0, false, 0},     // nothing moves
      {0, 0, 0, 1, 0, false, 1},     // the jump is counted even so
      {-30, 30, 7, 0, 2, true, 18},  // 60 / 7 = 8.57, rounded to 9
      {0, 10, 3, 0, 2, false, 6},    // 3.33 rounds down to 3
  };
  for (const Case& c : cases)
    EXPECT_EQ(StepCount(c.min, c.max, c.step, c.goBack, c.axis, c.rotation), c.expected)
        << c.min << ".." << c.max << " by " << c.step << " goBack " << c.goBack;
}

}  // namespace
