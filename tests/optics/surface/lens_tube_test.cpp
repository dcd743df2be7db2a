// Lens tubes: the side wall of a lens body between the rims of two surfaces.

#include <gtest/gtest.h>

#include <cmath>

#include "optics/surface/pipe_surface.h"
#include "tests/optics/surface/surface_test_rays.h"
#include "tests/support/tolerances.h"

namespace {

// A glass body of index 1.5 in air between the rims of two surfaces of
// radius 10, 20 apart.
struct Body {
  TSurface front, back{20, 0, 0};
  TPipeSurface tube;
  explicit Body(double frontRadius = 0) {
    front.SetRadius(frontRadius);
    for (TSurface* s : {&front, &back}) s->General.DextY = 10;
    Indices(front, 1.0, 1.5);
    Indices(back, 1.5, 1.0);
    BuildPipeSurface(&tube, &front, &back, 1.0);
  }
};

}  // namespace

TEST(LensTube, SurfacesAtOneOriginGiveAnInactiveTube) {
  TSurface a, b;
  a.General.NAfter = 1.5;
  TPipeSurface tube;
  BuildPipeSurface(&tube, &a, &b, 1.0);
  EXPECT_EQ(tube.Active, 0);
  TCurrentRay ray = RayFrom(-1, 0, 0, 0.1, 1, 0);
  EXPECT_EQ(tube.TraceRay(ray), RayNoIntersection);  // no wall to meet
  EXPECT_EQ(ray.Lost, 0);
  EXPECT_EQ(ray.Pos[0], -1);
}

TEST(LensTube, StraightTubeHasTheRimRadiusAndTheBodysLength) {
  Body body;
  EXPECT_EQ(body.tube.Active, 1);
  EXPECT_DOUBLE_EQ(body.tube.Slope, 0);
  EXPECT_DOUBLE_EQ(body.tube.General.DextY, 10);
  EXPECT_DOUBLE_EQ(body.tube.XLower, 0);
  EXPECT_DOUBLE_EQ(body.tube.XUpper, 20);
  EXPECT_DOUBLE_EQ(body.tube.General.NAfter, 1.5);
  EXPECT_DOUBLE_EQ(body.tube.General.NBefore, 1.0);
}

TEST(LensTube, ConeFollowsTheRims) {
  TSurface front, back(10, 0, 0);
  front.General.DextY = 10;
  back.General.DextY = 5;
  Indices(front, 1.0, 1.5);
  TPipeSurface tube;
  BuildPipeSurface(&tube, &front, &back, 1.0);
  EXPECT_DOUBLE_EQ(tube.Slope, -0.5);
  // A ray along the axis at height 7 meets the wall where the radius is 7.
  TCurrentRay ray = RayFrom(0, 7, 0, 1, 0, 0);
  EXPECT_EQ(tube.TraceRay(ray), RayTotalReflection);
  EXPECT_NEAR(ray.Pos[0], 6, kSameArithmetic);
}

TEST(LensTube, WhereTheRayMeetsTheWall) {
  struct Case {
    const char* what;
    double frontRadius, y, l, m;
    int code, lost;
  };
  const Case cases[] = {
      {"parallel to the axis", 0, 5, 1, 0, RayNoIntersection, 0},
      {"beyond the far end", 0, 5, 1, 0.1, RayPassed, 0},
      {"grazing the wall", 0, 0, 1, 1, RayTotalReflection, 0},
      {"near the normal", 0, 0, 0.2, 1, RayStopped, 1},
      {"before the wall starts", 50, 9, 0.05, 1, RayStopped, 1},
  };
  for (const Case& c : cases) {
    Body body(c.frontRadius);
    TCurrentRay ray = RayFrom(0.5, c.y, 0, c.l, c.m, 0);
    const TCurrentRay before = ray;
    EXPECT_EQ(body.tube.TraceRay(ray), c.code) << c.what;
    EXPECT_EQ(ray.Code, c.code) << c.what;
    EXPECT_EQ(ray.Lost, c.lost) << c.what;
    if (c.code == RayTotalReflection) {
      EXPECT_NEAR(ray.Pos[1], 10, kSameArithmetic);
      EXPECT_NEAR(ray.Dir[1], -before.Dir[1], kSameArithmetic);  // mirrored at the wall
      EXPECT_NEAR(ray.Dir[0], before.Dir[0], kSameArithmetic);
      EXPECT_NEAR(ray.Step, 10 * std::sqrt(2.0), kSameArithmetic);
    }
    if (c.code == RayNoIntersection || c.code == RayPassed) {
      EXPECT_EQ(ray.Pos[0], before.Pos[0]) << c.what;
    }
  }
}

TEST(LensTube, RayReturningAfterAReflectionTurnsBackAlongTheAxis) {
  Body body;
  TCurrentRay ray = RayFrom(3, 2, 0, 0.6, 0.8, 0);
  ray.Code = RayTotalReflection;
  EXPECT_EQ(body.tube.TraceRay(ray), RayStopped);
  EXPECT_DOUBLE_EQ(ray.Dir[0], -0.6);
  EXPECT_DOUBLE_EQ(ray.Dir[1], 0.8);
  EXPECT_EQ(ray.Pos[0], 3);
}
