// Every shape's sag and normal against its implicit equation, written here
// on its own, and its vertex radius against the coefficient that carries it.

#include "optics/surface/surface_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "optics/surface/surface.h"
#include "tests/support/tolerances.h"

namespace {

// F(x, y, z) = 0 on the surface, in the local frame.
using Implicit = std::function<double(double x, double y, double z)>;

struct ShapeCase {
  const char* name;
  int code;
  std::vector<double> coefficients;  // as SetAspheric takes them
  Implicit F;
  double radiusY, radiusZ;    // vertex radii of the sections x-y and x-z; 0: flat
  bool throughVertex = true;  // false: the vertex is not on the surface
  // How far from the surface a sag may lie, mm: the ring torus's search stops
  // at a step of 1e-6 mm, which on its double root is the error.
  double distance = 1e-9;
};

double Power(double v, int n) {
  double p = 1.0;
  for (int i = 0; i < n; ++i) p *= v;
  return p;
}

const std::vector<ShapeCase>& Cases() {
  static const std::vector<ShapeCase> cases = {
      {"plane", ShapePlane, {0.0}, [](double x, double, double) { return x; }, 0, 0},
      {"sphere",
       ShapeSphere,
       {30.0},
       [](double x, double y, double z) { return y * y + z * z + x * x - 2 * 30.0 * x; },
       30,
       30},
      {"conic",
       ShapeConic,
       {-40.0, 0.6},
       [](double x, double y, double z) { return y * y + z * z + 0.4 * x * x + 2 * 40.0 * x; },
       -40,
       -40},
      {"type 1",
       ShapeAsphereType1,
       {-50.0, 1.0, 2e-3},
       [](double x, double y, double z) {
         return y * y + z * z - 50.0 * x + x * x + 2e-3 * x * x * x;
       },
       25,
       25},
      {"type 2",
       ShapeAsphereType2,
       {1.0 / 70.0, 1e-6, -2e-9},
       [](double x, double y, double z) {
         const double r2 = y * y + z * z;
         return r2 / 70.0 + 1e-6 * r2 * r2 - 2e-9 * r2 * r2 * r2 - x;
       },
       35,
       35},
      {"standard",
       ShapeAsphereStandard,
       {1.0 / 25.0, -0.7, 2e-5, -3e-8},
       [](double x, double y, double z) {
         const double r2 = y * y + z * z, c = 1.0 / 25.0, k = 1.0 - 0.7;
         return c * r2 / (1 + std::sqrt(1 - k * c * c * r2)) + 2e-5 * Power(r2, 2) -
                3e-8 * Power(r2, 3) - x;
       },
       25,
       25},
      {"cylinder",
       ShapeCylinder,
       {-20.0},
       [](double x, double y, double) { return y * y + x * x + 2 * 20.0 * x; },
       -20,
       0},
      {"torus",
       ShapeTorus,
       {30.0, 50.0, 0.0},
       [](double x, double y, double z) {
         const double r1 = 30.0, r2 = 50.0, d = r2 - r1, xp = x - r2;
         const double e = xp * xp + y * y + z * z + d * d - r1 * r1;
         return e * e - 4 * d * d * (xp * xp + z * z);
       },
       30,
       50},
      // The conic profile revolved off the axis misses the vertex: (1 − a2)·x²
      // − 2·R·x + a1² = 0 on the axis.
      {"ring torus",
       ShapeRingTorus,
       {25.0, 2.0, 0.3},
       [](double x, double y, double z) {
         const double r2 = y * y + z * z, q = 0.7 * x * x + r2 - 2 * 25.0 * x + 4.0;
         return q * q - 16.0 * r2;
       },
       0,
       0,
       false,
       1e-6},
  };
  return cases;
}

TSurface Made(const ShapeCase& c) {
  TSurface s;
  EXPECT_EQ(s.SetAspheric(c.code, c.coefficients.data(), static_cast<int>(c.coefficients.size())),
            1);
  return s;
}

// Points of the tangent plane well inside every case's aperture, mm.
constexpr double kPoints[][2] = {{0, 0}, {3, 0}, {0, -4}, {-2.5, 1.5}, {6, 5}};

}  // namespace

