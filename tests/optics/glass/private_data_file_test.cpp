#include "optics/glass/private_data_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/optics/glass/test_files.h"

namespace {

TEST(PrivateDataFile, ReadsEverySection) {
  const TPrivateDataFile file(Fixture("good.tgc").c_str());
  ASSERT_TRUE(file.IsValid()) << file.ErrorText;
  EXPECT_EQ(file.EntryCount, 9);
  EXPECT_EQ(file.ListedCount, 9);
  EXPECT_STREQ(file.Index[0].Name, "WATER");

  const auto water = file.GetRecord("water");
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->Mode, kInterpolationHerzberger);
  ASSERT_EQ(water->N, 4);
  EXPECT_EQ(water->Lambda[3], 0.7);
  EXPECT_EQ(water->Index[2], 1.333);
  EXPECT_EQ(water->Density, 1.0);

  const auto spline = file.GetRecord("SPLINE");
  ASSERT_NE(spline, nullptr);
  EXPECT_EQ(spline->Mode, kInterpolationSpline);
  EXPECT_EQ(spline->N, 5);
  ASSERT_EQ(spline->ThicknessCount, 2);
  ASSERT_EQ(spline->TransmittanceCount, 3);
  EXPECT_EQ(spline->Thickness[1], 25.0);
  EXPECT_EQ(spline->Transmittance[1][0], 0.97);
  EXPECT_EQ(spline->Transmittance[0][2], 0.998);
  ASSERT_EQ(spline->AlfaCount, 3);
  EXPECT_EQ(spline->AlfaT[0], -20.0);
  EXPECT_EQ(spline->Alfa[2], 72.0);
  ASSERT_EQ(spline->BetaTCount, 2);
  ASSERT_EQ(spline->BetaLambdaCount, 2);
  EXPECT_EQ(spline->Beta[1][0], 3.0);

  // A name longer than an index entry holds is kept in part and found by its whole.
  EXPECT_STREQ(file.Index[6].Name, "A-VERY-LONG-G");
  const auto long_name = file.GetRecord("a-very-long-glass-name");
  ASSERT_NE(long_name, nullptr);
  EXPECT_EQ(long_name->Index[0], 1.7);

  // A section without its "wl" line is skipped; what follows it still counts.
  const auto incomplete = file.GetRecord("INCOMPLETE");
  ASSERT_NE(incomplete, nullptr);
  EXPECT_EQ(incomplete->N, 0);
  EXPECT_EQ(incomplete->Density, 3.1);
  ASSERT_NE(file.GetRecord("QUOTED"), nullptr);
  EXPECT_EQ(file.GetRecord("QUOTED")->Density, 2.2);
}

struct BadCatalog {
  const char* fixture;
  const char* error;  // the whole error text after the fixture's path
};

TEST(PrivateDataFile, FaultsMakeTheCatalogUnusable) {
  const BadCatalog cases[] = {
      {"duplicate.tgc", " 'N-BK7' - Glass is duplicated..."},
      {"cyrillic_duplicate.tgc", " 'H' - Glass is duplicated..."},
      {"missing_end.tgc", " line:9 '' - Lack of the 'end' keyword..."},
      {"merged_blocks.tgc", " line:5 'B' - Lack of the 'end' keyword..."},
      {"sixth_value.tgc", " line:5 '1.50' - Wrong value..."},
      {"exponent.tgc", " line:4 'e' - Wrong value..."},
      {"bad_option.tgc", " line:2 'lin' - Incorrect keyword..."},
      {"bad_start.tgc", " line:1 'P' - Wrong value..."},
  };
  for (const BadCatalog& c : cases) {
    const std::string path = Fixture(c.fixture);
    const TPrivateDataFile file(path.c_str());
    EXPECT_FALSE(file.IsValid()) << c.fixture;
    EXPECT_EQ(file.EntryCount, 0) << c.fixture;
    EXPECT_EQ(file.ErrorText, path + c.error);
    EXPECT_EQ(file.FindGlass("A"), -1) << c.fixture;
    EXPECT_EQ(file.GetRecord("A"), nullptr) << c.fixture;
  }
}

TEST(PrivateDataFile, LimitsOfTheRecordAreErrorsNotOverruns) {
  std::string wl = "wl", values;
  for (int i = 0; i < 101; ++i) {
    wl += " 0." + std::to_string(100 + i);
    values += " 1.5";
  }
  const ScratchDirectory scratch;
  const auto path = scratch / "long.tgc";
  WriteBytes(path, "\"A\"\nindices\n" + wl + "\n" + values + "\nend\n");
  const TPrivateDataFile file(path.c_str());
  EXPECT_FALSE(file.IsValid());
  EXPECT_NE(file.ErrorText.find("Wrong value..."), std::string::npos) << file.ErrorText;
}

TEST(PrivateDataFile, MissingOrEmptyFileIsUnusableWithoutText) {
  const ScratchDirectory scratch;
  const TPrivateDataFile missing((scratch / "none.tgc").c_str());
  EXPECT_FALSE(missing.IsValid());
  EXPECT_EQ(missing.ErrorText, "");
  WriteBytes(scratch / "empty.tgc", ";; nothing\n");
  const TPrivateDataFile empty((scratch / "empty.tgc").c_str());
  EXPECT_FALSE(empty.IsValid());
}

}  // namespace
