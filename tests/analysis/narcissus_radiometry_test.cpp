#include "analysis/narcissus_radiometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "tests/analysis/planck_reference.h"

namespace {

std::vector<double> Samples(int n, double a, double b, const std::function<double(double)>& f) {
  std::vector<double> y(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) y[static_cast<size_t>(i)] = f(a + i * (b - a) / (n - 1));
  return y;
}

TEST(SimpsonIntegral, MatchesClosedForms) {
  struct Case {
    const char* name;
    int n;
    double a, b;
    std::function<double(double)> f;
    double exact, tolerance;
  } cases[] = {
      {"cubic, 3 samples", 3, 0.0, 1.0, [](double x) { return x * x * x; }, 0.25, 1e-15},
      {"cubic, 21 samples", 21, -1.0, 2.0, [](double x) { return x * x * x - x; }, 2.25, 1e-13},
      {"parabola", 5, 1.0, 3.0, [](double x) { return 3 * x * x; }, 26.0, 1e-13},
      {"sine", 21, 0.0, std::numbers::pi, [](double x) { return std::sin(x); }, 2.0, 1e-5},
      {"exponential", 101, 0.0, 1.0, [](double x) { return std::exp(x); }, std::exp(1.0) - 1, 1e-10},
  };
  for (const Case& c : cases) {
    const std::vector<double> y = Samples(c.n, c.a, c.b, c.f);
    EXPECT_NEAR(SimpsonIntegral(c.n, y.data(), c.a, c.b), c.exact, c.tolerance) << c.name;
  }
  // Three samples: (b - a)(y0 + 4 y1 + y2) / 6.
  const double y3[] = {1.0, 5.0, 2.0};
  EXPECT_DOUBLE_EQ(SimpsonIntegral(3, y3, 2.0, 5.0), 3.0 * 23.0 / 6.0);
  EXPECT_EQ(SimpsonIntegral(1, y3, 0.0, 1.0), 0.0);
  EXPECT_EQ(SimpsonIntegral(0, y3, 0.0, 1.0), 0.0);
}

TEST(PlanckRadiance, BandIntegralsMatchAFineNumericIntegration) {
  auto radiance = [](double l, double t) { return RadianceOf(l, t); };
  // The cooled detector's radiance, 1e-9 of the housing's, falls so steeply
  // over the band that 21 samples leave 1e-6 of it.
  struct Case {
    double from, to, celsius, tolerance;
  } cases[] = {{8, 14, 20, 1e-6}, {3, 5, 20, 1e-6}, {8, 14, -195.86, 2e-6}, {8, 12, 35, 1e-6},
               {3, 5, 100, 1e-6}};
  for (const Case& c : cases) {
    const double t = c.celsius + 273.2;
    const double l = FineIntegral(c.from, c.to, [&](double x) { return radiance(x, t); });
    EXPECT_NEAR(BandRadiance(c.from, c.to, t) / l, 1.0, c.tolerance) << c.from << " " << c.celsius;
    // The temperature slope against a central difference of the radiance.
    const double dt = 1e-3;
    const double slope = FineIntegral(c.from, c.to, [&](double x) {
      return (radiance(x, t + dt) - radiance(x, t - dt)) / (2 * dt);
    });
    EXPECT_NEAR(BandRadianceSlope(c.from, c.to, t) / slope, 1.0, c.tolerance) << c.from << " " << c.celsius;
  }
}

TEST(PlanckRadiance, AWarmHousingAndACooledDetectorGiveAPositiveFactor) {
  // K = (L(20 °C) - L(-195.86 °C)) 0.01 / (dL/dT at 20 °C) over 8..14 µm.
  const double k = NarcissusFactor(8, 14, 20, -195.86, 20, 0.01);
  const double t = 293.2, cold = 77.34;
  const double expected =
      (BandRadiance(8, 14, t) - BandRadiance(8, 14, cold)) * 0.01 / BandRadianceSlope(8, 14, t);
  EXPECT_DOUBLE_EQ(k, expected);
  EXPECT_GT(k, 0.0);
  // Near room temperature the band's radiance changes by about 1.6 % per
  // kelvin, so a 1 % share of the housing's radiance reads as about 0.6 K.
  EXPECT_NEAR(k, 0.6, 0.15);
  EXPECT_NEAR(k / ReferenceNarcissusFactor(8, 14, 20, -195.86, 20, 0.01), 1.0, 1e-6);
}

}  // namespace
