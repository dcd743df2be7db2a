// Traces, pupils and first order read a const system: threads that work on
// one system at once, each with its own context, get what one thread gets.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "optics/system/first_order.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_preparation.h"
#include "tests/optics/system/example_systems.h"

namespace {

constexpr int kPupilSteps = 7;  // rays across the pupil in each direction

struct TracedRay {
  int result = 0;
  TCurrentRay ray;
  std::vector<TIntersectionPoint> points;
  double opd = 0.0;
  double transmission = 0.0;
};

// Every field of the system: its chief ray as the reference of a wavefront,
// then a square of rays over the entrance pupil compared with it.
std::vector<TracedRay> TraceWavefronts(const TOpticalSystem& system) {
  std::vector<TracedRay> traced;
  TTraceContext context(system);
  const double radius = system.Info.EntrancePupilDiameter / 2.0;
  for (int f = 0; f < system.Info.AlfaM.nx; ++f) {
    const double field = system.Info.AlfaM.data[f];
    TCurrentRay reference = MakeStartRay(system, field, 0.0, 0.0, 0.0);
    TraceRay(system, context, reference, 2, nullptr, 0);
    for (int i = 0; i < kPupilSteps; ++i) {
      for (int j = 0; j < kPupilSteps; ++j) {
        const double step = 2.0 * radius / (kPupilSteps - 1);
        TracedRay t;
        t.ray = MakeStartRay(system, field, 0.0, -radius + i * step, -radius + j * step);
        Mem<TIntersectionPoint> points;
        t.result = TraceRay(system, context, t.ray, 3, &points, 0);
        t.points.assign(points.data, points.data + points.nx * points.ny);
        t.opd = context.Eikonal.Opd;
        t.transmission = context.Eikonal.Transmission;
        traced.push_back(std::move(t));
      }
    }
  }
  return traced;
}

// Runs both at once, each on a thread of its own, and waits for both.
template <typename One, typename Two>
void SideBySide(One one, Two two) {
  std::jthread a(one);
  std::jthread b(two);
}

template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void ExpectSameTraces(const std::vector<TracedRay>& a, const std::vector<TracedRay>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(a[k].result, b[k].result);
    EXPECT_TRUE(SameBits(a[k].ray, b[k].ray));
    EXPECT_TRUE(SameBits(a[k].opd, b[k].opd));
    EXPECT_TRUE(SameBits(a[k].transmission, b[k].transmission));
    ASSERT_EQ(a[k].points.size(), b[k].points.size());
    for (size_t p = 0; p < a[k].points.size(); ++p)
      EXPECT_TRUE(SameBits(a[k].points[p], b[k].points[p])) << "point " << p;
  }
}

TEST_F(ExampleSystems, TwoThreadsTracingOneConstSystemGetWhatOneThreadGets) {
  for (const char* name : kExampleSystems) {
    SCOPED_TRACE(name);
    TOpticalSystem system;
    Open(system, name);
    const TOpticalSystem& shared = system;
    const std::vector<TracedRay> alone = TraceWavefronts(shared);
    std::vector<TracedRay> first, second;
    SideBySide([&] { first = TraceWavefronts(shared); }, [&] { second = TraceWavefronts(shared); });
    ExpectSameTraces(alone, first);
    ExpectSameTraces(alone, second);
  }
}

// Draw-all and lens tubes change how rays are carried: the context's switch
// and its scratch ray must not leak from one thread into the other.
TEST_F(ExampleSystems, ThreadsWithDrawAllAndTubesStayApart) {
  TOpticalSystem system;
  Open(system, "double_gauss");
  system.Info.EnablePipe = 1;
  PrepareSystem(system, 0.0, 1, 0);
  const TOpticalSystem& shared = system;
  auto traceWide = [&](int drawAll) {
    TTraceContext context(shared);
    context.DrawAllRays = drawAll;
    std::vector<TracedRay> traced;
    // Out to twice the pupil, so that rays meet the lens edges and tubes.
    const double radius = shared.Info.EntrancePupilDiameter;
    for (int i = 0; i < 41; ++i) {
      TracedRay t;
      t.ray = MakeStartRay(shared, 14.0, 0.0, -radius + i * radius / 20.0, 0.0);
      Mem<TIntersectionPoint> points;
      t.result = TraceRay(shared, context, t.ray, 1, &points, 0);
      t.points.assign(points.data, points.data + points.nx * points.ny);
      traced.push_back(std::move(t));
    }
    return traced;
  };
  const std::vector<TracedRay> plain = traceWide(0), all = traceWide(1);
  int carriedFurther = 0;
  for (size_t k = 0; k < plain.size(); ++k)
    carriedFurther += all[k].points.size() > plain[k].points.size();
  ASSERT_GT(carriedFurther, 0);  // the two switches do trace differently
  std::vector<TracedRay> a, b;
  SideBySide(
      [&] {
        for (int k = 0; k < 20; ++k) a = traceWide(0);
      },
      [&] {
        for (int k = 0; k < 20; ++k) b = traceWide(1);
      });
  ExpectSameTraces(plain, a);
  ExpectSameTraces(all, b);
}

TEST_F(ExampleSystems, CharacteristicsInTwoThreadsAreThoseOfOne) {
  for (const char* name : kExampleSystems) {
    SCOPED_TRACE(name);
    TOpticalSystem system;
    Open(system, name);
    const TOpticalSystem& shared = system;
    TCharacteristics alone, first, second;
    const int r = ComputeCharacteristics(shared, 0.0, 0.0, alone);
    int ra = 0, rb = 0;
    SideBySide([&] { ra = ComputeCharacteristics(shared, 0.0, 0.0, first); },
               [&] { rb = ComputeCharacteristics(shared, 0.0, 0.0, second); });
    EXPECT_EQ(ra, r);
    EXPECT_EQ(rb, r);
    EXPECT_TRUE(SameBits(alone, first));
    EXPECT_TRUE(SameBits(alone, second));
    // The stored values are what the preparation computed in the same way.
    EXPECT_EQ(alone.FirstOrder.FocalLength, system.Info.FocalLength);
    EXPECT_EQ(alone.Pupils.EntrancePupilDiameter, system.Info.EntrancePupilDiameter);
  }
}

}  // namespace
