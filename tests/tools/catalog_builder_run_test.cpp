// The catalog builder as the build runs it: it lists the glasses it cannot
// ship and builds the rest, and a table it cannot build leaves the old
// catalog in place with a message.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "optics/glass/glass_catalog.h"
#include "tests/support/child_process.h"
#include "tests/support/file_contents.h"
#include "tests/support/scratch_directory.h"

namespace {

constexpr int kWaitMs = 60000;

const std::string kHeader =
    "name\tstatus\tformula\tlambda_min_um\tlambda_max_um\tcoefficients\tnd\tvd\tdPgF\t"
    "density_g_cm3\texpansion_1e-6_per_K\tthermal_formula_A\treference_temperature_C\textinction_k\n";

// A row of formula 3 over 0.4 to 1.2 µm, its indices at reference_t °C.
std::string Row(const std::string& name, const std::string& coefficients,
                const std::string& reference_t = "20") {
  return name + "\t\t3\t0.4\t1.2\t" + coefficients + "\t1.5\t60\t\t2.5\t\t\t" + reference_t +
         "\t\n";
}

struct TRun {
  int Exit = -2;
  std::string Output, Errors;
};

TRun Build(const ScratchDirectory& scratch, const std::string& table, const std::string& catalog) {
  ChildProcess builder({RUV_CATALOG_BUILDER, scratch / table, scratch / catalog}, {},
                       scratch.path().string());
  TRun run;
  if (const auto code = builder.Wait(kWaitMs)) run.Exit = *code;
  run.Output = builder.Output();
  run.Errors = builder.Errors();
  return run;
}

TEST(CatalogBuilder, ListsTheGlassesItCannotShipAndBuildsTheRest) {
  const ScratchDirectory scratch;
  // n² = 3.2 - 3 λ has no index beyond 1.07 µm, so no formula follows it.
  std::ofstream(scratch / "maker.tsv") << kHeader << Row("GOOD", "2.25 0.01 -2")
                                       << Row("BROKEN", "3.2 -3 1")
                                       << Row("WARM", "2.25 0.01 -2", "25");
  const TRun run = Build(scratch, "maker.tsv", "maker.dgc");
  ASSERT_EQ(run.Exit, 0) << run.Errors;
  EXPECT_NE(run.Output.find("maker.tsv:3: BROKEN not shipped"), std::string::npos) << run.Output;
  // Shipped, and listed: without thermal data its indices stay at 25 °C.
  EXPECT_NE(run.Output.find("maker.tsv:4: WARM keeps the maker's indices at 25 °C: it has no "
                            "thermal data"),
            std::string::npos)
      << run.Output;
  EXPECT_NE(run.Output.find("2 glasses shipped"), std::string::npos) << run.Output;
  TGlassCatalog catalog(scratch.path().c_str(), "maker");
  ASSERT_TRUE(catalog.IsValid()) << catalog.ErrorText();
  EXPECT_EQ(catalog.GetGlassCount(), 2);
  EXPECT_TRUE(catalog.HasGlass("WARM"));
  EXPECT_TRUE(catalog.HasGlass("GOOD"));
  EXPECT_FALSE(catalog.HasGlass("BROKEN"));
}

TEST(CatalogBuilder, ATableItCannotBuildLeavesTheOldCatalog) {
  const struct {
    const char* what;
    std::string table;
    const char* message;  // part of the builder's error
  } cases[] = {
      {"a name twice", kHeader + Row("N-LASF46A", "2.25 0.01 -2") + Row("n-lasf46a", "2.3 0.01 -2"),
       "'N-LASF46A' stands twice"},
      {"a damaged row", kHeader + Row("GOOD", "2.25 0.01 -2") + "BAD\t\t3\t0.4\n",
       "maker.tsv:3: fewer cells"},
      {"no header", Row("GOOD", "2.25 0.01 -2"), "the header has no column"},
  };
  for (const auto& c : cases) {
    const ScratchDirectory scratch;
    WriteBytes(scratch / "maker.dgc", "the old catalog");
    std::ofstream(scratch / "maker.tsv") << c.table;
    const TRun run = Build(scratch, "maker.tsv", "maker.dgc");
    EXPECT_EQ(run.Exit, 1) << c.what;
    EXPECT_NE(run.Errors.find(c.message), std::string::npos) << c.what << ": " << run.Errors;
    EXPECT_EQ(ReadBytes(scratch / "maker.dgc"), "the old catalog") << c.what;
    EXPECT_FALSE(std::filesystem::exists(scratch / "maker.dgc.tmp")) << c.what;
  }
}

}  // namespace
