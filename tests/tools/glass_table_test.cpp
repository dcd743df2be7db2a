// Our own glass tables: a word the record cannot hold is a fault of its line.

#include "tools/catalog_builder/glass_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scratch_directory.h"

namespace {

TEST(GlassTable, ValuesTheRecordCannotHoldAreFaultsOfTheirLine) {
  const ScratchDirectory scratch;
  const std::string good = "SILICA sellmeier 0.21 3.71 0.696 0.00468 density=2.20";
  std::vector<TGlassRow> rows;
  std::string error;
  std::ofstream(scratch / "good.txt") << good << "\n";
  ASSERT_TRUE(ReadGlassTable(scratch / "good.txt", rows, error)) << error;
  EXPECT_FLOAT_EQ(rows.at(0).Record.Density, 2.2F);
  for (const char* word : {"density=1e300", "dndt=nan", "expansion=inf", "0.1e999", "pole=-inf"}) {
    std::ofstream(scratch / "bad.txt") << "# a comment\n" << good << " " << word << "\n";
    rows.clear();
    EXPECT_FALSE(ReadGlassTable(scratch / "bad.txt", rows, error)) << word;
    EXPECT_NE(error.find("bad.txt:2: '" + std::string(word) + "'"), std::string::npos) << error;
  }
}

}  // namespace
