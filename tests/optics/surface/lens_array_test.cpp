// Lens-array zones: which zone holds a point, the cells near it, and where a
// ray meets the micro elements.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "optics/surface/micro_array.h"
#include "optics/surface/surface.h"
#include "tests/optics/surface/surface_test_rays.h"
#include "tests/support/tolerances.h"

namespace {

void Set(Mem<double>& array, std::initializer_list<double> values) {
  ASSERT_EQ(array.Allocate(static_cast<int>(values.size()), 1), 1);
  int i = 0;
  for (double v : values) array[i++] = v;
}

// A surface of the given base carrying one zone.
void WithZone(TSurface& s, const TRasterZone& zone) {
  ASSERT_EQ(s.RasterZones.Allocate(1, 1), 1);
  s.RasterZones[0] = zone;
  Unbounded(s);
}

}  // namespace

TEST(ZoneContains, DefaultZoneLimits) {
  TRasterZone zone;
  struct Case {
    double x, y, z;
    int inside;
  };
  const Case cases[] = {
      {0, 0, 0, 0},   // radius 0 is not above the lower limit 0
      {0, -5, 0, 1},  // on the negative y side: 180 degrees, the sector's closed end
      {0, 5, 0, 1},  {0, -5, -0.001, 1}, {0, 0, 99.9, 1}, {0, 0, 100, 0}, {2e6, 5, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zone.Contains(c.x, c.y, c.z), c.inside) << c.y << " " << c.z;
}

// A sector from -180 to 180 degrees is the whole circle; a half sector holds
// the angles above its lower end up to and including its upper end.
TEST(ZoneContains, SectorsRunUpToTheirUpperAngle) {
  const struct {
    double lower, upper;  // degrees
  } sectors[] = {{-180, 180}, {0, 180}, {-90, 90}, {-180, 0}};
  for (const auto& sector : sectors) {
    TRasterZone zone;
    Set(zone.LimitLower, {-1e6, 0, sector.lower});
    Set(zone.LimitUpper, {1e6, 100, sector.upper});
    for (int step = -11; step <= 12; ++step) {
      const double degrees = 15.0 * step;  // -165 .. 180
      const double a = degrees * M_PI / 180.0;
      const double y = 5.0 * std::cos(a), z = step == 12 ? 0.0 : 5.0 * std::sin(a);
      const int inside = sector.lower < degrees && degrees <= sector.upper;
      EXPECT_EQ(zone.Contains(0, y, z), inside) << sector.lower << ".." << sector.upper << " at " << degrees;
    }
  }
}

TEST(ZoneContains, AFullCircleZoneBendsRaysOnBothSidesAlike) {
  TSurface s;
  MakePlane(s);
  WithZone(s, TRasterZone{});
  // Rays parallel to the axis at heights +h and -h meet mirror-image lenslets.
  const double d[3] = {1, 0, 0};
  for (const double h : {3.0, 7.0}) {
    const double above[3] = {-1, h, 0}, below[3] = {-1, -h, 0};
    double na[3], nb[3], ta = 0, tb = 0;
    ASSERT_EQ(TraceMicroArray(s, above, d, na, &ta), 1) << h;
    ASSERT_EQ(TraceMicroArray(s, below, d, nb, &tb), 1) << h;
    EXPECT_DOUBLE_EQ(ta, tb) << h;
    EXPECT_DOUBLE_EQ(na[1], -nb[1]) << h;
    EXPECT_NE(na[1], 0.0) << h << ": off the lenslet's axis the normal leans";
  }
}

TEST(ZoneContains, CylindricalOriginAndCartesianLimits) {
  TRasterZone zone;
  zone.SCType = 1;
  Set(zone.Origin, {0, 10, 90});  // x 0, radius 10 at 90 degrees: (y, z) = (0, 10)
  zone.LimitType = 0;
  Set(zone.LimitLower, {-1, -2, -2});
  Set(zone.LimitUpper, {1, 2, 2});
  EXPECT_EQ(zone.Contains(0, 0.5, 10.5), 1);
  EXPECT_EQ(zone.Contains(0, 0.5, 12.5), 0);
  EXPECT_EQ(zone.Contains(0, 10.5, 0.5), 0);
}

TEST(ZoneContains, FirstZoneInOrderIsUsed) {
  TSurface s;
  MakePlane(s);
  ASSERT_EQ(s.RasterZones.Allocate(2, 1), 1);
  Set(s.RasterZones[0].LimitUpper, {1e6, 5, 180});
  s.RasterZones[0].MicroType = 0;  // flat apertures inside radius 5
  Unbounded(s);
  // A ray at radius 3 meets the flat aperture of zone 0, one at radius 8 the
  // lenslets of zone 1.
  double n[3], t;
  const double d[3] = {1, 0, 0};
  const double inner[3] = {-1, 3, 0}, outer[3] = {-1, 8, 0};
  ASSERT_EQ(TraceMicroArray(s, inner, d, n, &t), 1);
  EXPECT_DOUBLE_EQ(t, 1);
  ASSERT_EQ(TraceMicroArray(s, outer, d, n, &t), 1);
  EXPECT_GT(t, 1);
}

TEST(Cells, GridCandidatesTakeTheSignsOfTheCoordinates) {
  TSurface s;
  MakePlane(s);
  WithZone(s, TRasterZone{});
  double cells[4][2];
  int count = 0;
  FindCandidateCells(s, 0, 14, -3, cells, &count);
  ASSERT_EQ(count, 4);
  const double expected[4][2] = {{10, 0}, {20, 0}, {10, -10}, {20, -10}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(cells[i][0], expected[i][0]) << i;
    EXPECT_DOUBLE_EQ(std::fabs(cells[i][1]), std::fabs(expected[i][1])) << i;
  }
}

TEST(Cells, HexagonalAspectOutsideItsRangeCountsAsOne) {
  TSurface s;
  MakePlane(s);
  TRasterZone zone;
  zone.Packing = 3;
  WithZone(s, zone);
  double reference[4][2], cells[4][2];
  int count = 0;
  Set(s.RasterZones[0].PackCoef, {10, 1.0, 20, 20});
  FindCandidateCells(s, 0, 13, 7, reference, &count);
  ASSERT_EQ(count, 1);
  for (double aspect : {0.3, 5.0}) {
    Set(s.RasterZones[0].PackCoef, {10, aspect, 20, 20});
    FindCandidateCells(s, 0, 13, 7, cells, &count);
    EXPECT_DOUBLE_EQ(cells[0][0], reference[0][0]) << aspect;
    EXPECT_DOUBLE_EQ(cells[0][1], reference[0][1]) << aspect;
  }
  Set(s.RasterZones[0].PackCoef, {10});
  FindCandidateCells(s, 0, 13, 7, cells, &count);
  EXPECT_DOUBLE_EQ(cells[0][0], reference[0][0]);
  // The centre found is a lattice point within one pitch of the point.
  EXPECT_LT(std::hypot(reference[0][0] - 13, reference[0][1] - 7), 10);
  // A pitch of 0 (the file's reader refuses it) or a point beyond every
  // number lies on no cell of the lattice.
  Set(s.RasterZones[0].PackCoef, {0, 1.0, 20, 20});
  FindCandidateCells(s, 0, 0, 0, cells, &count);
  EXPECT_EQ(count, 0);
  Set(s.RasterZones[0].PackCoef, {10, 1.0, 20, 20});
  FindCandidateCells(s, 0, HUGE_VAL, 7, cells, &count);
  EXPECT_EQ(count, 0);
}

// Lenslets of radius 20 on a plane, pitch 10: a ray meets the one whose
// centre is nearest, exactly as the same sphere placed at that centre.
TEST(MicroElements, LensletOnAPlaneIsTheSphereAtItsCell) {
  TSurface array, lenslet(0, 10, 0);
  MakePlane(array);
  WithZone(array, TRasterZone{});
  lenslet.SetRadius(20);
  Unbounded(lenslet);
  for (TSurface* s : {&array, &lenslet}) Indices(*s, 1.0, 1.5);
  TCurrentRay a = RayFrom(-5, 12, -3, 1, 0.01, 0.02), b = a;
  ASSERT_EQ(array.TraceRay(a), RayPassed);
  ASSERT_EQ(lenslet.TraceRay(b), RayPassed);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(a.Pos[i], b.Pos[i], kSameArithmetic) << i;
    EXPECT_NEAR(a.Dir[i], b.Dir[i], kSameArithmetic) << i;
  }
  EXPECT_NEAR(a.Step, b.Step, kSameArithmetic);
}

