// The prism page's optics against a vector refraction through two plane
// faces written here, and the closed form of minimum deviation.

#include "editor/prism_page_optics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editor/angle_units.h"
#include "tests/support/tolerances.h"

namespace {

struct Direction {
  double x, y;
};

// Snell's law in vector form: d and the unit normal along the propagation;
// false on total internal reflection.
bool Refract(Direction d, Direction normal, double eta, Direction* out) {
  const double cosi = d.x * normal.x + d.y * normal.y;
  const double sin2t = eta * eta * (1 - cosi * cosi);
  if (sin2t >= 1) return false;
  const double k = std::sqrt(1 - sin2t) - eta * cosi;
  *out = {eta * d.x + k * normal.x, eta * d.y + k * normal.y};
  return true;
}

// The chief ray arrives at angle incidence to the first face's normal (the
// x axis); the second face's normal is turned by -apex. Deviation: the turn
// from the arriving to the leaving direction, degrees.
bool VectorDeviation(double n, double apexDeg, double incidenceDeg, double* deviationDeg) {
  const Direction in{std::cos(incidenceDeg * kDegree), std::sin(incidenceDeg * kDegree)};
  Direction inside, out;
  if (!Refract(in, {1, 0}, 1 / n, &inside)) return false;
  const Direction n2{std::cos(-apexDeg * kDegree), std::sin(-apexDeg * kDegree)};
  if (!Refract(inside, n2, n, &out)) return false;
  *deviationDeg = (std::atan2(out.y, out.x) - std::atan2(in.y, in.x)) / kDegree;
  return true;
}

TPrismOptics Prism(double n, double top, bool minDeviation, double incidence = 0) {
  TPrismOptics p;
  p.n = n;
  p.top = top;
  p.minDeviation = minDeviation;
  p.incidence = incidence;
  p.deviation = p.ComputeDeviation();
  return p;
}

TEST(PrismOptics, MinimumDeviationOfTheSixtyDegreePrism) {
  const TPrismOptics p = Prism(1.5, 60, true);
  EXPECT_TRUE(p.computable);
  EXPECT_NEAR(p.incidence, -48.59, 0.005);
  EXPECT_NEAR(p.deviation, 37.18, 0.005);
  EXPECT_NEAR(p.r1 / kDegree, -30, kManySteps);
  EXPECT_NEAR(p.r2 / kDegree, 30, kManySteps);
  EXPECT_NEAR(p.i2 / kDegree, 48.59, 0.005);
  // Closed form: D = 2 asin(n sin(A/2)) - A.
  EXPECT_NEAR(p.deviation, 2 * std::asin(1.5 * std::sin(30 * kDegree)) / kDegree - 60, kManySteps);
}

TEST(PrismOptics, DeviationFollowsSnellsLawAtBothFaces) {
  const struct {
    double n, top, incidence;
    bool minDeviation;
  } cases[] = {
      {1.5, 60, -40, false}, {1.5, 60, -70, false}, {1.7, 30, -10, false},
      {1.5, 20, 5, false},   {1.62, 45, 0, true},   {2.0, 50, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << " top " << c.top << " i " << c.incidence);
    const TPrismOptics p = Prism(c.n, c.top, c.minDeviation, c.incidence);
    double expected = 0;
    ASSERT_TRUE(VectorDeviation(c.n, c.top, p.incidence, &expected));
    EXPECT_TRUE(p.computable);
    EXPECT_NEAR(p.deviation, expected, kManySteps);
  }
}

TEST(PrismOptics, RaysThatCannotLeaveAreMarked) {
  const struct {
    double n, top, incidence;
    bool minDeviation;
  } cases[] = {
      {1.5, 90, 0, true},     // n sin 45° > 1: no symmetric passage
      {1.5, 60, 30, false},   // total reflection at the second face
      {1.5, 100, -89, false},
  };
  for (const auto& c : cases) {
    const TPrismOptics p = Prism(c.n, c.top, c.minDeviation, c.incidence);
    double ignored;
    EXPECT_FALSE(VectorDeviation(c.n, c.top, c.incidence, &ignored) && !c.minDeviation);
    EXPECT_EQ(p.deviation, TPrismOptics::kNotComputed);
    EXPECT_FALSE(p.computable);
  }
  // A computable prism after it enables the buttons again.
  TPrismOptics p = Prism(1.5, 90, true);
  p.top = 60;
  EXPECT_NE(p.ComputeDeviation(), TPrismOptics::kNotComputed);
  EXPECT_TRUE(p.computable);
}

TEST(PrismOptics, BackwardSolveChangesOnlyTheApex) {
  TPrismOptics p = Prism(1.5, 60, false, -40);
  ASSERT_EQ(p.SolveTop(30), 1);
  EXPECT_EQ(p.incidence, -40);
  double check = 0;
  ASSERT_TRUE(VectorDeviation(1.5, p.top, -40, &check));
  EXPECT_LT(std::fabs(check - 30) * kDegree, 1e-6);
  EXPECT_NEAR(p.deviation, check, kManySteps);

  // With minimum deviation the incidence follows the apex.
  TPrismOptics m = Prism(1.5, 60, true);
  ASSERT_EQ(m.SolveTop(45), 1);
  EXPECT_NEAR(m.deviation, 2 * std::asin(1.5 * std::sin(m.top / 2 * kDegree)) / kDegree - m.top,
              kManySteps);
  EXPECT_NEAR(m.deviation, 45, 1e-6 / kDegree);
}

TEST(PrismOptics, UnreachableDeviationStopsWithThePrismAsItWas) {
  // No prism of index 1.5 turns a ray by 150°: the solve gives up, bounded,
  // and leaves the apex, incidence and deviation as they were.
  for (bool minDeviation : {false, true}) {
    TPrismOptics p = Prism(1.5, 60, minDeviation, -40);
    const double top = p.top, incidence = p.incidence, deviation = p.deviation;
    EXPECT_EQ(p.SolveTop(150), 0);
    EXPECT_EQ(p.top, top);
    EXPECT_EQ(p.incidence, incidence);
    EXPECT_EQ(p.deviation, deviation);
    EXPECT_TRUE(p.computable);
  }
}

TEST(PrismOptics, MinutesMultiplyTheAnglesBySixty) {
  TPrismOptics p = Prism(1.5, 60, true);
  const double degrees = p.deviation;
  p.SetUnitFactor(kAngleUnits[1].radiansPerUnit);
  EXPECT_DOUBLE_EQ(p.top, 3600);
  EXPECT_NEAR(p.incidence, -48.59 * 60, 0.3);
  EXPECT_NEAR(p.deviation, degrees * 60, kManySteps);
}

}  // namespace
