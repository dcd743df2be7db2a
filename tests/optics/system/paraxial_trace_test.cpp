#include "optics/system/paraxial_trace.h"

#include <gtest/gtest.h>

#include "optics/system/start_rays.h"
#include "system_builder.h"

namespace {

std::unique_ptr<TOpticalSystem> Lens() {
  return MakeSystem({{0, 0, "", 20}, {10, 50, "1.5", 10}, {15, -50, "", 10}, {60, 0, "", 20}});
}

TEST(ParaxialTrace, ForwardThenBackwardReturnsTheRay) {
  auto system = Lens();
  TCurrentRay ray = MakeStartRayAtSurface(*system, 1, 2.0, -1.0, 0.05, 0.02);
  const TCurrentRay start = ray;
  Mem<TIntersectionPoint> records;
  ASSERT_EQ(TracePartial(*system, ray, 1, 2, &records), 1);
  EXPECT_EQ(records.nx, 2);
  // Back in global coordinates and reversed, the ray retraces its way.
  const DPOINT3 o = system->Surface(2)->GetOrigin();
  for (int c = 0; c < 3; ++c) ray.Dir[c] = -ray.Dir[c];
  ray.Pos[0] += o.x;
  ASSERT_EQ(TracePartial(*system, ray, 2, 1, nullptr), 1);
  EXPECT_NEAR(ray.Pos[1], start.Pos[1], 1e-12);
  EXPECT_NEAR(ray.Pos[2], start.Pos[2], 1e-12);
  EXPECT_NEAR(ray.Dir[1], -start.Dir[1], 1e-12);
  EXPECT_NEAR(ray.Dir[2], -start.Dir[2], 1e-12);
}

TEST(ParaxialTrace, RangeRulesAndFailures) {
  auto system = Lens();
  TCurrentRay ray = MakeStartRay(*system, 0, 0, 1, 0);
  Mem<TIntersectionPoint> records;
  ASSERT_EQ(TracePartial(*system, ray, 2, 2, &records), 1);
  EXPECT_EQ(records.nx, 1);  // first = last: one step
  ray = MakeStartRay(*system, 0, 0, 1, 0);
  ASSERT_EQ(TracePartial(*system, ray, 0, -1, &records), 1);
  EXPECT_EQ(records.nx, 4);  // last < 0: to the image surface
  EXPECT_NEAR(records.data[3].x, 60.0, 1e-12);
  TCurrentRay across;
  InitRayAt(across, 0, 0, 0);  // travelling along Z, parallel to the tangent planes
  EXPECT_EQ(TracePartial(*system, across, 0, -1, nullptr), 0);
}

}  // namespace
