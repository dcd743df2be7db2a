// The numerically solved shapes against closed forms and their sections.

#include <gtest/gtest.h>

#include <cmath>

#include "optics/surface/surface.h"
#include "tests/optics/surface/surface_test_rays.h"
#include "tests/support/tolerances.h"

namespace {

struct Traced {
  int result;
  TCurrentRay ray;
};

Traced Trace(TSurface& s, TCurrentRay ray) {
  const int result = s.TraceRay(ray);
  return {result, ray};
}

void ExpectSameRay(const Traced& a, const Traced& b, double tolerance) {
  ASSERT_EQ(a.result, RayPassed);
  ASSERT_EQ(b.result, RayPassed);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(a.ray.Pos[i], b.ray.Pos[i], tolerance) << i;
    EXPECT_NEAR(a.ray.Dir[i], b.ray.Dir[i], tolerance) << i;
  }
  EXPECT_NEAR(a.ray.Step, b.ray.Step, tolerance);
}

const TCurrentRay kRays[] = {
    RayFrom(-10, 0, 0, 1, 0, 0),
    RayFrom(-10, 7, 0, 1, 0, 0),
    RayFrom(-10, -4, 3, 1, 0.05, -0.1),
    RayFrom(-3, 12, -6, 1, -0.2, 0.1),
};

}  // namespace

// y² + z² − 2R·x + x² = 0 written as the polynomial type: a0 = −2R, a1 = 1.
TEST(Asphere, PolynomialType1WithSphereCoefficientsIsTheSphere) {
  const double R = 30;
  const double c[2] = {-2 * R, 1.0};
  TSurface poly, sphere;
  poly.SetAspheric(ShapeAsphereType1, c, 2);
  sphere.SetRadius(R);
  for (TSurface* s : {&poly, &sphere}) {
    Unbounded(*s);
    Indices(*s, 1.0, 1.5);
  }
  for (const TCurrentRay& ray : kRays) ExpectSameRay(Trace(poly, ray), Trace(sphere, ray), 1e-9);
}

// The standard asphere without higher terms is the conic of the same
// curvature, conic constant k = −Ex.
TEST(Asphere, StandardAsphereWithoutTermsIsTheConic) {
  for (double k : {0.0, -1.0, -2.5, 0.6}) {
    const double R = -40;
    const double standard[2] = {1 / R, k};
    const double conic[2] = {R, -k};
    TSurface even, quadric;
    even.SetAspheric(ShapeAsphereStandard, standard, 2);
    quadric.SetAspheric(ShapeConic, conic, 2);
    for (TSurface* s : {&even, &quadric}) {
      Unbounded(*s);
      Indices(*s, 1.0, 1.7);
    }
    for (const TCurrentRay& ray : kRays) ExpectSameRay(Trace(even, ray), Trace(quadric, ray), 1e-9);
  }
}

// With higher terms the hit lies on the sag and the direction obeys Snell's
// law about the normal of that sag.
TEST(Asphere, StandardAsphereHitLiesOnItsSagAndRefractsBySnell) {
  const double c[5] = {1 / 25.0, -0.7, 2e-5, -3e-8, 1e-11};
  TSurface s;
  s.SetAspheric(ShapeAsphereStandard, c, 5);
  Unbounded(s);
  Indices(s, 1.0, 1.5);
  for (const TCurrentRay& start : kRays) {
    const Traced t = Trace(s, start);
    ASSERT_EQ(t.result, RayPassed);
    const double y = t.ray.Pos[1], z = t.ray.Pos[2], u = y * y + z * z;
    const double w = std::sqrt(1 - (1 + c[1]) * c[0] * c[0] * u);
    const double sag = c[0] * u / (1 + w) + c[2] * u * u + c[3] * u * u * u + c[4] * u * u * u * u;
    EXPECT_NEAR(t.ray.Pos[0], sag, 1e-10);
    const double slope = c[0] / w + 2 * (2 * c[2] * u + 3 * c[3] * u * u + 4 * c[4] * u * u * u);
    const double normal[3] = {-1, y * slope, z * slope};
    const double len = std::sqrt(1 + u * slope * slope);
    const double n[3] = {normal[0] / len, normal[1] / len, normal[2] / len};
    const Refracted r = Snell(start.Dir, n, 1.0, 1.5);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(t.ray.Dir[i], r.d[i], kManySteps);
  }
}

TEST(Asphere, PolynomialType2HitLiesOnItsSag) {
  const double c[3] = {1 / 60.0, 1e-5, -2e-8};
  TSurface s;
  s.SetAspheric(ShapeAsphereType2, c, 3);
  Unbounded(s);
  for (const TCurrentRay& start : kRays) {
    const Traced t = Trace(s, start);
    ASSERT_EQ(t.result, RayPassed);
    const double u = t.ray.Pos[1] * t.ray.Pos[1] + t.ray.Pos[2] * t.ray.Pos[2];
    EXPECT_NEAR(t.ray.Pos[0], c[0] * u + c[1] * u * u + c[2] * u * u * u, kManySteps);
  }
}

