#include "view3d/transform_3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/tolerances.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Rx(a)·Ry(b)·Rz(c) multiplied out as matrices, for comparison with the
// written-out rows.
void ElementaryProduct(double a, double b, double c, double m[3][3]) {
  const double rx[3][3] = {{1, 0, 0}, {0, std::cos(a), -std::sin(a)}, {0, std::sin(a), std::cos(a)}};
  const double ry[3][3] = {{std::cos(b), 0, std::sin(b)}, {0, 1, 0}, {-std::sin(b), 0, std::cos(b)}};
  const double rz[3][3] = {{std::cos(c), -std::sin(c), 0}, {std::sin(c), std::cos(c), 0}, {0, 0, 1}};
  double t[3][3] = {};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) t[i][j] += rx[i][k] * ry[k][j];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      m[i][j] = 0;
      for (int k = 0; k < 3; ++k) m[i][j] += t[i][k] * rz[k][j];
    }
}

TEST(ViewPlacement, AnglesGiveTheProductOfElementaryRotations) {
  const double cases[][3] = {{0, 0, 0}, {0.3, 0, 0}, {0, -1.1, 0}, {0, 0, 2.5}, {0.4, -0.7, 1.9}, {kPi, kPi / 2, -kPi}};
  for (const auto& c : cases) {
    const TRigidTransform r = ViewPlacement({c[0], c[1], c[2]}, {});
    double m[3][3];
    ElementaryProduct(c[0], c[1], c[2], m);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(r.Rotation.data[3 * i + j], m[i][j], kFewUlps) << c[0] << " " << c[1] << " " << c[2];
  }
}

TEST(ViewPlacement, IdentityShiftAndTurnAboutX) {
  const DPOINT3 p = ViewPlacement({}, {1, 0, -1}).PointToGlobal({1.5, -2.0, 7.0});
  EXPECT_EQ(p.x, 2.5);
  EXPECT_EQ(p.y, -2.0);
  EXPECT_EQ(p.z, 6.0);
  for (double a : {0.2, 1.0, 2.9}) {
    const DPOINT3 q = ViewPlacement({a, 0, 0}, {}).PointToGlobal({0, 1, 0});
    EXPECT_NEAR(q.y, std::cos(a), kFewUlps);
    EXPECT_NEAR(q.z, std::sin(a), kFewUlps);
  }
}

TEST(Proector, DefaultViewingVectors) {
  const TProector p;
  const struct {
    DPOINT3 got, expected;
  } cases[] = {{p.d, {0.7698, 0.5390, 0.3420}}, {p.down, {0.2802, 0.1962, -0.9397}}, {p.right, {-0.5736, 0.8192, 0}}};
  for (const auto& c : cases) {
    EXPECT_NEAR(c.got.x, c.expected.x, 1e-4);
    EXPECT_NEAR(c.got.y, c.expected.y, 1e-4);
    EXPECT_NEAR(c.got.z, c.expected.z, 1e-4);
  }
  TProector side(0, 90 * kDegree);  // from +X: Y to the right, Z up
  EXPECT_NEAR(side.right.y, 1.0, kFewUlps);
  EXPECT_NEAR(side.down.z, -1.0, kFewUlps);
}

TEST(Proector, ViewAlongZStaysFinite) {
  for (double phi : {0.0, kPi, 2 * kPi, -kPi}) {
    const TProector p(0.4, phi);
    for (double c : {p.down.x, p.down.y, p.down.z, p.right.x, p.right.y, p.right.z})
      ASSERT_TRUE(std::isfinite(c)) << phi;
    EXPECT_NEAR(p.down.x * p.down.x + p.down.y * p.down.y + p.down.z * p.down.z, 1.0, kSameArithmetic);
    EXPECT_NEAR(p.right.x * p.right.x + p.right.y * p.right.y + p.right.z * p.right.z, 1.0, kSameArithmetic);
    EXPECT_NEAR(p.down.x * p.d.x + p.down.y * p.d.y + p.down.z * p.d.z, 0.0, kSameArithmetic);
  }
  // The fallback is the limit of the neighbouring angles.
  const TProector at(0.4, 0.0), near(0.4, 1e-7);
  EXPECT_NEAR(at.down.x, near.down.x, 1e-6);
  EXPECT_NEAR(at.down.y, near.down.y, 1e-6);
  EXPECT_NEAR(at.down.z, near.down.z, 1e-6);
}

TEST(Proector, ProjectBoxEnclosesTheCorners) {
  TProector p(0.5, 1.0);
  p.cx = 10;
  p.cy = 20;
  const TRigidTransform t = ViewPlacement({0.1, 0.2, 0.3}, {1, 1, 1});
  // A point box: zero width and height at the image of the point.
  const TProjectedRect point = p.ProjectBox({2, 3, 4}, {2, 3, 4}, t);
  DPOINT3 q = t.PointToGlobal({2, 3, 4});
  EXPECT_DOUBLE_EQ(point.xmin, p.X(q));
  EXPECT_DOUBLE_EQ(point.xmax, p.X(q));
  EXPECT_DOUBLE_EQ(point.ymin, p.Y(q));
  // Corners in either order give the same rectangle, and it holds all eight.
  const TProjectedRect a = p.ProjectBox({0, 0, 0}, {1, 2, 3}, t), b = p.ProjectBox({1, 2, 3}, {0, 0, 0}, t);
  EXPECT_EQ(a.xmin, b.xmin);
  EXPECT_EQ(a.ymax, b.ymax);
  for (int c = 0; c < 8; ++c) {
    q = t.PointToGlobal({static_cast<double>(c & 1), (c >> 1 & 1) * 2.0, (c >> 2 & 1) * 3.0});
    EXPECT_GE(p.X(q), a.xmin - kSameArithmetic);
    EXPECT_LE(p.X(q), a.xmax + kSameArithmetic);
    EXPECT_GE(p.Y(q), a.ymin - kSameArithmetic);
    EXPECT_LE(p.Y(q), a.ymax + kSameArithmetic);
  }
}

}  // namespace
