#include "view3d/transform_3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/matrix.h"
#include "tests/support/tolerances.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void Apply(const TRotator& r, double x, double y, double z, double out[3]) {
  const double p[3] = {x, y, z};
  r.Apply(p, out);
}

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

TEST(Rotator, AnglesGiveTheProductOfElementaryRotations) {
  const double cases[][3] = {{0, 0, 0}, {0.3, 0, 0}, {0, -1.1, 0}, {0, 0, 2.5}, {0.4, -0.7, 1.9}, {kPi, kPi / 2, -kPi}};
  for (const auto& c : cases) {
    TRotator r;
    r.SetAngles(c[0], c[1], c[2]);
    double m[3][3];
    ElementaryProduct(c[0], c[1], c[2], m);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(r.R[i][j], m[i][j], kFewUlps) << c[0] << " " << c[1] << " " << c[2];
  }
}

TEST(Rotator, IdentityAndTurnAboutX) {
  double p[3];
  Apply(TRotator(), 1.5, -2.0, 7.0, p);
  EXPECT_EQ(p[0], 1.5);
  EXPECT_EQ(p[1], -2.0);
  EXPECT_EQ(p[2], 7.0);
  for (double a : {0.2, 1.0, 2.9}) {
    TRotator r(TAngles3D(a, 0, 0), TShift3D());
    Apply(r, 0, 1, 0, p);
    EXPECT_NEAR(p[1], std::cos(a), kFewUlps);
    EXPECT_NEAR(p[2], std::sin(a), kFewUlps);
  }
}

TEST(Rotator, ComposeAppliesThisFirstThenTheOther) {
  TRotator t(TAngles3D(0.3, -0.2, 1.1), TShift3D(1, 2, 3));
  const TRotator b(TAngles3D(-0.9, 0.5, 0.25), TShift3D(-4, 0.5, 2));
  double mid[3], expected[3], got[3];
  Apply(t, 0.7, -1.3, 2.2, mid);
  b.Apply(mid, expected);
  t.Compose(b);
  Apply(t, 0.7, -1.3, 2.2, got);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], expected[i], 1e-13);
}

TEST(Rotator, MatrixAndShiftAreTakenAsGiven) {
  Matrix m(3, 3);
  for (int i = 0; i < 9; ++i) m.data[i] = i + 1;
  TRotator r;
  r.SetMatrix(m);
  r.SetShift(TShift3D(1, 0, -1));
  double p[3];
  Apply(r, 1, 0, 0, p);  // the first column plus the shift
  EXPECT_EQ(p[0], 2.0);
  EXPECT_EQ(p[1], 4.0);
  EXPECT_EQ(p[2], 6.0);
  EXPECT_EQ(r.GetShift().dz, -1.0);
}

TEST(Proector, DefaultViewingVectors) {
  const TProector p;
  const double d[3] = {0.7698, 0.5390, 0.3420}, down[3] = {0.2802, 0.1962, -0.9397}, right[3] = {-0.5736, 0.8192, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(p.d[i], d[i], 1e-4);
    EXPECT_NEAR(p.down[i], down[i], 1e-4);
    EXPECT_NEAR(p.right[i], right[i], 1e-4);
  }
  TProector side(0, 90 * kDegree);  // from +X: Y to the right, Z up
  EXPECT_NEAR(side.right[1], 1.0, kFewUlps);
  EXPECT_NEAR(side.down[2], -1.0, kFewUlps);
}

TEST(Proector, ViewAlongZStaysFinite) {
  for (double phi : {0.0, kPi, 2 * kPi, -kPi}) {
    const TProector p(0.4, phi);
    double lengthDown = 0, lengthRight = 0, dot = 0;
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(std::isfinite(p.down[i]) && std::isfinite(p.right[i])) << phi;
      lengthDown += p.down[i] * p.down[i];
      lengthRight += p.right[i] * p.right[i];
      dot += p.down[i] * p.d[i];
    }
    EXPECT_NEAR(lengthDown, 1.0, kSameArithmetic);
    EXPECT_NEAR(lengthRight, 1.0, kSameArithmetic);
    EXPECT_NEAR(dot, 0.0, kSameArithmetic);
  }
  // The fallback is the limit of the neighbouring angles.
  const TProector at(0.4, 0.0), near(0.4, 1e-7);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(at.down[i], near.down[i], 1e-6);
}

TEST(Proector, ProjectBoxEnclosesTheCorners) {
  TProector p(0.5, 1.0);
  p.cx = 10;
  p.cy = 20;
  const TRotator t(TAngles3D(0.1, 0.2, 0.3), TShift3D(1, 1, 1));
  // A point box: zero width and height at the image of the point.
  const TProjectedRect point = p.ProjectBox(2, 3, 4, 2, 3, 4, t);
  double q[3];
  Apply(t, 2, 3, 4, q);
  EXPECT_DOUBLE_EQ(point.xmin, p.X(q));
  EXPECT_DOUBLE_EQ(point.xmax, p.X(q));
  EXPECT_DOUBLE_EQ(point.ymin, p.Y(q));
  // Corners in either order give the same rectangle, and it holds all eight.
  const TProjectedRect a = p.ProjectBox(0, 0, 0, 1, 2, 3, t), b = p.ProjectBox(1, 2, 3, 0, 0, 0, t);
  EXPECT_EQ(a.xmin, b.xmin);
  EXPECT_EQ(a.ymax, b.ymax);
  for (int c = 0; c < 8; ++c) {
    Apply(t, c & 1, (c >> 1 & 1) * 2, (c >> 2 & 1) * 3, q);
    EXPECT_GE(p.X(q), a.xmin - kSameArithmetic);
    EXPECT_LE(p.X(q), a.xmax + kSameArithmetic);
    EXPECT_GE(p.Y(q), a.ymin - kSameArithmetic);
    EXPECT_LE(p.Y(q), a.ymax + kSameArithmetic);
  }
}

}  // namespace
