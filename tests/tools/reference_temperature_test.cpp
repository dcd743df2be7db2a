// The makers' indices given at 23 or 25 °C, taken to the catalogs' 20 °C:
// checked against the makers' own definition, computed independently here
// (the differential form of formula A integrated step by step, and the
// standard air of Edlén in pascals), on the makers' tables the build uses.

#include "tools/catalog_builder/reference_temperature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "optics/glass/base_glass_info.h"
#include "tests/support/tolerances.h"
#include "tools/catalog_builder/maker_rows.h"

namespace {

constexpr double kTolerance = 2e-6;
constexpr double kNormalPressurePa = 101325.0;

// Standard air (Edlén 1966) relative to vacuum at t °C and p Pa.
double StandardAir(double lambda, double t, double p = kNormalPressurePa) {
  const double s2 = 1.0 / (lambda * lambda);
  const double ns = 1.0 + 1e-8 * (8342.13 + 2406030.0 / (130.0 - s2) + 15997.0 / (38.9 - s2));
  return 1.0 + (ns - 1.0) * p * (1.0 + p * (0.601 - 0.00972 * t) * 1e-8) / (96095.43 * (1.0 + 0.003661 * t));
}

// The relative index at 20 °C from the maker's at its reference T0: to
// vacuum, dn_abs/dT = (n² - 1)/(2n)·(D0 + 2 D1 ΔT + 3 D2 ΔT² + (E0 + 2 E1 ΔT)/(λ² - λtk²))
// integrated from T0 to 20 °C with the index as it changes, back to air.
double IndexAt20(const TMakerGlass& g, double lambda) {
  const TThermalFormulaA& a = *g.Thermal;
  const auto slope = [&](double t, double n) {
    const double dt = t - g.ReferenceT;
    return (n * n - 1.0) / (2.0 * n) *
           (a.D0 + 2.0 * a.D1 * dt + 3.0 * a.D2 * dt * dt +
            (a.E0 + 2.0 * a.E1 * dt) / (lambda * lambda - a.LambdaTK * a.LambdaTK));
  };
  constexpr int kSteps = 64;
  const double h = (20.0 - g.ReferenceT) / kSteps;
  double n = MakerIndex(g, lambda) * StandardAir(lambda, g.ReferenceT);
  for (int i = 0; i < kSteps; ++i) {
    const double t = g.ReferenceT + i * h;
    const double k1 = slope(t, n), k2 = slope(t + h / 2, n + h / 2 * k1),
                 k3 = slope(t + h / 2, n + h / 2 * k2), k4 = slope(t + h, n + h * k3);
    n += h / 6.0 * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
  }
  return n / StandardAir(lambda, 20.0);
}

TMakerGlass Glass(const std::string& table, const std::string& name) {
  std::vector<TMakerGlass> glasses;
  std::string error;
  EXPECT_TRUE(ReadMakerTable(std::string(RUV_SOURCE_DIR) + "/tools/catalog_builder/tables/" + table,
                             glasses, error))
      << error;
  for (const TMakerGlass& g : glasses)
    if (g.Name == name) return g;
  ADD_FAILURE() << name << " is not in " << table;
  return {};
}

const double kBandWavelengths[] = {0.365, 0.4047, 0.48, 0.5876, 0.6563, 0.8, 1.014};

TEST(ReferenceTemperature, CataloguedIndicesAreTheMakersTakenTo20Degrees) {
  const struct {
    const char* table;
    const char* glass;
  } cases[] = {{"ohara.tsv", "S-BSL7"},   // 25 °C, crown
               {"ohara.tsv", "S-TIH6"},   // 25 °C, dense flint
               {"ohara.tsv", "S-FPL51"},  // 25 °C, index falling with temperature
               {"ohara.tsv", "BAH10"},    // 25 °C, formula A of D0 alone
               {"hikari.tsv", "J-BAF10"}};  // 23 °C
  for (const auto& c : cases) {
    const TMakerGlass g = Glass(c.table, c.glass);
    ASSERT_TRUE(g.Thermal) << c.glass;
    ASSERT_NE(g.ReferenceT, 20.0) << c.glass;
    const TMakerConversion row = ConvertMakerGlass(g);
    ASSERT_TRUE(row.Shipped) << c.glass;
    EXPECT_TRUE(row.Converted) << c.glass;
    EXPECT_FALSE(row.KeptAtMakersTemperature) << c.glass;
    TBaseGlassInfo catalogued(row.Row.Record);
    double largestChange = 0.0, smallest = 1.0, largest = -1.0;
    for (const double l : kBandWavelengths) {
      if (l < g.LambdaMin || l > g.LambdaMax) continue;
      const double expected = IndexAt20(g, l);
      EXPECT_NEAR(catalogued.GetIndex(l), expected, kTolerance) << c.glass << " at " << l;
      const double change = expected - MakerIndex(g, l);
      largestChange = std::max(largestChange, std::fabs(change));
      smallest = std::min(smallest, change);
      largest = std::max(largest, change);
    }
    // The conversion matters: several times the tolerance.
    EXPECT_GT(largestChange, 2.5 * kTolerance) << c.glass;
    // Beyond the band of formula A the change stays of the band's size:
    // the infrared is not bent by an extrapolated fit.
    for (const double l : {1.3, 1.6, 2.0}) {
      if (l > g.LambdaMax) continue;
      const double change = catalogued.GetIndex(l) - MakerIndex(g, l);
      EXPECT_GE(change, smallest - kTolerance) << c.glass << " at " << l;
      EXPECT_LE(change, largest + kTolerance) << c.glass << " at " << l;
    }
  }
}

TEST(ReferenceTemperature, GlassesThatCannotBeTakenThereKeepTheMakersFigures) {
  const struct {
    const char* table;
    const char* glass;
    bool thermal;
  } cases[] = {{"ohara.tsv", "APL1", false},    // no thermal data
               {"hikari.tsv", "E-BAF10", false},
               {"ohara.tsv", "TIH53", true},    // its ultraviolet end near the pole of formula A
               {"hikari.tsv", "BAF10", false}};  // at 20 °C already: nothing to convert
  for (const auto& c : cases) {
    const TMakerGlass g = Glass(c.table, c.glass);
    EXPECT_EQ(g.Thermal.has_value(), c.thermal) << c.glass;
    const TMakerConversion row = ConvertMakerGlass(g);
    ASSERT_TRUE(row.Shipped) << c.glass;
    EXPECT_FALSE(row.Converted) << c.glass;
    EXPECT_EQ(row.KeptAtMakersTemperature, g.ReferenceT != 20.0) << c.glass;
    EXPECT_EQ(row.ConversionDeviation > kTolerance, c.thermal) << c.glass;
    TBaseGlassInfo catalogued(row.Row.Record);
    for (const double l : kBandWavelengths)
      if (l >= g.LambdaMin && l <= g.LambdaMax)
        EXPECT_NEAR(catalogued.GetIndex(l), MakerIndex(g, l), kSameArithmetic)
            << c.glass << " at " << l;
  }
}

}  // namespace
