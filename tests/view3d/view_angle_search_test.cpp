#include "view3d/view_angle_search.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/geometry.h"
#include "tests/support/tolerances.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

DPOINT3 Turn(const DPOINT3& a, DPOINT3 u) { return ViewPlacement(a, {}).PointToGlobal(u); }

DPOINT3 Unit(DPOINT3 v) { return (1.0 / Length(v)) * v; }

TEST(ViewAngleSearch, TurnsTheAxisOntoTheTarget) {
  const DPOINT3 targets[] = {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, {0.3, -0.4, 0.866}, {-1, 0, 0}, {2, 3, -6}};
  for (const DPOINT3& t : targets) {
    DPOINT3 a;
    ASSERT_EQ(ViewAngleSearch({0, 0, 1}, t, a), 1) << t.x << " " << t.y << " " << t.z;
    const DPOINT3 d = Turn(a, {0, 0, 1}) - Unit(t);
    EXPECT_LT(Dot(d, d), 1e-4);
    for (double v : {a.x, a.y, a.z}) EXPECT_TRUE(v > -2 * kPi && v < 2 * kPi) << v;
    EXPECT_LE(ViewAngleSearchEvaluations(), 1000 + 8);
  }
}

TEST(ViewAngleSearch, TheSameDirectionsAlwaysGetTheSameAngles) {
  DPOINT3 first, second;
  ViewAngleSearch({0, 0, 1}, {0.2, 0.9, -0.1}, first);
  ViewAngleSearch({1, 0, 0}, {0, 1, 0}, second);  // another search between
  ViewAngleSearch({0, 0, 1}, {0.2, 0.9, -0.1}, second);
  EXPECT_EQ(first.x, second.x);
  EXPECT_EQ(first.y, second.y);
  EXPECT_EQ(first.z, second.z);
}

TEST(ViewAngleSearch, DirectionsWithoutLengthAreRefused) {
  DPOINT3 a(1, 2, 3);
  EXPECT_EQ(ViewAngleSearch({0, 0, 1}, {0, 0, 0}, a), 0);
  EXPECT_EQ(ViewAngleSearchPair({0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, a), 0);
  EXPECT_EQ(a.x, 0.0);
}

TEST(ViewAngleSearch, MisfitsAndTheirGradients) {
  const DPOINT3 a(0.4, -0.3, 1.2);
  const DPOINT3 u{0, 0, 1}, t{0, 1, 0};
  const DPOINT3 d = Turn(a, u) - t;
  EXPECT_NEAR(AxisMisfit(a, u, t), Dot(d, d), kFewUlps);
  double g[3];
  AxisMisfitGradient(a, u, t, g);
  const double f0 = AxisMisfit(a, u, t);
  EXPECT_NEAR(g[0], (AxisMisfit(DPOINT3{a.x + 0.001, a.y, a.z}, u, t) - f0) / 0.001, kSameArithmetic);
  EXPECT_NEAR(g[2], (AxisMisfit(DPOINT3{a.x, a.y, a.z + 0.001}, u, t) - f0) / 0.001, kSameArithmetic);
  EXPECT_NEAR(PairMisfit(a, u, t, u, t), 2 * f0, kFewUlps);
}

TEST(PrismGeometry, RightIsoscelesSection) {
  DPOINT3 normal, along, mid;
  PrismFaceGeometry(1, 1, kPi / 2, normal, along, mid);
  const double h = std::sqrt(2.0) / 2;  // c = √2, apex height ab sin γ / c
  EXPECT_NEAR(normal.y, h, kFewUlps);
  EXPECT_NEAR(normal.z, -h, kFewUlps);  // d = -√(a² − h²)
  EXPECT_NEAR(Dot(normal, along), 0.0, kFewUlps);
  EXPECT_NEAR(mid.y, -h / 2, kFewUlps);
  EXPECT_NEAR(mid.z, h / 2, kFewUlps);
  EXPECT_NEAR(2 * Length(along), 1.0, kFewUlps);  // the whole face is side a
}

TEST(PrismGeometry, PlacementPutsFaceAOnTheSurface) {
  const DPOINT3 axis{1, 0, 0}, yAxis{0, 1, 0}, position{5, 1, -2};
  DPOINT3 angles;
  DPOINT3 shift;
  ASSERT_EQ(PrismPlacement(2, 3, 1.5, axis, yAxis, position, angles, shift), 1);
  DPOINT3 normal, along, mid;
  PrismFaceGeometry(2, 3, 1.5, normal, along, mid);
  const DPOINT3 m = Turn(angles, mid) + shift;
  EXPECT_NEAR(m.x, position.x, kSameArithmetic);
  EXPECT_NEAR(m.y, position.y, kSameArithmetic);
  EXPECT_NEAR(m.z, position.z, kSameArithmetic);
  const DPOINT3 n = Unit(Turn(angles, normal)), l = Unit(Turn(angles, along));
  EXPECT_GT(Dot(n, axis), 0.99);
  EXPECT_GT(Dot(l, yAxis), 0.99);
}

TEST(PrismGeometry, ASearchOutOfEvaluationsSaysSoAndKeepsItsBestAngles) {
  // The damped descent creeps towards the pair's minimum and runs out of
  // evaluations short of the goal for this section.
  DPOINT3 angles;
  DPOINT3 shift;
  EXPECT_EQ(PrismPlacement(2, 3, 1.0, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, angles, shift), 0);
  EXPECT_GT(ViewAngleSearchEvaluations(), 1000);
  DPOINT3 normal, along, mid;
  PrismFaceGeometry(2, 3, 1.0, normal, along, mid);
  EXPECT_LT(PairMisfit(angles, Unit(normal), {1, 0, 0}, Unit(along), {0, 1, 0}), 1e-2);
}

}  // namespace
