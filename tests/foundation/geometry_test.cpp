#include "foundation/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(DPOINT3 got, DPOINT3 expected, double tolerance) {
  EXPECT_NEAR(got.x, expected.x, tolerance);
  EXPECT_NEAR(got.y, expected.y, tolerance);
  EXPECT_NEAR(got.z, expected.z, tolerance);
}

// M·(N·v) by rows, without the product under test.
DPOINT3 TurnTwice(const TRotation& m, const TRotation& n, DPOINT3 v) { return m.Apply(n.Apply(v)); }

TEST(Rotation, ProductTurnsByTheRightFactorFirst) {
  const TRotation m = TRotation::FromAngles(0.3, -0.2, 1.1), n = TRotation::FromAngles(-0.9, 0.5, 0.25);
  const TRotation given{{1, 2, 3, 4, 5, 6, 7, 8, 9}};
  for (const DPOINT3 v : {DPOINT3{1, 0, 0}, DPOINT3{0, 1, 0}, DPOINT3{0.7, -1.3, 2.2}}) {
    ExpectNear((m * n).Apply(v), TurnTwice(m, n, v), 1e-14);
    ExpectNear((n * m).Apply(v), TurnTwice(n, m, v), 1e-14);
    ExpectNear((given * m).Apply(v), TurnTwice(given, m, v), 1e-12);
  }
  // The product of the integer matrix with itself, exactly: row 1 · column 1
  // is 1·1 + 2·4 + 3·7.
  const TRotation square = given * given;
  const double expected[9] = {30, 36, 42, 66, 81, 96, 102, 126, 150};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(square.data[i], expected[i]) << i;
}

TEST(RigidTransform, WithinPlacesThenPlacesAgain) {
  const TRigidTransform turned{{1, 2, 3}, TRotation::FromAngles(0.3, -0.2, 1.1), true};
  const TRigidTransform other{{-4, 0.5, 2}, TRotation::FromAngles(-0.9, 0.5, 0.25), true};
  const TRigidTransform shifted{{0.5, -1, 4}, {}, false};
  const struct {
    const TRigidTransform& inner;
    const TRigidTransform& outer;
  } cases[] = {{turned, other}, {other, turned}, {turned, shifted}, {shifted, turned}, {shifted, shifted}};
  for (const auto& c : cases) {
    const TRigidTransform both = c.inner.Within(c.outer);
    EXPECT_EQ(both.Rotated, c.inner.Rotated || c.outer.Rotated);
    for (const DPOINT3 p : {DPOINT3{0, 0, 0}, DPOINT3{0.7, -1.3, 2.2}, DPOINT3{-5, 8, 1}}) {
      ExpectNear(both.PointToGlobal(p), c.outer.PointToGlobal(c.inner.PointToGlobal(p)), 1e-13);
      ExpectNear(both.PointToLocal(both.PointToGlobal(p)), p, 1e-13);
    }
  }
}

}  // namespace
