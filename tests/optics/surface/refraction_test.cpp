// Ray-surface intersection and refraction against results known from optics.

#include <gtest/gtest.h>

#include <cmath>

#include "optics/surface/surface.h"
#include "tests/optics/surface/surface_test_rays.h"
#include "tests/support/tolerances.h"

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
    Indices(s, n1, n2);
    TCurrentRay ray = RayFrom(-5, h, 0, 1, 0, 0);
    ASSERT_EQ(s.TraceRay(ray), RayPassed);
    const double x = R - std::sqrt(R * R - h * h);
    EXPECT_NEAR(ray.Pos[0], x, kSameArithmetic);
    EXPECT_NEAR(ray.Pos[1], h, kSameArithmetic);
    const double incidence = std::asin(h / R);
    const double refraction = std::asin(n1 / n2 * std::sin(incidence));
    // The ray turns towards the axis by i − r.
    const double deviation = incidence - refraction;
    EXPECT_NEAR(ray.Dir[0], std::cos(deviation), kSameArithmetic) << h;
    EXPECT_NEAR(ray.Dir[1], -std::sin(deviation), kSameArithmetic) << h;
  }
}

TEST(Sphere, SkewRayHitsTheSphereAndRefractsAsSnellsVectorLaw) {
  const double R = -35, n1 = 1.2, n2 = 1.7;
  TSurface s;
  s.SetRadius(R);
  Unbounded(s);
  Indices(s, n1, n2);
  TCurrentRay ray = RayFrom(-20, 6, -4, 1, -0.1, 0.15);
  const double d[3] = {ray.Dir[0], ray.Dir[1], ray.Dir[2]};
  ASSERT_EQ(s.TraceRay(ray), RayPassed);
  const double* q = ray.Pos;
  EXPECT_NEAR(q[1] * q[1] + q[2] * q[2] + (q[0] - R) * (q[0] - R), R * R, kManySteps);
  const double normal[3] = {(R - q[0]) / R, -q[1] / R, -q[2] / R};
  const Refracted expected = Snell(d, normal, n1, n2);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(ray.Dir[i], expected.d[i], kSameArithmetic);
  // Step is the distance travelled from the start point.
  EXPECT_NEAR(ray.Step, std::hypot(q[0] + 20, q[1] - 6, q[2] + 4), kManySteps);
}

// Two parallel planes of glass shift a tilted ray sideways by
// t·sin(θ − θr)/cos θr and leave its direction as it was.
TEST(Plate, TiltedRayIsShiftedSidewaysAndLeavesParallel) {
  const double thickness = 8, n = 1.5;
  for (double degrees : {5.0, 20.0, 40.0}) {
    const double theta = degrees * M_PI / 180;
    TSurface front, back(thickness, 0, 0);
    for (TSurface* s : {&front, &back}) {
      MakePlane(*s);
      Unbounded(*s);
    }
    Indices(front, 1.0, n);
    Indices(back, n, 1.0);
    TCurrentRay ray = RayFrom(-10, 0, 0, std::cos(theta), std::sin(theta), 0);
    ASSERT_EQ(front.TraceRay(ray), RayPassed);
    ASSERT_EQ(back.TraceRay(ray), RayPassed);
    EXPECT_NEAR(ray.Dir[0], std::cos(theta), kShortChain);
    EXPECT_NEAR(ray.Dir[1], std::sin(theta), kShortChain);
    // Distance of the exit point from the undeviated line through the entry.
    const double entryY = 10 * std::tan(theta);
    const double lineY = entryY + thickness * std::tan(theta);
    const double shift = (lineY - ray.Pos[1]) * std::cos(theta);
    const double thetaR = std::asin(std::sin(theta) / n);
    EXPECT_NEAR(shift, thickness * std::sin(theta - thetaR) / std::cos(thetaR), kSameArithmetic)
        << degrees;
  }
}

// A concave paraboloid mirror sends every ray parallel to its axis through
// its focus, R/2 in front of the vertex.
TEST(Paraboloid, EveryAxialRayMeetsTheFocus) {
  const double R = -120;
  const double coefficients[2] = {R, 1.0};
  TSurface mirror;
  mirror.SetAspheric(ShapeConic, coefficients, 2);
  Unbounded(mirror);
  Indices(mirror, 1.0, -1.0);
  TSurface focalPlane(R / 2, 0, 0);
  MakePlane(focalPlane);
  Unbounded(focalPlane);
  Indices(focalPlane, -1.0, -1.0);
  for (double y : {-50.0, -10.0, 0.3, 7.0, 33.0})
    for (double z : {-20.0, 0.0, 11.0}) {
      TCurrentRay ray = RayFrom(-200, y, z, 1, 0, 0);
      ASSERT_EQ(mirror.TraceRay(ray), RayPassed);
      EXPECT_LT(ray.Dir[0], 0);  // reflected back
      ASSERT_EQ(focalPlane.TraceRay(ray), RayPassed);
      EXPECT_NEAR(ray.Pos[0], R / 2, kManySteps);
      EXPECT_NEAR(ray.Pos[1], 0, kManySteps) << y << " " << z;
      EXPECT_NEAR(ray.Pos[2], 0, kManySteps) << y << " " << z;
      // Travelling towards −x, the step is counted negative.
      EXPECT_LT(ray.Step, 0);
    }
}

