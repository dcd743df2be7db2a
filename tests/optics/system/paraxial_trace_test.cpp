#include "optics/system/paraxial_trace.h"

#include <gtest/gtest.h>

#include <vector>

#include "optics/system/start_rays.h"
#include "system_builder.h"
#include "tests/support/tolerances.h"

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
  EXPECT_EQ(records.Nx(), 2);
  // Back in global coordinates and reversed, the ray retraces its way.
  const DPOINT3 o = system->Surface(2)->GetOrigin();
  for (int c = 0; c < 3; ++c) ray.Dir[c] = -ray.Dir[c];
  ray.Pos[0] += o.x;
  ASSERT_EQ(TracePartial(*system, ray, 2, 1, nullptr), 1);
  EXPECT_NEAR(ray.Pos[1], start.Pos[1], kSameArithmetic);
  EXPECT_NEAR(ray.Pos[2], start.Pos[2], kSameArithmetic);
  EXPECT_NEAR(ray.Dir[1], -start.Dir[1], kSameArithmetic);
  EXPECT_NEAR(ray.Dir[2], -start.Dir[2], kSameArithmetic);
}

TEST(ParaxialTrace, RangeRulesAndFailures) {
  auto system = Lens();
  TCurrentRay ray = MakeStartRay(*system, 0, 0, 1, 0);
  Mem<TIntersectionPoint> records;
  ASSERT_EQ(TracePartial(*system, ray, 2, 2, &records), 1);
  EXPECT_EQ(records.Nx(), 1);  // first = last: one step
  ray = MakeStartRay(*system, 0, 0, 1, 0);
  ASSERT_EQ(TracePartial(*system, ray, 0, -1, &records), 1);
  EXPECT_EQ(records.Nx(), 4);  // last < 0: to the image surface
  EXPECT_NEAR(records[3].x, 60.0, kSameArithmetic);
  TCurrentRay across;
  InitRayAt(across, 0, 0, 0);  // travelling along Z, parallel to the tangent planes
  EXPECT_EQ(TracePartial(*system, across, 0, -1, nullptr), 0);
}

// Rays traced side by side end exactly as each traced alone: forwards and
// backwards, from different surfaces (one starting at the end surface, which
// crosses it forwards), more rays than go together, and one that fails.
TEST(ParaxialTrace, SideBySideRaysEndAsEachAlone) {
  auto system = MakeSystem({{0, 0, "", 20},
                            {10, 50, "1.5", 10},
                            {15, -50, "", 10},
                            {20, 30, "1.6", 8},
                            {24, 0, "", 8},
                            {60, 0, "", 20}});
  system->Surface(3)->SetAngles(0.0, 0.0, 0.05);  // a tilted face: the rays leave the axis
  const struct {
    const char* name;
    std::vector<int> first;
    int last;
  } cases[] = {
      {"backwards to the object", {4, 4, 3, 2, 1, 0, 4, 2, 3, 1, 4, 3}, 0},
      {"forwards to the image", {0, 1, 2, 5, 3, 0, 4}, -1},
      {"forwards to a middle surface", {1, 0, 2, 2}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int count = static_cast<int>(c.first.size());
    std::vector<TCurrentRay> rays, alone;
    for (int k = 0; k < count; ++k) {
      rays.push_back(MakeStartRayAtSurface(*system, c.first[k], 0.5 * k - 2.0, 0.1 * k,
                                           0.02 * (k % 5) - 0.04, 0.01));
      if (k == 3) InitRayAt(rays.back(), 0, 0, 0);  // along Z: no tangent plane is met
    }
    alone = rays;
    std::vector<int> results(count, -2);
    TracePartialSideBySide(*system, rays.data(), c.first.data(), count, c.last, results.data());
    for (int k = 0; k < count; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(results[k], TracePartial(*system, alone[k], c.first[k], c.last, nullptr));
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rays[k].Pos[i], alone[k].Pos[i]);
        EXPECT_EQ(rays[k].Dir[i], alone[k].Dir[i]);
      }
      EXPECT_EQ(rays[k].Code, alone[k].Code);
    }
  }
}

}  // namespace