// On a sphere the lenslet sits in the cell frame: the hit, taken into that
// frame, lies on y² + z² + x² − 2·Rm·x = 0.
TEST(MicroElements, LensletOnASphereLiesInItsCellFrame) {
  TSurface array;
  array.SetRadius(80);
  WithZone(array, TRasterZone{});
  const double p0[3] = {-2, 13, -4}, d[3] = {1, 0, 0};
  double n[3], t;
  ASSERT_EQ(TraceMicroArray(array, p0, d, n, &t), 1);
  const double hit[3] = {p0[0] + t, p0[1], p0[2]};
  // The cell of the hit, found as the trace finds it.
  double tb;
  ASSERT_EQ(IntersectBaseSurface(array, p0, d, &tb), 1);
  const double base[3] = {p0[0] + tb, p0[1], p0[2]};
  double u, v, cells[4][2];
  int count;
  ASSERT_EQ(GetCellCoordinates(array, 0, base, &u, &v), 1);
  FindCandidateCells(array, 0, u, v, cells, &count);
  double best = 1e9;
  for (int i = 0; i < count; ++i) {
    const TRigidTransform cell = GetCellFrame(array, 0, cells[i][0], cells[i][1]);
    const DPOINT3 l = cell.PointToLocal(DPOINT3{hit[0], hit[1], hit[2]});
    best = std::fmin(best, std::fabs(l.y * l.y + l.z * l.z + l.x * l.x - 40 * l.x));
  }
  EXPECT_LT(best, 1e-9);
  EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1, kShortChain);
}