// A point lies on the surface when F is zero to within its slope times a
// distance far below a wavelength.
TEST(SurfaceShape, SagLiesOnTheImplicitSurfaceAndNormalIsItsGradient) {
  constexpr double kStep = 1e-6;  // mm, of the numerical gradient
  for (const ShapeCase& c : Cases()) {
    const TSurface s = Made(c);
    for (const auto& p : kPoints) {
      const double y = p[0], z = p[1];
      const double x = s.Shape().Sag(s, y, z);
      ASSERT_TRUE(std::isfinite(x)) << c.name << " at " << y << ", " << z;
      double g[3] = {(c.F(x + kStep, y, z) - c.F(x - kStep, y, z)) / (2 * kStep),
                     (c.F(x, y + kStep, z) - c.F(x, y - kStep, z)) / (2 * kStep),
                     (c.F(x, y, z + kStep) - c.F(x, y, z - kStep)) / (2 * kStep)};
      const double len = std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]);
      ASSERT_GT(len, 0.0) << c.name;
      EXPECT_LE(std::fabs(c.F(x, y, z)), c.distance * len) << c.name << " at " << y << ", " << z;

      double n[3];
      s.Shape().Normal(s, y, z, n);
      EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0, kSameArithmetic) << c.name;
      // Parallel or antiparallel to the gradient: |n · ĝ| = 1.
      const double dot = (n[0] * g[0] + n[1] * g[1] + n[2] * g[2]) / len;
      EXPECT_NEAR(std::fabs(dot), 1.0, 1e-8) << c.name << " at " << y << ", " << z;
    }
  }
}

// Near the vertex every section is the circle of its radius: x ≈ h²/(2R),
// whichever coefficient carries R.
TEST(SurfaceShape, VertexRadiiFollowFromTheCoefficients) {
  constexpr double h = 1e-3;  // mm; the quartic terms are far below the tolerance here
  for (const ShapeCase& c : Cases()) {
    if (!c.throughVertex) continue;
    const TSurface s = Made(c);
    const double sections[2][3] = {{h, 0, c.radiusY}, {0, h, c.radiusZ}};
    for (const auto& q : sections) {
      const double expected = q[2] == 0 ? 0.0 : h * h / (2 * q[2]);
      EXPECT_NEAR(s.Shape().Sag(s, q[0], q[1]), expected, kSameArithmetic) << c.name;
    }
    if (c.radiusY != 0) {
      EXPECT_NEAR(s.General.R, c.radiusY, kSameArithmetic) << c.name;
    }
  }
}

// SetRadius changes the coefficient that carries the radius so that the
// surface keeps its other terms and takes the new vertex radius.
TEST(SurfaceShape, SetRadiusMovesTheCarryingCoefficient) {
  for (const ShapeCase& c : Cases()) {
    TSurface s = Made(c);
    if (!c.throughVertex || !s.Shape().RadiusInCoefficient()) continue;
    s.SetRadius(80.0);
    EXPECT_NEAR(s.Shape().Sag(s, 1e-3, 0), 1e-6 / 160.0, 1e-13) << c.name;
    for (std::size_t i = 1; i < c.coefficients.size(); ++i)
      EXPECT_EQ(s.AsCoef[i], c.coefficients[i]) << c.name << " a" << i;
  }
}

// Codes without a shape keep what the surface had and solve nothing.
TEST(SurfaceShape, UnknownCodeKeepsTheSurface) {
  TSurface s;
  const double r = 12.0;
  s.SetAspheric(ShapeSphere, &r, 1);
  const double c[2] = {5.0, 7.0};
  ASSERT_EQ(s.SetAspheric(kShapeCodes, c, 2), 1);
  EXPECT_EQ(s.General.R, 12.0);
  EXPECT_EQ(s.GetAsphericCoefficients(nullptr), 0);
  double x = 1.0, y = 2.0, z = 3.0, n[3] = {4, 5, 6};
  EXPECT_EQ(s.Intersect(x, y, z, 1, 0, 0, n), 1);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(n[0], 4.0);
}
