// The system trace: status codes, draw-all, frames, recorded points, optical
// path and transmission.
#include "optics/system/ray_trace.h"

#include <gtest/gtest.h>

#include <cmath>

#include "optics/surface/intersection_point.h"
#include "optics/system/start_rays.h"
#include "system_builder.h"
#include "tests/support/tolerances.h"

namespace {

// Object plane, a glass block from x = 10 to x = 20, three planes in air and
// the image plane; surface 3 (x = 30) has a clear semi-aperture of 3.
std::unique_ptr<TOpticalSystem> Block() {
  return MakeSystem({{0, 0, "", 20},
                     {10, 0, "1.5", 10},
                     {20, 0, "", 10},
                     {30, 0, "", 3},
                     {40, 0, "", 10},
                     {50, 0, "", 20}});
}

TCurrentRay RayAt(const TOpticalSystem& system, double height, double angleDeg = 0.0) {
  return MakeStartRay(system, angleDeg, 0.0, height, 0.0);
}

TEST(RayTrace, PassingRayIsRecordedAtEverySurface) {
  auto system = Block();
  TCurrentRay ray = RayAt(*system, 1.0);
  Mem<TIntersectionPoint> points;
  EXPECT_EQ(TraceRay(*system, ray, -1, &points, 0), 1);
  EXPECT_EQ(ray.Code, 1);
  EXPECT_EQ(ray.LostSurface, 0);
  ASSERT_EQ(points.Nx(), 7);  // six surfaces and the end record
  EXPECT_NEAR(points[5].x, 50.0, kSameArithmetic);
  EXPECT_TRUE(IsEndOfPoints(points[6]));
}

TEST(RayTrace, ClippedRayStopsWithItsLosingSurface) {
  auto system = Block();
  TCurrentRay ray = RayAt(*system, 5.0);
  Mem<TIntersectionPoint> points;
  EXPECT_EQ(TraceRay(*system, ray, -1, &points, 0), 0);
  EXPECT_EQ(ray.Code, -1);
  EXPECT_EQ(ray.LostSurface, 3);
  // The ray is handed back where it was before surface 3: surface 2's point
  // is recorded a second time, then the end record.
  ASSERT_EQ(points.Nx(), 5);
  EXPECT_EQ(points[3].x, points[2].x);
  EXPECT_NEAR(points[3].x, 20.0, kSameArithmetic);
  EXPECT_TRUE(IsEndOfPoints(points[4]));
}

TEST(RayTrace, DrawAllCarriesAClippedRayToTheImage) {
  auto system = Block();
  system->Info.DrawAllRays = 1;
  TCurrentRay ray = RayAt(*system, 5.0);
  Mem<TIntersectionPoint> points;
  EXPECT_EQ(TraceRay(*system, ray, -1, &points, 0), 1);
  EXPECT_EQ(ray.LostSurface, 3);
  ASSERT_EQ(points.Nx(), 7);
  EXPECT_NEAR(points[3].x, 30.0, kSameArithmetic);  // the hit outside the aperture
  EXPECT_EQ(system->Info.DrawAllRays, 1);
}

TEST(RayTrace, FirstLossIsKept) {
  auto system = Block();
  system->Surface(2)->General.DextY = 2.0;
  system->Info.DrawAllRays = 1;
  TCurrentRay ray = RayAt(*system, 2.5);
  TraceRay(*system, ray, 1, nullptr, 0);
  EXPECT_EQ(ray.LostSurface, 2);
}

TEST(RayTrace, CentralObscurationNegatesTheLosingSurface) {
  auto system = Block();
  system->Surface(4)->General.DintY = 1.0;
  TCurrentRay ray = RayAt(*system, 0.5);
  EXPECT_EQ(TraceRay(*system, ray, 1, nullptr, 0), 0);
  EXPECT_EQ(ray.Code, -2);
  EXPECT_EQ(ray.LostSurface, -4);
}

TEST(RayTrace, TotalInternalReflectionInsideAPrism) {
  // The exit face of the block is turned by 45 degrees: an axial ray inside
  // glass of index 1.5 meets it beyond the critical angle.
  auto system = Block();
  system->Surface(2)->SetAngles(0.0, 0.0, std::atan(1.0));
  system->Info.Naper = 2;  // the entrance face is the stop
  PrepareSystem(*system, 0.0, 1, 0);
  TCurrentRay ray = RayAt(*system, 0.0);
  EXPECT_EQ(TraceRay(*system, ray, 1, nullptr, 0), 0);
  EXPECT_EQ(ray.Code, -3);
  EXPECT_EQ(ray.LostSurface, 2);
}

TEST(RayTrace, RayMissingASphere) {
  auto system = MakeSystem({{0, 0, "", 20}, {10, 5, "1.5", 20}, {20, 0, "", 20}});
  TCurrentRay ray = RayAt(*system, 8.0);
  EXPECT_EQ(TraceRay(*system, ray, 1, nullptr, 0), 0);
  EXPECT_EQ(ray.Code, -4);
  EXPECT_EQ(ray.LostSurface, 1);
  // Under draw-all a missed surface still ends the ray.
  system->Info.DrawAllRays = 1;
  Mem<TIntersectionPoint> points;
  ray = RayAt(*system, 8.0);
  EXPECT_EQ(TraceRay(*system, ray, 1, &points, 0), 0);
  EXPECT_EQ(points.Nx(), 2);  // the object plane and the end record
}

TEST(RayTrace, InvalidStartingSurface) {
  auto system = Block();
  TCurrentRay ray = MakeStartRayAtSurface(*system, 9, 0.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(ray.Code, -5);
  ray = MakeStartRayToSurface(*system, -6, 0.0, 0.0, 0.0, 0.0, 0);
  EXPECT_EQ(ray.Code, -5);
  EXPECT_EQ(ray.Dir[0], 0.0);
  EXPECT_EQ(TraceRay(*system, ray, 1, nullptr, 0), 0);
}

TEST(RayTrace, LensTubeWalk) {
  // Glass of index 1.3 from x = 10 to x = 30, semi-aperture 5: a steep ray
  // meets the side wall inside the glass.
  auto system = MakeSystem({{0, 0, "", 50}, {10, 0, "1.3", 5}, {30, 0, "", 5}, {40, 0, "", 50}});
  system->Info.Naper = 2;  // the entrance face is the stop
  PrepareSystem(*system, 0.0, 1, 0);
  const double angle = 60.0;  // degrees in air before the block
  TCurrentRay lost = MakeStartRay(*system, angle, 0.0, 0.0, 0.0);
  EXPECT_EQ(TraceRay(*system, lost, 1, nullptr, 0), 0);
  EXPECT_EQ(lost.Code, -1);  // without tubes: outside the exit face

  system->Info.EnablePipe = 1;
  TCurrentRay absorbed = MakeStartRay(*system, angle, 0.0, 0.0, 0.0);
  Mem<TIntersectionPoint> points;
  EXPECT_EQ(TraceRay(*system, absorbed, 1, &points, 0), 0);
  EXPECT_EQ(absorbed.Code, 0);  // leaves through the wall
  EXPECT_EQ(absorbed.LostSurface, 2);
}

TEST(RayTrace, ReflectionAtTheTubeWallCarriesTheRayOn) {
  // In glass of index 1.9 every ray that entered through the face is totally
  // reflected by the wall and leaves through the exit face.
  auto system = MakeSystem({{0, 0, "", 50}, {10, 0, "1.9", 5}, {30, 0, "", 5}, {40, 0, "", 80}});
  system->Info.Naper = 2;
  PrepareSystem(*system, 0.0, 1, 0);
  system->Info.EnablePipe = 1;
  TCurrentRay ray = MakeStartRay(*system, 40.0, 0.0, 0.0, 0.0);
  Mem<TIntersectionPoint> points;
  // The ray failed the exit face's aperture on the way, so the trace does
  // not count it as passed; the walk has carried it to the image all the same.
  EXPECT_EQ(TraceRay(*system, ray, -1, &points, 0), 0);
  EXPECT_EQ(ray.Code, 1);
  EXPECT_EQ(ray.LostSurface, 2);
  EXPECT_NEAR(ray.Pos[0], 40.0, kManySteps);
  EXPECT_GT(points.Nx(), 5);  // the wall points are recorded too
}

TEST(RayTrace, ModeChoosesTheFrameOfTheFinalRay) {
  auto system = Block();
  system->Surface(5)->SetAngles(0.0, 0.0, 0.1);
  PrepareSystem(*system, 0.0, 1, 0);
  TCurrentRay global = RayAt(*system, 1.0);
  TCurrentRay local = global;
  TraceRay(*system, global, -1, nullptr, 0);
  TraceRay(*system, local, 1, nullptr, 0);
  const DPOINT3 o = system->Surface(5)->GetOrigin();
  const DPOINT3 p = system->Surface(5)->GlobalToLocal(global.Pos[0] - o.x, global.Pos[1] - o.y,
                                                       global.Pos[2] - o.z, 0);
  EXPECT_NEAR(local.Pos[0], p.x, kSameArithmetic);
  EXPECT_NEAR(local.Pos[1], p.y, kSameArithmetic);
  EXPECT_NEAR(local.Pos[0], 0.0, kSameArithmetic);  // on the image plane
}

TEST(RayTrace, SameRayAgainstItsReferenceHasNoPathDifference) {
  auto system = MakeSystem({{0, 0, "", 20}, {10, 50, "1.5", 10}, {15, -50, "", 10}, {60, 0, "", 20}});
  TCurrentRay reference = RayAt(*system, 3.0, 1.0);
  TCurrentRay copy = reference;
  TraceRay(*system, reference, 2, nullptr, 0);
  EXPECT_EQ(reference.Status, 1);  // the reference keeps its trace-all flag
  TraceRay(*system, copy, 3, nullptr, 0);
  EXPECT_NEAR(system->Eikonal.Opd, 0.0, kSameArithmetic);
  EXPECT_EQ(system->Eikonal.Transmission, 1.0);
}

TEST(RayTrace, Transmission) {
  // 10 mm of glass of absorbance 0.01 per mm, then a mirror reflecting 90 %.
  auto system = MakeSystem({{0, 0, "", 20}, {10, 0, "1.5", 20}, {20, 0, "", 20},
                            {30, 0, "refl", 20}, {15, 0, "", 20}});
  system->Surface(2)->General.Tau = 0.01;
  system->Surface(3)->General.Tau = 0.9;
  TCurrentRay reference = RayAt(*system, 0.0);
  TraceRay(*system, reference, 2, nullptr, 0);
  TCurrentRay ray = RayAt(*system, 1.0);
  EXPECT_EQ(TraceRay(*system, ray, 3, nullptr, 0), 1);
  EXPECT_NEAR(system->Eikonal.Transmission, std::pow(10.0, -0.1) * 0.9, kSameArithmetic);
}

}  // namespace
