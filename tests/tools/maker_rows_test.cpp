// The catalog builder's conversion of a maker's glass into a catalog row:
// formulas carried over or fitted, thermal model and expansion, checked
// against closed forms.

#include "tools/catalog_builder/maker_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "optics/glass/base_glass_info.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/tolerances.h"
#include "tools/catalog_builder/least_squares.h"
#include "tools/catalog_builder/thermal_fit.h"

namespace {

TMakerGlass Powers(std::vector<double> coefficients, double lo = 0.4, double hi = 1.0) {
  TMakerGlass g;
  g.Name = "TEST";
  g.Formula = TMakerGlass::DatabasePowers;
  g.LambdaMin = lo;
  g.LambdaMax = hi;
  g.Coefficients = std::move(coefficients);
  return g;
}

TEST(LeastSquares, RecoversAnExactFitAndRefusesDependentColumns) {
  // y = 3 - 2 x + 0.5 x² at five points, with columns of very different size.
  std::vector<double> a, b, x;
  for (double t : {-2.0, -1.0, 0.0, 1.0, 3.0}) {
    a.insert(a.end(), {1.0, 1e6 * t, 1e-6 * t * t});
    b.push_back(3.0 - 2.0 * t + 0.5 * t * t);
  }
  ASSERT_TRUE(SolveLeastSquares(a, 3, b, x));
  EXPECT_NEAR(x[0], 3.0, kSameArithmetic);
  EXPECT_NEAR(x[1], -2e-6, 1e-18);
  EXPECT_NEAR(x[2], 0.5e6, 1e-6);
  const std::vector<double> twice = {1.0, 2.0, 2.0, 4.0, 3.0, 6.0};
  EXPECT_FALSE(SolveLeastSquares(twice, 2, {1.0, 2.0, 3.0}, x));
}

TEST(MakerRows, FormulasTheRecordHasAreCarriedOverExactly) {
  // n² = 2.3 - 0.01 λ² + 0.012 λ⁻² + 1e-4 λ⁻⁴ + 1e-6 λ⁻¹⁰ in the power series' places.
  const TMakerConversion powers =
      ConvertMakerGlass(Powers({2.3, -0.01, 2, 0.012, -2, 1e-4, -4, 1e-6, -10}));
  ASSERT_TRUE(powers.Shipped);
  EXPECT_FALSE(powers.Fitted);
  const TBaseRecord& p = powers.Row.Record;
  EXPECT_EQ(p.FormulaType, TBaseGlassInfo::FormulaPowerSeries);
  const double expected[10] = {2.3, -0.01, 0.012, 1e-4, 0, 0, 1e-6, 0, 0, 0};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(p.C[k], expected[k]) << k;

  // A Sellmeier constant K becomes a term without a pole: n² = 1 + K + B λ²/(λ² - C).
  TMakerGlass sellmeier = Powers({0.2, 1.1, 0.01});
  sellmeier.Formula = TMakerGlass::DatabaseSellmeier;
  const TMakerConversion s = ConvertMakerGlass(sellmeier);
  ASSERT_TRUE(s.Shipped);
  EXPECT_EQ(s.Row.Record.FormulaType, TBaseGlassInfo::FormulaSellmeier);
  TBaseGlassInfo glass(s.Row.Record);
  EXPECT_NEAR(glass.GetIndex(0.5), std::sqrt(1.2 + 1.1 * 0.25 / (0.25 - 0.01)), kFewUlps);
}

TEST(MakerRows, OtherFormulasAreFittedOrLeftOut) {
  // A λ⁴ term, as some makers write: fitted to formula 0 over the range.
  const TMakerGlass quartic =
      Powers({2.6, -0.009, 2, -2e-5, 4, 0.0125, -2, 4e-4, -4, -1.5e-5, -6}, 0.365, 1.05);
  const TMakerConversion fitted = ConvertMakerGlass(quartic);
  ASSERT_TRUE(fitted.Shipped);
  EXPECT_TRUE(fitted.Fitted);
  EXPECT_EQ(fitted.Row.Record.FormulaType, TBaseGlassInfo::FormulaPolynomial);
  TBaseGlassInfo glass(fitted.Row.Record);
  double largest = 0.0;
  for (double l = 0.365; l <= 1.05; l += 0.0137) {
    const double n = std::sqrt(2.6 - 0.009 * l * l - 2e-5 * std::pow(l, 4) + 0.0125 / (l * l) +
                               4e-4 / std::pow(l, 4) - 1.5e-5 / std::pow(l, 6));
    largest = std::fmax(largest, std::fabs(glass.GetIndex(l) - n));
  }
  EXPECT_LE(largest, TMakerConversion::kLargestFitDeviation);
  EXPECT_LE(fitted.FitDeviation, TMakerConversion::kLargestFitDeviation);

  // n² = 3.2 - 3 λ, an odd power the record has not, has no index beyond
  // 1.07 µm: no formula follows it there, and the glass is not shipped.
  const TMakerConversion broken = ConvertMakerGlass(Powers({3.2, -3.0, 1}, 0.4, 1.2));
  EXPECT_FALSE(broken.Shipped);
  EXPECT_GT(broken.FitDeviation, TMakerConversion::kLargestFitDeviation);
}

TEST(ThermalFit, LinearModelMatchesClosedForms) {
  // A glass of constant index n: formula A gives Δn_abs = k (D0 ΔT + D1 ΔT²)
  // with k = (n² - 1)/(2n), which the model holds exactly as
  // (t - 20)(a + c (t - 20)) 1e-7 when the reference is 20 °C; a reference of
  // 25 °C moves only the constant: a gains 2 k D1 (20 - 25).
  const double n = 1.6, k = (n * n - 1.0) / (2.0 * n), d0 = 2e-6, d1 = 1e-8;
  const struct {
    double reference_t;
    double a, c;  // 1e-7 per degree
  } cases[] = {{20.0, k * d0 * 1e7, k * d1 * 1e7}, {25.0, k * (d0 - 10.0 * d1) * 1e7, k * d1 * 1e7}};
  for (const auto& c : cases) {
    TMakerGlass g = Powers({n * n, 0.0, 2});
    g.ReferenceT = c.reference_t;
    g.Thermal = TThermalFormulaA{d0, d1, 0.0, 0.0, 0.0, 0.2};
    TBaseRecord r;
    const double deviation = FitThermalModel(g, r);
    EXPECT_NEAR(r.DnDTA, c.a, 1e-5) << c.reference_t;
    EXPECT_NEAR(r.DnDTB, 0.0, 1e-5) << c.reference_t;
    EXPECT_NEAR(r.DnDTC, c.c, 1e-7) << c.reference_t;
    EXPECT_LT(deviation, 1e-11) << c.reference_t;
  }
  // A model beyond single precision is no model: the glass is not shipped.
  TMakerGlass huge = Powers({2.25, 0.0, 2});
  huge.Thermal = TThermalFormulaA{1e40, 0.0, 0.0, 0.0, 0.0, 0.2};
  TBaseRecord unstored;
  EXPECT_TRUE(std::isinf(FitThermalModel(huge, unstored)));
  EXPECT_EQ(unstored.DnDTA, 0.0F);
  EXPECT_FALSE(ConvertMakerGlass(huge).Shipped);

  TMakerGlass none = Powers({2.25, 0.0, 2});
  TBaseRecord r;
  EXPECT_EQ(FitThermalModel(none, r), 0.0);
  EXPECT_EQ(TBaseGlassInfo(r).GetDnDT(40.0, 0.5), 0.0);
}

TEST(ThermalFit, ExpansionFromTheMeansOverRanges) {
  const struct {
    std::vector<TExpansionRange> ranges;
    float at20, per_degree;  // 1e-7 per degree
  } cases[] = {{{{-30, 70, 7.1}, {20, 300, 8.3}}, 71.0F, 12.0F / 140.0F},
               {{{20, 300, 9.0}}, 90.0F, 0.0F},
               {{}, 0.0F, 0.0F}};
  for (const auto& c : cases) {
    TMakerGlass g = Powers({2.25, 0.0, 2});
    g.Expansion = c.ranges;
    TBaseRecord r;
    SetExpansion(g, r);
    EXPECT_NEAR(r.ExpansionA, c.at20, 1e-4);
    EXPECT_NEAR(r.ExpansionB, c.per_degree, 1e-6);
  }
}

TEST(MakerTable, ReadsRowsAndNamesTheLineOfAFault) {
  const ScratchDirectory scratch;
  const std::string header =
      "name\tstatus\tformula\tlambda_min_um\tlambda_max_um\tcoefficients\tnd\tvd\tdPgF\t"
      "density_g_cm3\texpansion_1e-6_per_K\tthermal_formula_A\treference_temperature_C\textinction_k\n";
  const std::string good =
      "N-BK7\tstandard\t2\t0.3\t2.5\t0 1.03961212 0.00600069867 0.231792344 0.0200179144 "
      "1.01046945 103.560653\t1.5168\t64.17\t-0.0009\t2.51\t-30..70:7.1,20..300:8.3\t"
      "1.86e-06 1.31e-08 -1.37e-11 4.34e-07 6.27e-10 0.17\t\t\n";
  std::ofstream(scratch / "good.tsv") << header << good;
  std::vector<TMakerGlass> rows;
  std::string error;
  ASSERT_TRUE(ReadMakerTable(scratch / "good.tsv", rows, error)) << error;
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0].Name, "N-BK7");
  EXPECT_EQ(rows[0].ReferenceT, 20.0) << "20 °C where the table gives none";
  EXPECT_EQ(rows[0].Expansion.size(), 2U);
  ASSERT_TRUE(rows[0].Thermal);
  EXPECT_EQ(rows[0].Thermal->LambdaTK, 0.17);
  EXPECT_NEAR(MakerIndex(rows[0], 0.5875618), 1.5168, 1e-5);

  std::string bad = good;
  bad.replace(bad.find("2.51"), 4, "2,51");
  std::ofstream(scratch / "bad.tsv") << header << good << bad;
  rows.clear();
  EXPECT_FALSE(ReadMakerTable(scratch / "bad.tsv", rows, error));
  EXPECT_NE(error.find("bad.tsv:3: 'N-BK7'"), std::string::npos) << error;
  // Numbers a record cannot hold, or that are none, are faults of the row.
  for (const auto& [from, to] : {std::pair{"2.51", "nan"}, std::pair{"2.51", "1e300"},
                                 std::pair{"\t2\t", "\t1e300\t"}, std::pair{"7.1", "inf"}}) {
    std::string wrong = good;
    wrong.replace(wrong.find(from), std::string(from).size(), to);
    std::ofstream(scratch / "wrong.tsv") << header << wrong;
    EXPECT_FALSE(ReadMakerTable(scratch / "wrong.tsv", rows, error)) << to;
    EXPECT_NE(error.find("wrong.tsv:2: 'N-BK7'"), std::string::npos) << error;
  }
  std::ofstream(scratch / "short.tsv") << "name\tformula\n";
  EXPECT_FALSE(ReadMakerTable(scratch / "short.tsv", rows, error));
  EXPECT_NE(error.find("no column 'lambda_min_um'"), std::string::npos) << error;
}

}  // namespace
