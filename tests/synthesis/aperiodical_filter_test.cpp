// The first-order lag against its closed forms.
#include "synthesis/aperiodical_filter.h"
#include "tests/support/tolerances.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(AperiodicalFilter, PassThroughConstantAndStep) {
  struct Case {
    double step, constant;
  } passThrough[] = {{0.0, 2.0}, {1.0, 0.0}};
  for (const Case& c : passThrough) {
    TAperiodicalFilter f(c.step, c.constant);
    for (double x : {3.0, -1.5, 7.25}) EXPECT_EQ(f.Step(x), x);
  }
  TAperiodicalFilter constant(0.5, 2.0);
  constant.Reset(4.0);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(constant.Step(4.0), 4.0, kSameArithmetic);

  // A unit step after Reset(0) with r = 1: y1 = e^-1, rising towards 1 as
  // the ramp-invariant response 1 - (1 - e^-r) e^-r(n-1) / r ... monotonic.
  TAperiodicalFilter step(1.0, 1.0);
  double previous = step.Step(1.0);
  EXPECT_NEAR(previous, std::exp(-1.0), kSameArithmetic);
  for (int i = 0; i < 20; ++i) {
    const double y = step.Step(1.0);
    EXPECT_GT(y, previous);
    EXPECT_LT(y, 1.0);
    previous = y;
  }
  EXPECT_NEAR(previous, 1.0, 1e-6);
}

TEST(AperiodicalFilter, SettersKeepTheOldCoefficientsUntilDesign) {
  TAperiodicalFilter f(1.0, 1.0);
  f.SetTimeStep(0.0);
  EXPECT_NEAR(f.Step(1.0), std::exp(-1.0), kSameArithmetic);
  f.Design(0.0);
  EXPECT_EQ(f.Step(1.0), 1.0);
}

}  // namespace
