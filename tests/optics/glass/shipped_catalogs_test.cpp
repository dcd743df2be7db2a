// The catalogs the program is delivered with: every glass of the tables they
// are built from must be in the built catalog and reproduce its maker's
// figures through the glass model, taken to 20 °C where the maker gives them
// at another temperature.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "optics/glass/base_glass_info.h"
#include "optics/glass/glass_catalog.h"
#include "tests/support/tolerances.h"
#include "tools/catalog_builder/glass_table.h"
#include "tools/catalog_builder/maker_table.h"
#include "tools/catalog_builder/reference_temperature.h"

namespace {

constexpr double kD = 0.5875618, kF = 0.4861327, kC = 0.6562725;
constexpr double kNdTolerance = 2e-5;
constexpr double kVdTolerance = 0.05;
// The shipped formula against the maker's, over the whole range.
constexpr double kFormulaTolerance = 2e-6;
constexpr int kWavelengths = 20;
// Indices of crystals are quoted to three or four decimals from measurements
// that their formulas fit; a typing error moves them much further.
constexpr double kReferenceTolerance = 1e-3;

const char* const kMakers[] = {"schott", "ohara", "cdgm", "hoya", "sumita", "hikari"};

std::string TablePath(const std::string& table) {
  return std::string(RUV_GLASS_TABLES) + "/" + table;
}

std::vector<TMakerGlass> MakerRows(const std::string& maker) {
  std::vector<TMakerGlass> rows;
  std::string error;
  EXPECT_TRUE(ReadMakerTable(TablePath(maker + ".tsv"), rows, error)) << error;
  return rows;
}

// Glasses at another temperature whose converted index no formula follows
// (their ultraviolet ends close to the pole of formula A): they keep the
// maker's figures.
constexpr int kMostKeptWithThermalData = 3;

// The maker's index written out from the table's coefficients, as the
// table's notes give the formulas.
double TableIndex(const TMakerGlass& g, double lambda) {
  const std::vector<double>& k = g.Coefficients;
  double n2 = 0.0;
  if (g.Formula == 2) {  // n² - 1 = K + Σ B λ²/(λ² - C)
    n2 = 1.0 + k[0];
    for (std::size_t i = 1; i + 1 < k.size(); i += 2)
      n2 += k[i] * lambda * lambda / (lambda * lambda - k[i + 1]);
  } else {  // n² = A + Σ B λ^e
    n2 = k[0];
    for (std::size_t i = 1; i + 1 < k.size(); i += 2) n2 += k[i] * std::pow(lambda, k[i + 1]);
  }
  return std::sqrt(n2);
}

TEST(ShippedCatalogs, EveryMakersGlassFollowsItsTable) {
  TGlassCatalog catalog(RUV_CGLASS_DIR, "misc");
  int glasses = 0, figures_off_formula = 0, kept_with_thermal_data = 0;
  for (const char* maker : kMakers) {
    catalog.SetCatalog(maker);
    ASSERT_TRUE(catalog.IsValid()) << catalog.ErrorText();
    const auto rows = MakerRows(maker);
    EXPECT_EQ(catalog.GetGlassCount(), static_cast<int>(rows.size())) << maker;
    for (const TMakerGlass& row : rows) {
      ++glasses;
      const std::string where = std::string(maker) + ":" + std::to_string(row.Line) + " " + row.Name;
      const auto glass = catalog.CreateGlassInfo(row.Name.c_str());
      ASSERT_NE(glass, nullptr) << where;
      EXPECT_EQ(glass->GetLambdaMin(), row.LambdaMin) << where;
      EXPECT_EQ(glass->GetLambdaMax(), row.LambdaMax) << where;
      auto largest_deviation = [&](auto index) {
        double largest = 0.0;
        for (int i = 0; i < kWavelengths; ++i) {
          const double lambda = i + 1 == kWavelengths ? row.LambdaMax
                                : row.LambdaMin + (row.LambdaMax - row.LambdaMin) * i / (kWavelengths - 1);
          largest = std::fmax(largest, std::fabs(glass->GetIndex(lambda) - index(lambda)));
        }
        return largest;
      };
      const auto at20 = [&row](double l) { return MakerIndexAtCatalogTemperature(row, l); };
      const auto as_given = [&row](double l) { return TableIndex(row, l); };
      bool converted = TakenToCatalogTemperature(row);
      if (converted && largest_deviation(at20) > kFormulaTolerance) {
        converted = false;
        ++kept_with_thermal_data;
      }
      const auto index = [&](double l) { return converted ? at20(l) : as_given(l); };
      EXPECT_LE(largest_deviation(index), kFormulaTolerance) << where;
      if (row.LambdaMin <= kF && kC <= row.LambdaMax) {
        const double lambda[] = {kD, kF, kC};
        double vd = 0.0, p = 0.0;
        glass->GetAbbeNumber(3, lambda, &vd, &p);
        const double table_nd = index(kD);
        const double table_vd = (table_nd - 1.0) / (index(kF) - index(kC));
        // The catalogue figure at the maker's temperature, taken to 20 °C.
        const double nd = row.Nd + (table_nd - as_given(kD));
        // Some makers' catalogue figures are not those of their own formula
        // (rounded, or from another melt): there the glass follows the formula.
        if (std::fabs(table_nd - nd) > kNdTolerance || std::fabs(table_vd - row.Vd) > kVdTolerance) {
          ++figures_off_formula;
          EXPECT_NEAR(glass->GetIndex(kD), table_nd, kFormulaTolerance) << where;
          EXPECT_NEAR(vd, table_vd, kVdTolerance / 100.0) << where;
        } else {
          EXPECT_NEAR(glass->GetIndex(kD), nd, kNdTolerance) << where;
          EXPECT_NEAR(vd, row.Vd, kVdTolerance) << where;
        }
      }
      EXPECT_FLOAT_EQ(static_cast<float>(glass->GetDensity()), static_cast<float>(row.Density))
          << where;
      EXPECT_EQ(glass->GetDnDT(20.0, kD) != 0.0, row.Thermal.has_value()) << where;
    }
  }
  EXPECT_EQ(glasses, 1609);
  EXPECT_LE(kept_with_thermal_data, kMostKeptWithThermalData);
  // 45 of Sumita's glasses, whose Abbe numbers are printed to one decimal.
  EXPECT_LE(figures_off_formula, 45);
}

// The change of the index relative to air from 20 to 40 °C at d, written out
// from the maker's formula A and the air of the glass model.
double MakersChangeTo40(const TMakerGlass& g) {
  const auto& a = *g.Thermal;
  const double n = TableIndex(g, kD);
  auto absolute = [&](double t) {
    const double dt = t - g.ReferenceT;
    return n * AirIndex(kD, g.ReferenceT, 760.0) +
           (n * n - 1.0) / (2.0 * n) *
               (a.D0 * dt + a.D1 * dt * dt + a.D2 * dt * dt * dt +
                (a.E0 * dt + a.E1 * dt * dt) / (kD * kD - a.LambdaTK * a.LambdaTK));
  };
  return absolute(40.0) / AirIndex(kD, 40.0, 760.0) - absolute(20.0) / AirIndex(kD, 20.0, 760.0);
}

TEST(ShippedCatalogs, MakersGlassesChangeWithTemperatureAsTheirMakersSay) {
  TGlassCatalog catalog(RUV_CGLASS_DIR, "schott");
  const auto bk7 = catalog.CreateGlassInfo("N-BK7");
  ASSERT_NE(bk7, nullptr);
  // Schott's figure for N-BK7, relative to air, 20 to 40 °C at d: 2.85e-6 per degree.
  EXPECT_NEAR(bk7->GetIndexInAir(kD, 40.0, 760.0) - bk7->GetIndexInAir(kD, 20.0, 760.0), 5.7e-5,
              0.5e-5);
  EXPECT_NEAR(bk7->GetIndexInAir(kD, 20.0, 760.0), bk7->GetIndex(kD), kSameArithmetic);

  // A crown of each maker against its own formula A; the linear model's fit
  // keeps well inside a tenth of the change.
  const struct {
    const char* maker;
    const char* glass;
  } crowns[] = {{"schott", "N-BK7"}, {"ohara", "S-BSL7"}, {"cdgm", "H-K9L"},
                {"hoya", "BSC7"},    {"sumita", "K-BK7"}, {"hikari", "J-BK7A"}};
  for (const auto& c : crowns) {
    for (const TMakerGlass& row : MakerRows(c.maker)) {
      if (row.Name != c.glass) continue;
      ASSERT_TRUE(row.Thermal) << c.glass;
      const auto glass = catalog.CreateGlassInfo(c.maker, c.glass);
      ASSERT_NE(glass, nullptr) << c.glass;
      const double change = glass->GetIndexInAir(kD, 40.0, 760.0) - glass->GetIndexInAir(kD, 20.0, 760.0);
      const double expected = MakersChangeTo40(row);
      EXPECT_NEAR(change, expected, std::fabs(expected) / 10.0) << c.glass;
    }
  }

  // Expansion from the tables' two ranges (1e-6 per degree there, 1e-7 here):
  // -30..70 °C gives the coefficient at 20 °C, 20..300 °C the one at 160 °C.
  EXPECT_NEAR(bk7->GetExpansionCoef(20.0), 71.0, 1e-4);
  EXPECT_NEAR(bk7->GetExpansionCoef(160.0), 83.0, 1e-4);
  EXPECT_NEAR(bk7->GetDensity(), 2.51, 1e-6);
}

TEST(ShippedCatalogs, MakersGlassWithoutThermalDataKeepsItsIndex) {
  TGlassCatalog catalog(RUV_CGLASS_DIR, "hikari");
  for (const TMakerGlass& row : MakerRows("hikari")) {
    if (row.Thermal) continue;
    const auto glass = catalog.CreateGlassInfo(row.Name.c_str());
    ASSERT_NE(glass, nullptr) << row.Name;
    EXPECT_EQ(glass->GetIndexInAir(kD, 40.0, 700.0), glass->GetIndex(kD)) << row.Name;
    return;
  }
  FAIL() << "every Hikari glass has thermal data";
}

TEST(ShippedCatalogs, MiscMatchesItsReferenceFigures) {
  std::vector<TGlassRow> rows;
  std::string error;
  ASSERT_TRUE(ReadGlassTable(TablePath("misc.txt"), rows, error)) << error;
  TGlassCatalog catalog(RUV_CGLASS_DIR, "misc");
  ASSERT_TRUE(catalog.IsValid()) << catalog.ErrorText();
  EXPECT_EQ(catalog.GetGlassCount(), static_cast<int>(rows.size()));
  for (const TGlassRow& row : rows) {
    const std::string where = "misc:" + std::to_string(row.Line) + " " + row.Name;
    EXPECT_TRUE((row.Nd && row.Vd) || !row.References.empty()) << where << ": nothing to check";
    TBaseGlassInfo glass(row.Record);
    if (row.Nd) {
      EXPECT_NEAR(glass.GetIndex(kD), *row.Nd, kNdTolerance) << where;
    }
    if (row.Vd) {
      const double lambda[] = {kD, kF, kC};
      double vd = 0.0, p = 0.0;
      glass.GetAbbeNumber(3, lambda, &vd, &p);
      EXPECT_NEAR(vd, *row.Vd, kVdTolerance) << where;
    }
    for (const TReferenceIndex& ref : row.References)
      EXPECT_NEAR(glass.GetIndex(ref.Lambda), ref.N, kReferenceTolerance)
          << where << " at " << ref.Lambda;
    for (const std::string& name : {row.Name, row.OtherName}) {
      if (name.empty()) continue;
      const auto built = catalog.CreateGlassInfo(name.c_str());
      ASSERT_NE(built, nullptr) << name;
      const double mid = (row.Record.LambdaMin + row.Record.LambdaMax) / 2.0;
      EXPECT_EQ(built->GetIndex(mid), glass.GetIndex(mid)) << name;
      EXPECT_EQ(built->GetDnDT(25.0, mid), glass.GetDnDT(25.0, mid)) << name;
    }
  }
}

TEST(ShippedCatalogs, MiscHoldsTheInfraredMaterials) {
  TGlassCatalog catalog(RUV_CGLASS_DIR, "misc");
  ASSERT_TRUE(catalog.IsValid()) << catalog.ErrorText();
  const struct {
    const char* glass;
    double lambda;  // µm, inside the material's range
  } materials[] = {{"SILICA", 0.25}, {"CAF2", 8.0},  {"SAPPHIRE", 4.0}, {"GERMANIUM", 10.6},
                   {"SILICON", 4.0}, {"ZNSE", 10.6}, {"ZNS", 10.6}};
  for (const auto& m : materials) {
    const auto glass = catalog.CreateGlassInfo(m.glass);
    ASSERT_NE(glass, nullptr) << m.glass;
    EXPECT_GT(glass->GetIndexInAir(m.lambda, 20.0, 760.0), 1.2) << m.glass;
    // Infrared lenses defocus with temperature: the shipped dn/dT must act.
    EXPECT_NE(glass->GetIndexInAir(m.lambda, 40.0, 760.0),
              glass->GetIndexInAir(m.lambda, 20.0, 760.0))
        << m.glass;
  }
  EXPECT_NEAR(catalog.CreateGlassInfo("GE")->GetIndex(10.6), 4.003, 1e-3);
}

TEST(ShippedCatalogs, PrivateCatalogLoadsWithBothInterpolations) {
  TGlassCatalog catalog(RUV_CGLASS_DIR, "private");
  ASSERT_TRUE(catalog.IsValid()) << catalog.ErrorText();
  const auto hrz = catalog.CreateGlassInfo("BK7-LINES");
  const auto spl = catalog.CreateGlassInfo("SILICA-SPL");
  ASSERT_NE(hrz, nullptr);
  ASSERT_NE(spl, nullptr);
  catalog.SetCatalog("schott");
  EXPECT_NEAR(hrz->GetIndex(0.55), catalog.CreateGlassInfo("N-BK7")->GetIndex(0.55),
              kInterpolatedIndex);
  catalog.SetCatalog("misc");
  EXPECT_NEAR(spl->GetIndex(0.8), catalog.CreateGlassInfo("SILICA")->GetIndex(0.8),
              kInterpolatedIndex);
  EXPECT_EQ(hrz->GetDensity(), 2.51);
}

}  // namespace