TEST(Mirror, ReflectionReversesTheAxialComponent) {
  TSurface mirror;
  mirror.SetRadius(200);
  Unbounded(mirror);
  Indices(mirror, 1.0, -1.0);
  TCurrentRay ray = RayFrom(-5, 3, 1, 1, 0.05, 0.02);
  const double d[3] = {ray.Dir[0], ray.Dir[1], ray.Dir[2]};
  ASSERT_EQ(mirror.TraceRay(ray), RayPassed);
  const double* q = ray.Pos;
  const double normal[3] = {(200 - q[0]) / 200, -q[1] / 200, -q[2] / 200};
  double c = 0;
  for (int i = 0; i < 3; ++i) c += d[i] * normal[i];
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(ray.Dir[i], d[i] - 2 * c * normal[i], kSameArithmetic);
}

// A right-angle prism: inside glass of index 1.5 the ray meets the
// hypotenuse at 45 degrees, beyond the critical angle of 41.8 degrees.
TEST(Prism, HypotenuseReflectsTotallyWithCodeMinus3) {
  TSurface hypotenuse(10, 0, 0);
  MakePlane(hypotenuse);
  hypotenuse.SetAngles(0, 0, M_PI / 4);
  Unbounded(hypotenuse);
  Indices(hypotenuse, 1.5, 1.0);
  TCurrentRay ray = RayFrom(0, 1, 0, 1, 0, 0);
  EXPECT_EQ(hypotenuse.TraceRay(ray), RayTotalReflection);
  EXPECT_EQ(ray.Lost, 1);
  EXPECT_EQ(ray.Code, RayTotalReflection);
  // The face x − 10 = −y turns the ray through 90 degrees, towards −y.
  EXPECT_NEAR(ray.Dir[0], 0, kSameArithmetic);
  EXPECT_NEAR(ray.Dir[1], -1, kSameArithmetic);
  EXPECT_NEAR(ray.Pos[0], 10 - 1, kSameArithmetic);
  EXPECT_NEAR(ray.Pos[1], 1, kSameArithmetic);

  // Below the critical angle the same face refracts.
  hypotenuse.SetAngles(0, 0, 0.5);
  TCurrentRay gentle = RayFrom(0, 1, 0, 1, 0, 0);
  EXPECT_EQ(hypotenuse.TraceRay(gentle), RayPassed);
}

// The same surface placed off the axis and tilted gives, in its own frame,
// exactly what the untilted surface at the origin gives.
TEST(Placement, DecentredTiltedSurfaceAgreesWithItsOwnFrame) {
  const double R = 45;
  TSurface placed(12, -3, 2);
  placed.SetRadius(R);
  placed.SetAngles(0.1, -0.25, 0.3);
  Unbounded(placed);
  Indices(placed, 1.0, 1.6);
  TSurface local;
  local.SetRadius(R);
  Unbounded(local);
  Indices(local, 1.0, 1.6);

  TCurrentRay global = RayFrom(-30, 4, -5, 1, 0.02, 0.07);
  TCurrentRay mine = global;
  const DPOINT3 p = placed.GlobalToLocal(mine.Pos[0] - 12, mine.Pos[1] + 3, mine.Pos[2] - 2, 0);
  const DPOINT3 d = placed.GlobalToLocal(mine.Dir[0], mine.Dir[1], mine.Dir[2], 0);
  mine.Pos[0] = p.x;
  mine.Pos[1] = p.y;
  mine.Pos[2] = p.z;
  mine.Dir[0] = d.x;
  mine.Dir[1] = d.y;
  mine.Dir[2] = d.z;
  ASSERT_EQ(placed.TraceRay(global), RayPassed);
  ASSERT_EQ(local.TraceRay(mine), RayPassed);
  const DPOINT3 q = placed.LocalToGlobal(mine.Pos[0], mine.Pos[1], mine.Pos[2], 1);
  const DPOINT3 e = placed.LocalToGlobal(mine.Dir[0], mine.Dir[1], mine.Dir[2], 1);
  EXPECT_NEAR(global.Pos[0], q.x + 12, kSameArithmetic);
  EXPECT_NEAR(global.Pos[1], q.y - 3, kSameArithmetic);
  EXPECT_NEAR(global.Pos[2], q.z + 2, kSameArithmetic);
  EXPECT_NEAR(global.Dir[0], e.x, kShortChain);
  EXPECT_NEAR(global.Dir[1], e.y, kShortChain);
  EXPECT_NEAR(global.Dir[2], e.z, kShortChain);
  EXPECT_NEAR(global.Step, mine.Step, kSameArithmetic);
}