TEST(MicroElements, RayBetweenElementsIsStoppedOnTheEnvelope) {
  TSurface array;
  MakePlane(array);
  TRasterZone zone;
  Set(zone.PackCoef, {10, 10, 4, 4});  // elements of 4 on a pitch of 10
  WithZone(array, zone);
  const double p0[3] = {-5, 5, 5}, d[3] = {1, 0, 0};
  double n[3], t;
  EXPECT_EQ(TraceMicroArray(array, p0, d, n, &t), RayNoIntersection);
  const double rimSag = 20 - std::sqrt(400 - 4);
  EXPECT_NEAR(p0[0] + t, rimSag, kSameArithmetic);
  EXPECT_NEAR(MicroConicSag(20, 0, 2), rimSag, kFewUlps);

  TCurrentRay ray = RayFrom(-5, 5, 5, 1, 0, 0);
  EXPECT_EQ(array.TraceRay(ray), RayStopped);
  EXPECT_NEAR(ray.Pos[0], rimSag, kSameArithmetic);
}

TEST(MicroElements, PointOutsideEveryZoneSeesTheBareBase) {
  TSurface array, sphere;
  array.SetRadius(60);
  TRasterZone zone;
  Set(zone.LimitUpper, {1e6, 5, 180});
  WithZone(array, zone);
  sphere.SetRadius(60);
  Unbounded(sphere);
  for (TSurface* s : {&array, &sphere}) Indices(*s, 1.0, 1.5);
  TCurrentRay a = RayFrom(-5, 8, 1, 1, 0, 0), b = a;
  ASSERT_EQ(array.TraceRay(a), RayPassed);
  ASSERT_EQ(sphere.TraceRay(b), RayPassed);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(a.Pos[i], b.Pos[i], kSameArithmetic);
    EXPECT_NEAR(a.Dir[i], b.Dir[i], kSameArithmetic);
  }
}