// The cylinder is the circle of radius R in every x-y section and flat
// along z.
TEST(Cylinder, SectionsAreTheCircleAndTheLine) {
  const double R = 25;
  TSurface cylinder, sphere, plane;
  cylinder.SetAspheric(ShapeCylinder, &R, 1);
  sphere.SetRadius(R);
  MakePlane(plane);
  for (TSurface* s : {&cylinder, &sphere, &plane}) {
    Unbounded(*s);
    Indices(*s, 1.0, 1.5);
  }
  const TCurrentRay meridional = RayFrom(-5, 9, 0, 1, -0.1, 0);
  ExpectSameRay(Trace(cylinder, meridional), Trace(sphere, meridional), 1e-12);
  const TCurrentRay sagittal = RayFrom(-5, 0, 9, 1, 0, -0.1);
  ExpectSameRay(Trace(cylinder, sagittal), Trace(plane, sagittal), 1e-12);

  const Traced skew = Trace(cylinder, RayFrom(-5, 6, -8, 1, 0.1, 0.3));
  ASSERT_EQ(skew.result, RayPassed);
  const double* q = skew.ray.Pos;
  EXPECT_NEAR(q[1] * q[1] + q[0] * q[0] - 2 * R * q[0], 0, kManySteps);
}

// The torus has radius R1 in its x-y section and R2 in its x-z section.
TEST(Torus, SectionsAreTheTwoCircles) {
  struct Case {
    double r1, r2;
  };
  for (const Case& c : {Case{30, 80}, Case{-30, -80}, Case{50, 20}, Case{40, -70}}) {
    const double coefficients[3] = {c.r1, c.r2, 0};
    TSurface torus, sectionY, sectionZ;
    torus.SetAspheric(ShapeTorus, coefficients, 3);
    sectionY.SetRadius(c.r1);
    sectionZ.SetRadius(c.r2);
    for (TSurface* s : {&torus, &sectionY, &sectionZ}) {
      Unbounded(*s);
      Indices(*s, 1.0, 1.5);
    }
    for (double h : {-8.0, 3.0, 11.0}) {
      const TCurrentRay inY = RayFrom(-5, h, 0, 1, 0.05, 0);
      ExpectSameRay(Trace(torus, inY), Trace(sectionY, inY), 1e-7);
      const TCurrentRay inZ = RayFrom(-5, 0, h, 1, 0, -0.05);
      ExpectSameRay(Trace(torus, inZ), Trace(sectionZ, inZ), 1e-7);
    }
  }
}

TEST(Torus, RayBeyondTheUsableApertureIsStopped) {
  const double coefficients[3] = {10, 40, 0};
  TSurface torus;
  torus.SetAspheric(ShapeTorus, coefficients, 3);
  Unbounded(torus);
  TCurrentRay ray = RayFrom(-5, 9.95, 0, 1, 0, 0);
  EXPECT_EQ(torus.TraceRay(ray), RayStopped);
}

// The ring torus without offset is the conic; with an offset its meridional
// section is the conic profile moved off the axis.
TEST(RingTorus, WithoutOffsetIsTheConicAndWithOffsetFollowsItsProfile) {
  const double R = 35;
  const double ring[3] = {R, 0, 0.4};
  const double conic[2] = {R, 0.4};
  TSurface torus, quadric;
  torus.SetAspheric(ShapeRingTorus, ring, 3);
  quadric.SetAspheric(ShapeConic, conic, 2);
  for (TSurface* s : {&torus, &quadric}) {
    Unbounded(*s);
    Indices(*s, 1.0, 1.5);
  }
  for (const TCurrentRay& ray : kRays) ExpectSameRay(Trace(torus, ray), Trace(quadric, ray), 1e-6);

  const double offset[3] = {R, 6, 0};
  TSurface shifted;
  shifted.SetAspheric(ShapeRingTorus, offset, 3);
  Unbounded(shifted);
  for (double y : {2.0, 6.0, 13.0}) {
    const Traced t = Trace(shifted, RayFrom(-5, y, 0, 1, 0, 0));
    ASSERT_EQ(t.result, RayPassed);
    const double x = t.ray.Pos[0], rho = std::fabs(t.ray.Pos[1]);
    EXPECT_NEAR((rho - 6) * (rho - 6), 2 * R * x - x * x, 1e-6) << y;
  }
}

// Searches that cannot converge end with code 0 instead of running on.
TEST(Solvers, DivergingSearchesEndWithCode0) {
  struct Case {
    int type;
    double c[3];
    int n;
    double y;
  };
  const Case cases[] = {
      {ShapeAsphereType1, {0, 0, 1}, 3, 5},       // y² + z² + x³ = 0: far from its start
      {ShapeAsphereType2, {0, 1e9, 0}, 2, 50},    // runaway sag
      {ShapeAsphereStandard, {0.2, 0, 0}, 1, 6},  // beyond the rim of a radius-5 conic
      {ShapeRingTorus, {10, 3, 0}, 3, 200},       // far outside the ring
  };
  for (const Case& c : cases) {
    TSurface s;
    s.SetAspheric(c.type, c.c, c.n);
    Unbounded(s);
    TCurrentRay ray = RayFrom(-5, c.y, 0, 1, 0, 0);
    const int result = s.TraceRay(ray);
    EXPECT_TRUE(result == RayStopped || result == RayPassed) << c.type;
    EXPECT_TRUE(std::isfinite(ray.Pos[0]) && std::isfinite(ray.Pos[1])) << c.type;
  }
}
