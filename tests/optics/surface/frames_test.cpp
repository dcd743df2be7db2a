// Surface frames and the sampled meridional section.

#include <gtest/gtest.h>

#include <cmath>

#include "optics/surface/surface.h"
#include "tests/optics/surface/surface_test_rays.h"
#include "tests/support/tolerances.h"

TEST(Frames, ZeroAnglesLeaveTheSurfaceUntilted) {
  TSurface s;
  s.SetAngles(0, 0, 0);
  EXPECT_EQ(s.Tilted, 0);
  const DPOINT3 v = s.GlobalToLocal(1, 2, 3, 0);
  EXPECT_EQ(v.x, 1);
  EXPECT_EQ(v.y, 2);
  EXPECT_EQ(v.z, 3);
}

TEST(Frames, TurnAboutZHasTheRotationRows) {
  TSurface s;
  const double t = 0.4;
  s.SetAngles(0, 0, t);
  ASSERT_EQ(s.Tilted, 1);
  const double expected[9] = {std::cos(t), -std::sin(t), 0, std::sin(t), std::cos(t), 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(s.Rotation.data[i], expected[i], kFewUlps) << i;
  // The local axis, seen globally, turns towards +y.
  const DPOINT3 axis = s.LocalToGlobal(1, 0, 0, 1);
  EXPECT_NEAR(axis.y, std::sin(t), kFewUlps);
}

TEST(Frames, RotationIsOrthonormalForAnyAngles) {
  const double angles[][3] = {{0.3, -1.1, 2.0}, {3.0, 0.2, -0.7}, {-0.01, 0.5, 0}};
  for (const auto& a : angles) {
    TSurface s;
    s.SetAngles(a[0], a[1], a[2]);
    const DPOINT3 local = s.GlobalToLocal(0.3, -4, 2.5, 0);
    const DPOINT3 back = s.GlobalToLocal(local.x, local.y, local.z, 1);
    EXPECT_NEAR(back.x, 0.3, kShortChain);
    EXPECT_NEAR(back.y, -4, kShortChain);
    EXPECT_NEAR(back.z, 2.5, kShortChain);
    EXPECT_NEAR(std::hypot(local.x, local.y, local.z), std::hypot(0.3, -4, 2.5), kShortChain);
  }
}

TEST(Profile, FewerThanTwoPointsIsRefused) {
  TSurface s;
  DPOINT points[2];
  EXPECT_EQ(s.ComputeProfile(1, points, 1, 0, 0, 0), 0);
}

TEST(Profile, SphereIsSampledEquallyAlongItsArc) {
  TSurface s(5, 0, 0);
  s.SetRadius(10);
  s.General.DextY = 20;
  DPOINT points[9];
  ASSERT_EQ(s.ComputeProfile(9, points, 1, 0, 0, 0), 1);
  // The whole half circle from +π/2 to −π/2, equal angles about the centre.
  EXPECT_NEAR(points[0].y, 10, 1e-6);
  EXPECT_NEAR(points[8].y, -10, 1e-6);
  for (int i = 0; i < 9; ++i) {
    const double angle = M_PI / 2 - M_PI * i / 8;
    EXPECT_NEAR(points[i].y, 10 * std::sin(angle), 1e-6) << i;
    EXPECT_NEAR(points[i].x, 5 + 10 - 10 * std::cos(angle), 1e-6) << i;
  }
}

TEST(Profile, PlaneIsSampledInEqualHeightsDownwards) {
  TSurface s(3, 1, 0);
  MakePlane(s);
  s.General.DextY = 4;
  DPOINT points[5];
  ASSERT_EQ(s.ComputeProfile(5, points, 1, 0, 0, 0), 1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(points[i].x, 3);
    EXPECT_DOUBLE_EQ(points[i].y, 1 + 4 - 2 * i);
  }
}

TEST(Profile, InsideTheCentralHoleTheChordIsTaken) {
  TSurface s;
  s.SetRadius(20);
  s.General.DextY = 10;
  s.General.DintY = 2;
  int found = 0;
  const DPOINT mid = TraceOneSurface(s, 0, &found);
  EXPECT_EQ(found, 1);
  EXPECT_NEAR(mid.x, 20 - std::sqrt(400 - 4), kSameArithmetic);  // the rim points' x
  EXPECT_NEAR(mid.y, 0, kSameArithmetic);
  const DPOINT rim = TraceOneSurface(s, 2, &found);
  EXPECT_NEAR(rim.y, 2, kSameArithmetic);
}

TEST(Profile, PointOffTheSurfaceIsNotFound) {
  TSurface s;
  s.SetRadius(5);
  int found = 1;
  const DPOINT p = TraceOneSurface(s, 7, &found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(p.y, 7);  // the start point
}