TEST(MicroElements, FrameElementCentrePassesAndRingsFollowTheirTorus) {
  TSurface frames;
  MakePlane(frames);
  TRasterZone zone;
  zone.MicroType = 6;
  Set(zone.MicroCoef, {8, 8, 6, 6});
  WithZone(frames, zone);
  double n[3], t;
  const double d[3] = {1, 0, 0};
  const double centre[3] = {-1, 10, 0}, inside[3] = {-1, 11, 0}, onFrame[3] = {-1, 13.5, 0};
  EXPECT_EQ(TraceMicroArray(frames, centre, d, n, &t), 1);
  EXPECT_EQ(TraceMicroArray(frames, inside, d, n, &t), RayNoIntersection);
  EXPECT_EQ(TraceMicroArray(frames, onFrame, d, n, &t), 1);

  // Concentric toroidal rings of profile radius 20 every 10 on a plane.
  TSurface rings;
  MakePlane(rings);
  TRasterZone ringZone;
  ringZone.Packing = 4;
  ringZone.MicroType = 5;
  WithZone(rings, ringZone);
  const double p0[3] = {-1, 21, 0};
  ASSERT_EQ(TraceMicroArray(rings, p0, d, n, &t), 1);
  const double x = p0[0] + t, rho = 21;
  EXPECT_NEAR((x - 20) * (x - 20) + (rho - 20) * (rho - 20), 400, 1e-6);
}

TEST(MicroElements, CylinderBaseHasNoRingsOrSectors) {
  const double R = 50;
  for (int packing : {4, 5, 6}) {
    TSurface array;
    array.SetAspheric(ShapeCylinder, &R, 1);
    TRasterZone zone;
    zone.Packing = packing;
    WithZone(array, zone);
    double n[3], t;
    const double p0[3] = {-1, 6, 2}, d[3] = {1, 0, 0};
    EXPECT_EQ(TraceMicroArray(array, p0, d, n, &t), 0) << packing;
  }
}

TEST(Preview, FlatElementsOnAPlaneAreLevelAndClippingKeepsTheSample) {
  TSurface plane;
  MakePlane(plane);
  plane.General.DextY = 30;
  TRasterZone zone;
  zone.MicroType = 0;
  ASSERT_EQ(plane.RasterZones.Allocate(1, 1), 1);
  plane.RasterZones[0] = zone;
  const TLensArrayPreview raised{&plane, 1, 0}, sunk{&plane, 1, 1};
  double x, y, h;
  LensArrayPreviewPoint(raised, 0.5, 0.25, &x, &y, &h);  // radius 15, angle 90 degrees
  EXPECT_NEAR(x, 0, kManySteps);
  EXPECT_NEAR(y, 15 * 180 / 30.0, kManySteps);
  EXPECT_NEAR(h, 0, kSameArithmetic);
  // Lenslets stand out of the plane by their sag; inverted, they sink.
  plane.RasterZones[0].MicroType = 3;
  LensArrayPreviewPoint(raised, 0.4, 0.0, &x, &y, &h);  // (y, z) = (0, 12): 2 off a cell centre
  const double sag = 20 - std::sqrt(400 - 4);
  EXPECT_NEAR(h, -sag * 6, kManySteps);
  LensArrayPreviewPoint(sunk, 0.4, 0.0, &x, &y, &h);
  EXPECT_NEAR(h, sag * 6, kManySteps);
  const TLensArrayPreview none;
  LensArrayPreviewPoint(none, 0.4, 0.0, &x, &y, &h);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(h, 0.0);
}

