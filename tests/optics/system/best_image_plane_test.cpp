// The plane of best focus found with batched fans must sit exactly where
// fans traced ray by ray put it, and the spread derivative must keep the
// values of one written with the library's fmin and fmax.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "example_systems.h"
#include "optics/system/best_image_plane.h"
#include "optics/system/pupils.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/surface_placement.h"
#include "optics/system/system_preparation.h"

namespace {

// The mean focus shift of the beams, every fan ray traced alone.
double MeanShiftRayByRay(TOpticalSystem& system) {
  TOpticalSystemInformation& info = system.Info;
  const int rays = std::max(2 * (info.Nray / 2) + 1, 51);
  const double diameter = info.EntrancePupilDiameter;
  const double step = diameter / (rays - 1);
  const int beams = info.AlfaM.Count();
  double sum = 0.0;
  for (int k = 0; k < beams; ++k) {
    const double fy = info.AlfaM[k];
    ComputePupils(system, fy, 0.0);
    Mem<double> hM, sM, hS, sS;
    hM.Allocate(rays, 1), sM.Allocate(rays, 1), hS.Allocate(rays, 1), sS.Allocate(rays, 1);
    int nM = 0, nS = 0;
    for (int j = 0; j < rays; ++j) {
      const double p = diameter / 2.0 - j * step;
      TCurrentRay m = MakeStartRay(system, fy, 0.0, p, 0.0);
      TCurrentRay s = MakeStartRay(system, fy, 0.0, 0.0, p);
      m.Status = s.Status = info.DrawAllRays;
      if (TraceRay(system, m, 1, nullptr, 0) == 1) {
        hM[nM] = m.Pos[1];
        sM[nM++] = (m.Dir[0] < 0.0 ? -1.0 : 1.0) * m.Dir[1] / m.Dir[0];
      }
      if (TraceRay(system, s, 1, nullptr, 0) == 1) {
        hS[nS] = s.Pos[2];
        sS[nS++] = (s.Dir[0] < 0.0 ? -1.0 : 1.0) * s.Dir[2] / s.Dir[0];
      }
    }
    auto usable = [](double z) { return std::fabs(z) > 10000.0 ? 0.0 : z; };
    const double zM = usable(FindBestFocusShift(hM, sM, nM));
    const double zS = usable(FindBestFocusShift(hS, sS, nS));
    sum += zM != 0.0 && zS != 0.0 ? (zM + zS) / 2.0 : zM + zS;
  }
  return sum / beams;
}

class BestImagePlaneOfExamples : public ExampleSystems {};

TEST_F(BestImagePlaneOfExamples, SitsWhereFansTracedRayByRayPutIt) {
  for (const char* name : {"singlet", "achromatic_doublet", "cooke_triplet", "double_gauss",
                           "newtonian_telescope", "cylindrical_lens"}) {
    TOpticalSystem system;
    Open(system, name);
    ASSERT_EQ(PrepareSystem(system, 0.0, 1, 0), 1) << name;
    TOpticalSystem expected = system;
    const int last = expected.Count() - 1;
    TGeneralParameters& image = expected.Surface(last)->General;
    const double savedIndex = image.NAfter;
    image.NAfter = image.NBefore;
    const double shift = MeanShiftRayByRay(expected);
    ComputePupils(expected, 0.0, 0.0);
    TCurrentRay axial = MakeStartRay(expected, 0.0, 0.0, 0.0, 0.0);
    axial.Status = 1;
    ASSERT_EQ(TraceRay(expected, axial, -1, nullptr, 0), 1) << name;
    SetSurfacePosition(expected, last, 0, axial.Pos[0] - shift * axial.Dir[0],
                       axial.Pos[1] - shift * axial.Dir[1], axial.Pos[2] - shift * axial.Dir[2],
                       1);
    image.NAfter = savedIndex;

    FindBestImagePlane(system, nullptr, nullptr);
    const DPOINT3 got = system.Surface(last)->GetOrigin();
    const DPOINT3 want = expected.Surface(last)->GetOrigin();
    EXPECT_EQ(got.x, want.x) << name;
    EXPECT_EQ(got.y, want.y) << name;
    EXPECT_EQ(got.z, want.z) << name;
    EXPECT_EQ(system.Info.EntrancePupilDiameter, expected.Info.EntrancePupilDiameter) << name;
    EXPECT_EQ(system.Surface(last)->General.NAfter, savedIndex) << name;
  }
}

double SpreadDerivativeWithLibrary(double z, const std::vector<double>& h,
                                   const std::vector<double>& s) {
  const double eps = std::fmax(std::fabs(1e-6 * z), 1e-5);
  double min1 = 1e18, max1 = -1e18, min2 = 1e18, max2 = -1e18;
  for (std::size_t i = 0; i < h.size(); ++i) {
    const double y1 = h[i] - (z - eps) * s[i];
    const double y2 = h[i] - (z + eps) * s[i];
    min1 = std::fmin(min1, y1), max1 = std::fmax(max1, y1);
    min2 = std::fmin(min2, y2), max2 = std::fmax(max2, y2);
  }
  return ((max2 - min2) - (max1 - min1)) / (2.0 * eps);
}

TEST(SpotSpreadDerivative, KeepsTheValuesOfFminAndFmax) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<double> heights, slopes;
  };
  const Case cases[] = {
      {"converging fan", {0.3, 0.1, -0.1, -0.3, 0.05}, {0.03, 0.01, -0.01, -0.03, 0.004}},
      {"one ray", {1.25}, {-0.5}},
      {"equal heights", {2.0, 2.0, 2.0}, {0.0, 0.0, 0.0}},
      {"signed zeros", {0.0, -0.0, 0.0}, {-0.0, 0.0, 0.0}},
      {"a NaN height among rays", {0.5, nan, -0.25, 0.125}, {0.1, 0.2, -0.05, 0.0}},
      {"a NaN slope first", {0.5, -0.5, 0.2}, {nan, 0.1, -0.3}},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.heights.size());
    Mem<double> h, s;
    h.Allocate(n, 1), s.Allocate(n, 1);
    for (int i = 0; i < n; ++i) h[i] = c.heights[i], s[i] = c.slopes[i];
    for (const double z : {-1000.0, -3.5, 0.0, 1e-7, 2.0, 1000.0}) {
      const double want = SpreadDerivativeWithLibrary(z, c.heights, c.slopes);
      const double got = SpotSpreadDerivative(z, h, s, n);
      if (std::isnan(want))
        EXPECT_TRUE(std::isnan(got)) << c.what << " z " << z;
      else
        EXPECT_EQ(got, want) << c.what << " z " << z;
    }
  }
}

}  // namespace
