// Every code a surface gives a ray, and where the ray is left.

#include <gtest/gtest.h>

#include <cmath>

#include "optics/surface/surface.h"
#include "tests/optics/surface/surface_test_rays.h"

namespace {

TSurface* BoundedSphere(int type, double dextX, double dextY) {
  auto* s = new TSurface;
  s->SetRadius(100);
  s->General.BoundTypeExt = type;
  s->General.DextX = dextX;
  s->General.DextY = dextY;
  Indices(*s, 1.0, 1.5);
  return s;
}

}  // namespace

TEST(RayCodes, ExternalBoundsByShape) {
  struct Case {
    int type;
    double dextX, dextY, y, z;
    int expected;
  };
  const Case cases[] = {
      {BoundRound, 0, 5, 5.000001, 0, RayPassed},  // inside the tolerance on the square
      {BoundRound, 0, 5, 5.01, 0, RayOutsideBound},
      {BoundRound, 0, 5, 3, 3.9, RayPassed},
      {BoundRound, 0, 5, 3, 4.1, RayOutsideBound},
      {BoundSquare, 5, 5, 4.9, 4.9, RayPassed},
      {BoundSquare, 5, 5, 4.9, 5.1, RayOutsideBound},
      {BoundRectangle, 2, 5, 4.9, 1.9, RayPassed},
      {BoundRectangle, 2, 5, 1, 2.1, RayOutsideBound},
      {BoundEllipse, 2, 5, 0, 1.99, RayPassed},
      {BoundEllipse, 2, 5, 4, 1.5, RayOutsideBound},  // 0.64 + 0.5625 > 1
      {BoundSquare, 0, 5, 1, 4.9, RayPassed},         // no X size: the Y size serves both
      {7, 0, 0, 50, 50, RayPassed},                   // no external bound
  };
  for (const Case& c : cases) {
    TSurface* s = BoundedSphere(c.type, c.dextX, c.dextY);
    TCurrentRay ray = RayFrom(-10, c.y, c.z, 1, 0, 0);
    const TCurrentRay before = ray;
    EXPECT_EQ(s->TraceRay(ray), c.expected) << c.type << " " << c.y << " " << c.z;
    if (c.expected == RayOutsideBound) {
      EXPECT_EQ(ray.Lost, 1);
      EXPECT_EQ(ray.Pos[0], before.Pos[0]);  // left where it was
      EXPECT_EQ(ray.Dir[1], before.Dir[1]);
    }
    delete s;
  }
}

TEST(RayCodes, InternalBoundsStopRaysInTheObscuration) {
  struct Case {
    int type;
    double dintX, dintY, y, z;
    int expected;
  };
  const Case cases[] = {
      {BoundRound, 0, 2, 1.9, 0, RayInsideObscuration},
      {BoundRound, 0, 2, 2.1, 0, RayPassed},
      {BoundRound, 0, 0, 0, 0, RayPassed},  // a hole of radius 0 stops nothing
      {BoundSquare, 0, 2, 1.9, 1.9, RayInsideObscuration},
      {BoundSquare, 0, 2, 1.9, 2.1, RayPassed},
      {BoundEllipse, 1, 2, 1.5, 0.5, RayInsideObscuration},
      {BoundEllipse, 1, 2, 1.5, 0.8, RayPassed},
      {BoundRectangle, 1, 2, 1.9, 0.9, RayInsideObscuration},
      {BoundRectangle, 1, 2, 1.9, 1.1, RayPassed},
  };
  for (const Case& c : cases) {
    TSurface* s = BoundedSphere(BoundRound, 0, 10);
    s->General.BoundTypeInt = c.type;
    s->General.DintX = c.dintX;
    s->General.DintY = c.dintY;
    TCurrentRay ray = RayFrom(-10, c.y, c.z, 1, 0, 0);
    EXPECT_EQ(s->TraceRay(ray), c.expected) << c.type << " " << c.y << " " << c.z;
    if (c.expected == RayInsideObscuration) {
      EXPECT_EQ(ray.Pos[0], -10);
    }
    delete s;
  }
}

TEST(RayCodes, TraceAllRaysMarksTheRayAndCarriesItOn) {
  TSurface* bounded = BoundedSphere(BoundRound, 0, 5);
  TCurrentRay ray = RayFrom(-10, 5.01, 0, 1, 0, 0);
  ray.Status = 1;
  EXPECT_EQ(bounded->TraceRay(ray), RayOutsideBound);
  EXPECT_EQ(ray.Lost, 1);
  EXPECT_EQ(ray.Code, RayOutsideBound);
  EXPECT_GT(ray.Pos[0], 0);  // moved onto the surface
  EXPECT_LT(ray.Dir[1], 0);  // and refracted towards the axis
  // A later surface without an external bound clears the mark.
  TSurface open(20, 0, 0);
  open.General.BoundTypeExt = 9;
  EXPECT_EQ(open.TraceRay(ray), RayPassed);
  EXPECT_EQ(ray.Lost, 0);
  EXPECT_EQ(ray.Code, RayPassed);
  delete bounded;
}

TEST(RayCodes, MissingASurfaceGivesMinus4AndLeavesTheRay) {
  TSurface sphere;
  sphere.SetRadius(10);
  Unbounded(sphere);
  // Perpendicular to the axis.
  TCurrentRay across = RayFrom(-5, 0, 0, 0, 1, 0);
  EXPECT_EQ(sphere.TraceRay(across), RayNoIntersection);
  EXPECT_EQ(across.Lost, 1);
  EXPECT_EQ(across.Pos[0], -5);
  // Passing beside the sphere: the conic has no real root.
  TCurrentRay beside = RayFrom(-5, 30, 0, 1, 0, 0);
  EXPECT_EQ(sphere.TraceRay(beside), RayNoIntersection);
  EXPECT_EQ(beside.Pos[1], 30);
  EXPECT_EQ(beside.Dir[0], 1);
}

TEST(RayCodes, SolverFailureStopsTheRayWithCode0WhereTheSolverGaveUp) {
  // Standard asphere of radius 10: at a height of 12 the conic has no sag.
  const double c[2] = {0.1, 0.0};
  TSurface s;
  s.SetAspheric(ShapeAsphereStandard, c, 2);
  Unbounded(s);
  TCurrentRay ray = RayFrom(-5, 12, 0, 1, 0, 0);
  EXPECT_EQ(s.TraceRay(ray), RayStopped);
  EXPECT_EQ(ray.Lost, 1);
  EXPECT_EQ(ray.Code, RayStopped);
  EXPECT_TRUE(std::isfinite(ray.Pos[0]));
}

TEST(RayCodes, DirectionThatIsNotAUnitVectorMeetsNoSurface) {
  TSurface sphere;
  sphere.SetRadius(50);
  Unbounded(sphere);
  TCurrentRay ray;
  InitRayAt(ray, -5, 1, 0);
  ray.Dir[0] = 2;  // the incidence cosine comes out above 1
  ray.Dir[2] = 0;
  EXPECT_EQ(sphere.TraceRay(ray), RayNoIntersection);
  EXPECT_EQ(ray.Pos[0], -5);
}