struct PreviewPoint {
  double x = 0, y = 0, h = 0;
  bool operator==(const PreviewPoint&) const = default;
};

// Two previews sampled in turn, point by point (two windows drawing at once),
// give each the points it gives alone, to the bit.
TEST(Preview, InterleavedPreviewsGiveWhatEachGivesAlone) {
  TSurface plane, sphere;
  MakePlane(plane);
  TRasterZone zone;
  zone.MicroType = 3;
  WithZone(plane, zone);
  plane.General.DextY = 30;
  const double R = 200;
  sphere.SetAspheric(ShapeSphere, &R, 1);
  WithZone(sphere, zone);
  sphere.General.DextY = 25;
  sphere.General.DintY = 5;
  const TLensArrayPreview previews[2] = {{&plane, 1, 0}, {&sphere, 0, 1}};
  constexpr int kSteps = 9;
  std::vector<PreviewPoint> alone[2], interleaved[2];
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < kSteps; ++i)
      for (int j = 0; j < kSteps; ++j) {
        PreviewPoint p;
        LensArrayPreviewPoint(previews[k], i / (kSteps - 1.0), j / (kSteps - 1.0), &p.x, &p.y, &p.h);
        alone[k].push_back(p);
      }
  for (int i = 0; i < kSteps; ++i)
    for (int j = 0; j < kSteps; ++j)
      for (int k = 0; k < 2; ++k) {
        PreviewPoint p;
        LensArrayPreviewPoint(previews[k], i / (kSteps - 1.0), j / (kSteps - 1.0), &p.x, &p.y, &p.h);
        interleaved[k].push_back(p);
      }
  EXPECT_NE(alone[0], alone[1]);
  EXPECT_EQ(interleaved[0], alone[0]);
  EXPECT_EQ(interleaved[1], alone[1]);
}

// Other element shapes against the surfaces they equal: the polynomial
// lenslet with Ax = Ay = 1 is the rotational one, the lenslet curved in y
// the cylinder through its cell.
TEST(MicroElements, PolynomialAndCylindricalLensletsMatchTheirEquals) {
  TSurface rotational, polynomial;
  for (TSurface* s : {&rotational, &polynomial}) MakePlane(*s);
  WithZone(rotational, TRasterZone{});
  TRasterZone zone;
  zone.MicroType = 4;
  Set(zone.MicroCoef, {20, 0, 1, 1});
  WithZone(polynomial, zone);
  for (TSurface* s : {&rotational, &polynomial}) Indices(*s, 1.0, 1.5);
  TCurrentRay a = RayFrom(-5, 12, -3, 1, 0.01, 0.02), b = a;
  ASSERT_EQ(rotational.TraceRay(a), RayPassed);
  ASSERT_EQ(polynomial.TraceRay(b), RayPassed);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(a.Pos[i], b.Pos[i], 1e-8) << i;
    EXPECT_NEAR(a.Dir[i], b.Dir[i], 1e-8) << i;
  }

  TSurface strips, cylinder(0, 10, 0);
  MakePlane(strips);
  TRasterZone stripZone;
  stripZone.MicroType = 1;
  WithZone(strips, stripZone);
  const double R = 20;
  cylinder.SetAspheric(ShapeCylinder, &R, 1);
  Unbounded(cylinder);
  for (TSurface* s : {&strips, &cylinder}) Indices(*s, 1.0, 1.5);
  TCurrentRay c = RayFrom(-5, 13, 4, 1, -0.03, 0.05), e = c;
  ASSERT_EQ(strips.TraceRay(c), RayPassed);
  ASSERT_EQ(cylinder.TraceRay(e), RayPassed);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(c.Pos[i], e.Pos[i], kSameArithmetic) << i;
    EXPECT_NEAR(c.Dir[i], e.Dir[i], kSameArithmetic) << i;
  }
}
