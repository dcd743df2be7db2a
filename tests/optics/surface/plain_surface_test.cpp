// Untilted spheres and planes take a short path through TSurface::TraceRay.
// The same surface carrying an identity rotation goes the general way, so the
// two must agree on every ray: passed, missed, cut by a bound or an
// obscuration, totally reflected, travelling either way, marked or stopped.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "optics/surface/surface.h"
#include "tests/optics/surface/surface_test_rays.h"
#include "tests/support/tolerances.h"

namespace {

struct SurfaceCase {
  const char* name;
  int type;
  double r;
  double nBefore, nAfter;
  double origin[3];
  int boundExt;  // external bound of half-size 20 (z half-size 12 for the rectangle)
  double hole;   // round obscuration of this radius
};

const SurfaceCase kSurfaces[] = {
    {"convex sphere into glass", ShapeSphere, 50, 1.0, 1.5168, {0, 0, 0}, BoundRound, 3},
    {"concave sphere out of glass", ShapeSphere, -30, 1.7, 1.0, {0, 0, 0}, BoundRound, 0},
    {"conic without eccentricity", ShapeConic, 40, 1.0, 1.6, {5, 1, -2}, BoundEllipse, 0},
    {"spherical mirror", ShapeSphere, -80, 1.0, -1.0, {2, 0, 0}, BoundSquare, 2},
    {"plane out of glass", ShapePlane, 0, 1.5, 1.0, {3, 0.5, 0}, BoundRectangle, 0},
    {"plane without bound", ShapePlane, 0, 1.0, 1.0, {0, 0, 0}, -1, 4},
};

std::unique_ptr<TSurface> Make(const SurfaceCase& c) {
  auto s = std::make_unique<TSurface>(c.origin[0], c.origin[1], c.origin[2]);
  const double coefficients[2] = {c.r, 0.0};
  s->SetAspheric(c.type, coefficients, c.type == ShapePlane ? 0 : 2);
  Indices(*s, c.nBefore, c.nAfter);
  s->General.BoundTypeExt = c.boundExt;
  s->General.DextY = 20;
  s->General.DextX = c.boundExt == BoundRectangle || c.boundExt == BoundEllipse ? 12 : 0;
  s->General.DintY = c.hole;
  return s;
}

// The same surface forced onto the general path by a rotation that changes
// no vector.
std::unique_ptr<TSurface> GeneralTwin(const SurfaceCase& c) {
  std::unique_ptr<TSurface> s = Make(c);
  s->Rotation = TRotation{};
  s->Tilted = 1;
  return s;
}

// Fans of rays from both sides, steep enough for total reflection, wide
// enough to miss a sphere, and one perpendicular to the axis.
std::vector<TCurrentRay> Rays() {
  std::vector<TCurrentRay> rays;
  for (double side : {-1.0, 1.0})
    for (double h : {-45.0, -21.0, -9.0, -1.0, 0.0, 2.5, 11.0, 19.9, 33.0})
      for (double slope : {-0.9, -0.2, 0.0, 0.35, 1.4})
        for (int status : {0, 1}) {
          TCurrentRay ray = RayFrom(-side * 15.0, h, 0.4 * h - 3.0, side, slope, -0.3 * slope);
          ray.Status = status;
          rays.push_back(ray);
        }
  rays.push_back(RayFrom(-5, 1, 1, 0, 1, 0));
  return rays;
}

TEST(PlainSurfaces, ShortPathAgreesWithTheGeneralTrace) {
  std::set<int> codes;
  for (const SurfaceCase& c : kSurfaces) {
    const std::unique_ptr<TSurface> fast = Make(c), general = GeneralTwin(c);
    for (const TCurrentRay& start : Rays()) {
      TCurrentRay a = start, b = start;
      const int ra = fast->TraceRay(a);
      const int rb = general->TraceRay(b);
      codes.insert(a.Code);
      ASSERT_EQ(ra, rb) << c.name;
      EXPECT_EQ(a.Lost, b.Lost) << c.name;
      EXPECT_EQ(a.Code, b.Code) << c.name;
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(a.Pos[i], b.Pos[i], kSameArithmetic) << c.name;
        EXPECT_NEAR(a.Dir[i], b.Dir[i], kSameArithmetic) << c.name;
      }
      EXPECT_NEAR(a.Step, b.Step, kSameArithmetic) << c.name;
    }
  }
  // The table reaches every outcome of a closed-form surface.
  const std::set<int> expected = {RayPassed, RayOutsideBound, RayInsideObscuration,
                                  RayTotalReflection, RayNoIntersection};
  EXPECT_EQ(codes, expected);
}

}  // namespace