TEST(Placement, RayTravellingBackwardsIsTracedAlongItsOwnSense) {
  TSurface s(10, 0, 0);
  s.SetRadius(-30);
  Unbounded(s);
  Indices(s, -1.0, -1.5);
  TCurrentRay ray = RayFrom(30, 5, 0, -1, 0, 0);
  ASSERT_EQ(s.TraceRay(ray), RayPassed);
  EXPECT_NEAR(ray.Pos[0], 10 - 30 + std::sqrt(900 - 25), kSameArithmetic);
  EXPECT_LT(ray.Dir[0], 0);
  EXPECT_NEAR(ray.Step, -(30 - ray.Pos[0]), kSameArithmetic);
}

// A single refracting surface focuses parallel paraxial rays at
// f' = n2·R / (n2 − n1) behind its vertex.
TEST(Paraxial, SingleSurfaceFocusesAtItsFocalLength) {
  const double R = 30, n1 = 1.0, n2 = 1.5;
  TSurface s;
  s.SetRadius(R);
  Indices(s, n1, n2);
  TCurrentRay ray = RayFrom(-7, 2, 0, 1, 0, 0);
  ASSERT_EQ(s.TraceParaxial(ray, 0), RayPassed);
  EXPECT_EQ(ray.Pos[0], 0);  // on the tangent plane
  EXPECT_EQ(ray.Pos[1], 2);
  const double focus = -ray.Pos[1] * ray.Dir[0] / ray.Dir[1];
  EXPECT_NEAR(focus, n2 * R / (n2 - n1), kSameArithmetic);
  // Traced backwards the indices change places.
  TCurrentRay back = RayFrom(-7, 2, 0, 1, 0, 0);
  ASSERT_EQ(s.TraceParaxial(back, 1), RayPassed);
  EXPECT_NEAR(-back.Pos[1] * back.Dir[0] / back.Dir[1], n1 * R / (n1 - n2), kSameArithmetic);

  TCurrentRay across = RayFrom(-7, 2, 0, 0, 1, 0);
  EXPECT_EQ(s.TraceParaxial(across, 0), -1);
}

// The axial paraxial ray leaves on the side the quotient of the indices
// gives: ahead where n1/n2 ≥ 0, back where it is negative; a zero n1 and a
// quotient that rounds to −0 included.
TEST(Paraxial, TheRayLeavesOnTheSideTheIndexQuotientGives) {
  const struct {
    double n1, n2;
    bool ahead;
  } cases[] = {
      {1.0, 1.5, true}, {1.5, -1.5, false}, {-1.0, -1.5, true},     {-1.5, 1.0, false},
      {0.0, 1.0, true}, {0.0, -1.0, true},  {-1e-300, 1e300, true}, {1e-300, -1e300, true},
  };
  for (const auto& c : cases) {
    TSurface s;
    s.SetRadius(30);
    Indices(s, c.n1, c.n2);
    TCurrentRay ray = RayFrom(-7, 0, 0, 1, 0, 0);
    ASSERT_EQ(s.TraceParaxial(ray, 0), RayPassed);
    EXPECT_EQ(ray.Dir[0] > 0.0, c.ahead) << c.n1 << " to " << c.n2;
  }
}

// A surface whose curvature has not been refreshed since its radius was set
// through the parameter block still refracts about its true normal.
TEST(Sphere, StaleCurvatureDoesNotTiltTheNormal) {
  TSurface fresh, stale;
  fresh.SetRadius(40);
  TGeneralParameters p = stale.GetGeneralParameters();
  p.R = 40;
  stale.SetGeneralParameters(&p);
  ASSERT_EQ(stale.GetCurvature(), 0);
  for (TSurface* s : {&fresh, &stale}) {
    Unbounded(*s);
    Indices(*s, 1.0, 1.5);
  }
  TCurrentRay a = RayFrom(-5, 9, 2, 1, 0, 0), b = a;
  ASSERT_EQ(fresh.TraceRay(a), RayPassed);
  ASSERT_EQ(stale.TraceRay(b), RayPassed);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(a.Dir[i], b.Dir[i]);
}

// A flat surface of any type is met on its plane, whatever point the ray
// comes from, and the step is the distance to it.
TEST(Plane, FlatSurfaceOfAnyTypeIsMetOnItsPlane) {
  for (int type : {ShapePlane, ShapeSphere, ShapeConic}) {
    TSurface s(10, 0, 0);
    s.General.TypeAspher = type;
    Unbounded(s);
    TCurrentRay ray = RayFrom(-20, 3, 0, 1, 0.1, 0);
    ASSERT_EQ(s.TraceRay(ray), RayPassed) << type;
    EXPECT_NEAR(ray.Pos[0], 10, kSameArithmetic) << type;
    EXPECT_NEAR(ray.Step, 30 * std::sqrt(1.01), kSameArithmetic) << type;
  }
}
