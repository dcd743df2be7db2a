// The catalogs the program is delivered with: every glass of the tables they
// are built from must reproduce its maker's figures through the glass model,
// and must be found in the built catalog with the same data.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "optics/glass/base_glass_info.h"
#include "optics/glass/glass_catalog.h"
#include "tools/catalog_builder/glass_table.h"

namespace {

constexpr double kD = 0.5875618, kF = 0.4861327, kC = 0.6562725;
constexpr double kNdTolerance = 2e-5;
constexpr double kVdTolerance = 0.05;
// Indices of crystals are quoted to three or four decimals from measurements
// that their formulas fit; a typing error moves them much further.
constexpr double kReferenceTolerance = 1e-3;

const char* const kTables[] = {"schott", "ohara", "cdgm", "misc"};

std::vector<TGlassRow> Rows(const std::string& table) {
  std::vector<TGlassRow> rows;
  std::string error;
  EXPECT_TRUE(ReadGlassTable(std::string(RUV_GLASS_TABLES) + "/" + table + ".txt", rows, error))
      << error;
  return rows;
}

TEST(ShippedCatalogs, EveryGlassMatchesItsMakersFigures) {
  int glasses = 0, sellmeier = 0, power = 0;
  for (const char* table : kTables) {
    for (const TGlassRow& row : Rows(table)) {
      ++glasses;
      sellmeier += row.Record.FormulaType == TBaseGlassInfo::FormulaSellmeier;
      power += row.Record.FormulaType == TBaseGlassInfo::FormulaPowerSeries;
      const std::string where =
          std::string(table) + ":" + std::to_string(row.Line) + " " + row.Name;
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
    }
  }
  EXPECT_GE(glasses, 40);
  EXPECT_GT(sellmeier, 0);
  EXPECT_GT(power, 0);
}

TEST(ShippedCatalogs, BuiltCatalogsHoldEveryGlassOfTheirTable) {
  TGlassCatalog catalog(RUV_CGLASS_DIR, "misc");
  for (const char* table : kTables) {
    catalog.SetCatalog(table);
    ASSERT_TRUE(catalog.IsValid()) << catalog.ErrorText();
    const auto rows = Rows(table);
    EXPECT_EQ(catalog.GetGlassCount(), static_cast<int>(rows.size())) << table;
    for (const TGlassRow& row : rows) {
      TBaseGlassInfo expected(row.Record);
      for (const std::string& name : {row.Name, row.OtherName}) {
        if (name.empty()) continue;
        const auto glass = catalog.CreateGlassInfo(name.c_str());
        ASSERT_NE(glass, nullptr) << table << " " << name;
        const double mid = (row.Record.LambdaMin + row.Record.LambdaMax) / 2.0;
        EXPECT_EQ(glass->GetIndex(mid), expected.GetIndex(mid)) << name;
        EXPECT_EQ(glass->GetLambdaMin(), row.Record.LambdaMin) << name;
        EXPECT_EQ(glass->GetDensity(), expected.GetDensity()) << name;
        EXPECT_EQ(glass->GetDnDT(25.0, mid), expected.GetDnDT(25.0, mid)) << name;
      }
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
  EXPECT_NEAR(hrz->GetIndex(0.55), catalog.CreateGlassInfo("N-BK7")->GetIndex(0.55), 2e-5);
  catalog.SetCatalog("misc");
  EXPECT_NEAR(spl->GetIndex(0.8), catalog.CreateGlassInfo("SILICA")->GetIndex(0.8), 2e-5);
  EXPECT_EQ(hrz->GetDensity(), 2.51);
}

}  // namespace
