#include "analysis/spot_diagram_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "optics/system/glass_binding.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_preparation.h"
#include "tests/optics/system/example_systems.h"
#include "tests/optics/system/system_builder.h"
#include "tests/support/tolerances.h"

namespace {

// The pupil points of the sample as the rings define them, angles by
// multiplication rather than by the running sum.
std::vector<std::pair<double, double>> RingPoints(int rays, double diameter) {
  const int rings = static_cast<int>(std::lround(std::sqrt(rays)));
  const double h = diameter / 2.0 / rings;
  std::vector<std::pair<double, double>> out;
  for (int k = 0; k < rings; ++k) {
    const double r = k == 0 ? 0.0 : (k + 0.5) * h;
    const double a = 2.0 * std::numbers::pi / (2 * k + 1);
    for (int j = 0; j < 2 * k + 1; ++j)
      out.emplace_back(r * std::cos(a / 2 + j * a), r * std::sin(a / 2 + j * a));
  }
  return out;
}

TEST(SpotPupilSample, RingsOfOddCountsFillASquareNumberOfRays) {
  struct Case {
    int nray, rays, rings;
  } cases[] = {{1000, 1024, 32}, {100, 100, 10}, {1, 1, 1}, {2, 4, 2}, {26, 36, 6}};
  auto s = MakeSystem({{0, 0, "", 50}, {10, 100, "1.5", 10}, {14, -100, "", 10}, {100, 0, "", 50}});
  s->Info.AlfaM.Allocate(2, 1);
  s->Info.AlfaM[0] = 0.0;
  s->Info.AlfaM[1] = 3.0;
  const double d = s->Info.EntrancePupilDiameter;
  ASSERT_GT(d, 0.0);
  for (const Case& c : cases) {
    int n = c.nray;
    TBeamsPar beams(1);
    PrepareSpotBeams(*s, s->Info.AlfaM, n, beams);
    ASSERT_EQ(n, c.rays) << c.nray;
    EXPECT_EQ(SquareRayCount(c.nray), c.rays);
    ASSERT_EQ(beams.Rays.Nx(), 2);
    const auto points = RingPoints(c.rays, d);
    ASSERT_EQ(static_cast<int>(points.size()), c.rays);
    for (int b = 0; b < 2; ++b) {
      const Mem<TCurrentRay>& rays = beams.Rays[b].Rays;
      ASSERT_EQ(rays.Nx(), c.rays);
      for (int i = 0; i < c.rays; ++i) {
        const TCurrentRay e =
            MakeStartRay(*s, s->Info.AlfaM[b], 0.0, points[i].first, points[i].second);
        for (int k = 0; k < 3; ++k) {
          EXPECT_NEAR(rays[i].Pos[k], e.Pos[k], kSameArithmetic) << c.nray << " ray " << i;
          EXPECT_NEAR(rays[i].Dir[k], e.Dir[k], kSameArithmetic) << c.nray << " ray " << i;
        }
      }
    }
    // The outermost ring lies at (D/2)(1 - 0.5/R).
    if (c.rings == 1) continue;
    const double rim = std::hypot(points.back().first, points.back().second);
    EXPECT_NEAR(rim, d / 2 * (1 - 0.5 / c.rings), kSameArithmetic);
  }
  EXPECT_EQ(SquareRayCount(0), 0);
}

class SpotDiagramOfExamples : public ExampleSystems {};

TEST_F(SpotDiagramOfExamples, RmsRadiiAgreeWithRaysTracedOneByOne) {
  for (const char* name : {"double_gauss", "cooke_triplet"}) {
    TOpticalSystem s;
    Open(s, name);
    PrepareSystem(s, 0.0, 1, 0);
    s.Info.MonochromeSystem = 0;
    TSpotParameters record;
    TSpotDiagramData data;
    ComputeSpotDiagram(s, record, CM_SCALE_AUTO, data);
    const int beams = s.Info.AlfaM.Count();
    const int waves = s.Info.Spectrum.Count();
    ASSERT_EQ(static_cast<int>(data.Beams.size()), beams) << name;
    ASSERT_EQ(data.RaysPerBeam, 1024);
    ASSERT_GE(waves, 3);
    // Each wavelength's indices on a copy; the chief ray at the main one.
    std::vector<TOpticalSystem> atWave;
    for (int j = 0; j < waves; ++j) {
      atWave.emplace_back(s);
      ComputeSurfaceIndices(atWave.back(), s.Info.Spectrum[j].wavelength, 0, 0);
    }
    TOpticalSystem main(s);
    ComputeSurfaceIndices(main, s.Info.LambdaW, 0, 0);
    const auto points = RingPoints(1024, main.Info.EntrancePupilDiameter);
    for (int b = 0; b < beams; ++b) {
      const double f = s.Info.AlfaM[b];
      TCurrentRay chief = MakeStartRay(main, f, 0, 0, 0);
      chief.Status = 1;
      ASSERT_EQ(TraceRay(main, chief, 1, nullptr, 0), 1);
      double sy = 0, sz = 0, syy = 0;
      int count = 0;
      std::vector<std::pair<double, double>> offsets;
      for (int j = 0; j < waves; ++j)
        for (const auto& p : points) {
          TCurrentRay ray = MakeStartRay(main, f, 0, p.first, p.second);
          if (TraceRay(atWave[j], ray, 1, nullptr, 0) != 1) continue;
          offsets.emplace_back(ray.Pos[1] - chief.Pos[1], ray.Pos[2] - chief.Pos[2]);
          sy += offsets.back().first, sz += offsets.back().second, ++count;
        }
      ASSERT_GT(count, 0);
      const double cy = sy / count, cz = sz / count;
      for (const auto& o : offsets)
        syy += (o.first - cy) * (o.first - cy) + (o.second - cz) * (o.second - cz);
      const TSpotBeam& beam = data.Beams[b];
      EXPECT_FALSE(beam.ChiefLost);
      EXPECT_EQ(static_cast<int>(beam.Points.size()), count) << name << " beam " << b;
      EXPECT_NEAR(SpotRmsRadius(beam), std::sqrt(syy / count), kManySteps) << name << " beam " << b;
    }
    // The display ranges are symmetric and hold every point.
    EXPECT_EQ(record.Mmin, -record.Mmax);
    for (const TSpotBeam& beam : data.Beams)
      for (const DPOINT3& p : beam.Points) {
        EXPECT_LE(std::fabs(p.y), record.Mmax);
        EXPECT_GE(p.x, data.Zlo);
        EXPECT_LE(p.x, data.Zhi);
      }
    EXPECT_NEAR(data.Zhi - data.Zlo, data.Side, kSameArithmetic);
    EXPECT_NEAR(data.Yhi - data.Ylo, data.Side, kSameArithmetic);
  }
}

TEST(SpotDiagram, APerfectSystemFocusesToAPoint) {
  auto s = MakeSystem({{0, 0, "", 40}, {100, -200, "refl", 30, 1.0}, {0, 0, "", 50}});
  s->Info.AlfaM.Allocate(1, 1);
  s->Info.AlfaM[0] = 0.0;
  TSpotParameters record;
  record.Nray = 400;
  TSpotDiagramData data;
  ComputeSpotDiagram(*s, record, CM_SCALE_AUTO, data);
  ASSERT_EQ(data.Beams.size(), 1u);
  ASSERT_EQ(data.Beams[0].Points.size(), 400u);
  for (const DPOINT3& p : data.Beams[0].Points) {
    EXPECT_NEAR(p.x, 0.0, kSameArithmetic);
    EXPECT_NEAR(p.y, 0.0, kSameArithmetic);
    EXPECT_EQ(p.z, 0.83);  // one wavelength
  }
  EXPECT_LT(SpotRmsRadius(data.Beams[0]), kSameArithmetic);
}

TEST(SpotDiagram, ALostChiefRayLeavesItsBeamWithoutASpot) {
  // At 60 degrees the chief ray through the stop's centre passes 17 mm off
  // the axis at a sphere of radius 10: it misses the surface.
  auto s = MakeSystem({{0, 0, "", 50}, {10, 0, "", 3}, {20, 10, "1.5", 8}, {25, -30, "", 20},
                       {60, 0, "", 60}});
  s->Info.AlfaM.Allocate(2, 1);
  s->Info.AlfaM[0] = 0.0;
  s->Info.AlfaM[1] = 60.0;
  TSpotParameters record;
  record.Nray = 100;
  TSpotDiagramData data;
  ComputeSpotDiagram(*s, record, CM_SCALE_AUTO, data);
  ASSERT_EQ(data.Beams.size(), 2u);
  EXPECT_FALSE(data.Beams[0].ChiefLost);
  EXPECT_FALSE(data.Beams[0].Points.empty());
  EXPECT_TRUE(data.Beams[1].ChiefLost);
  EXPECT_TRUE(data.Beams[1].Points.empty());
}

TEST(SpotDiagram, ColourValuesOfTheWavelengths) {
  struct Case {
    int j, w;
    double value;
  } cases[] = {{0, 1, 0.83}, {0, 3, 1.0 / 3}, {1, 3, 2.0 / 3}, {2, 3, 1.0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(SpotColorValue(c.j, c.w), c.value);
}

}  // namespace

namespace {

class ThreadCounts : public ExampleSystems {};

TEST_F(ThreadCounts, SpotsAndCurvesAreTheSameForAnyNumberOfThreads) {
  TOpticalSystem s;
  Open(s, "double_gauss");
  s.Info.MonochromeSystem = 0;
  TThreadPool one(1), four(4), seven(7), fifteen(15);
  TSpotDiagramData reference;
  TSpotParameters r0;
  ComputeSpotDiagram(s, r0, CM_SCALE_AUTO, reference, &one);
  TAberrationRanges g0;
  TAberrationCurves c0;
  const TAberrationRequest request{-1, 1, CM_VIEW_WAVE, CM_SCALE_AUTO, 100};
  ComputeAberrationCurves(s, request, g0, c0, &one);
  for (TThreadPool* pool : {&four, &seven, &fifteen}) {
    TSpotDiagramData data;
    TSpotParameters r;
    ComputeSpotDiagram(s, r, CM_SCALE_AUTO, data, pool);
    ASSERT_EQ(data.Beams.size(), reference.Beams.size());
    for (size_t b = 0; b < data.Beams.size(); ++b) {
      ASSERT_EQ(data.Beams[b].Points.size(), reference.Beams[b].Points.size());
      for (size_t i = 0; i < data.Beams[b].Points.size(); ++i) {
        EXPECT_EQ(data.Beams[b].Points[i].x, reference.Beams[b].Points[i].x);
        EXPECT_EQ(data.Beams[b].Points[i].y, reference.Beams[b].Points[i].y);
      }
    }
    EXPECT_EQ(r.Mmax, r0.Mmax);
    TAberrationRanges g;
    TAberrationCurves c;
    ComputeAberrationCurves(s, request, g, c, pool);
    ASSERT_EQ(c.Slots * c.Samples, c0.Slots * c0.Samples);
    for (int i = 0; i < c.Slots * c.Samples; ++i) {
      EXPECT_EQ(c.Meridional.Values[i], c0.Meridional.Values[i]);
      EXPECT_EQ(c.Sagittal.Values[i], c0.Sagittal.Values[i]);
    }
  }
}

}  // namespace
