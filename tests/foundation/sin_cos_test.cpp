// The batched sine and cosine against the long double library functions and
// against the double ones that the callers used before.
#include "foundation/sin_cos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// |got - exact| in units of the last place of the exact value rounded.
double Ulps(double got, long double exact) {
  const double rounded = static_cast<double>(exact);
  const double ulp = std::nextafter(std::fabs(rounded), INFINITY) - std::fabs(rounded);
  return static_cast<double>(std::fabs(static_cast<long double>(got) - exact)) / ulp;
}

TEST(SinCos, WithinOneUlpAndTheSameFloatsAsTheLibrary) {
  // Ranges as phases of pupil functions come: a few radians to thousands of
  // waves; the last one beyond the reduced range.
  for (const double range : {1.0, 100.0, 1.0e4, 1.0e6, 1.0e9}) {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> uniform(-range, range);
    std::vector<double> x(200000), s(x.size()), c(x.size());
    for (double& v : x) v = uniform(random);
    // Near multiples of pi/2, where the reduction cancels most digits.
    for (int k = 0; k < 1000; ++k) x[static_cast<std::size_t>(k)] = k * 1.57079632679489661923;
    SinCos(x.data(), s.data(), c.data(), x.size());
    double worst = 0.0;
    int floatsDiffer = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      const long double xl = x[i];
      worst = std::max({worst, Ulps(s[i], std::sin(xl)), Ulps(c[i], std::cos(xl))});
      // What a pupil node stores: amplitude times the phasor, as a float.
      const double a = 0.5 + 0.5 * static_cast<double>(i % 11) / 11.0;
      floatsDiffer += static_cast<float>(a * s[i]) != static_cast<float>(a * std::sin(x[i]));
      floatsDiffer += static_cast<float>(a * c[i]) != static_cast<float>(a * std::cos(x[i]));
    }
    EXPECT_LT(worst, 1.0) << range;
    EXPECT_EQ(floatsDiffer, 0) << range;
  }
}

TEST(SinCos, SpecialArguments) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double x[] = {0.0, 1e-300, 2e6, -3e15, inf, -inf, nan};
  double s[7], c[7];
  SinCos(x, s, c, 7);
  EXPECT_EQ(s[0], 0.0);
  EXPECT_EQ(c[0], 1.0);
  EXPECT_EQ(s[1], 1e-300);
  EXPECT_EQ(c[1], 1.0);
  for (int i = 2; i < 4; ++i) {
    EXPECT_EQ(s[i], std::sin(x[i])) << x[i];
    EXPECT_EQ(c[i], std::cos(x[i])) << x[i];
  }
  for (int i = 4; i < 7; ++i) EXPECT_TRUE(std::isnan(s[i]) && std::isnan(c[i])) << x[i];
}

}  // namespace
