// Ray-surface intersection and refraction against results known from optics.

#include <gtest/gtest.h>

#include <cmath>

#include "optics/surface/surface.h"

namespace {

TCurrentRay RayFrom(double x, double y, double z, double l, double m, double n) {
  TCurrentRay ray;
  InitRayAt(ray, x, y, z);
  const double len = std::sqrt(l * l + m * m + n * n);
  ray.Dir[0] = l / len;
  ray.Dir[1] = m / len;
  ray.Dir[2] = n / len;
  return ray;
}

// A surface open enough that no bound stops the rays of a test.
void Unbounded(TSurface& s) { s.General.DextY = 1e6; }

void Refracting(TSurface& s, double nBefore, double nAfter) {
  s.General.NBefore = nBefore;
  s.General.NAfter = nAfter;
}

}  // namespace

TEST(Sphere, AxialRayMeetsTheVertexAndGoesOnUndeviatedBetweenEqualIndices) {
  TSurface s;
  s.SetRadius(50);
  Unbounded(s);
  TCurrentRay ray = RayFrom(-10, 0, 0, 1, 0, 0);
  ASSERT_EQ(s.TraceRay(ray), RayPassed);
  EXPECT_DOUBLE_EQ(ray.Pos[0], 0);
  EXPECT_DOUBLE_EQ(ray.Step, 10);
  EXPECT_DOUBLE_EQ(ray.Dir[0], 1);
  EXPECT_EQ(ray.Dir[1], 0);
}

// A parallel ray at height h meets the sphere y² + (x − R)² = R² and bends by
// Snell's law: n1·sin(i) = n2·sin(r), measured from the radius through the hit.
TEST(Sphere, RefractedDirectionObeysSnellsLaw) {
  const double R = 40, n1 = 1.0, n2 = 1.6;
  for (double h : {-15.0, -3.0, 0.5, 8.0, 20.0}) {
    TSurface s;
    s.SetRadius(R);
    Unbounded(s);
    Refracting(s, n1, n2);
    TCurrentRay ray = RayFrom(-5, h, 0, 1, 0, 0);
    ASSERT_EQ(s.TraceRay(ray), RayPassed);
    const double x = R - std::sqrt(R * R - h * h);
    EXPECT_NEAR(ray.Pos[0], x, 1e-12);
    EXPECT_NEAR(ray.Pos[1], h, 1e-12);
    const double incidence = std::asin(h / R);
    const double refraction = std::asin(n1 / n2 * std::sin(incidence));
    // The ray turns towards the axis by i − r.
    const double deviation = incidence - refraction;
    EXPECT_NEAR(ray.Dir[0], std::cos(deviation), 1e-12) << h;
    EXPECT_NEAR(ray.Dir[1], -std::sin(deviation), 1e-12) << h;
  }
}
