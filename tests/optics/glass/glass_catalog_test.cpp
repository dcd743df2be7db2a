#include "optics/glass/glass_catalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "optics/glass/program_glass_catalog.h"
#include "tests/optics/glass/glass_rows.h"
#include "tests/optics/glass/test_files.h"
#include "tests/support/tolerances.h"
#include "tools/catalog_builder/catalog_writer.h"

namespace {

void Write(const std::filesystem::path& path, const std::vector<TGlassRow>& rows) {
  std::string error;
  ASSERT_TRUE(WriteCatalog(rows, path.string(), error)) << error;
}

// A catalog folder with "misc", "maker" and the text catalog.
const std::filesystem::path& CatalogFolder(const ScratchDirectory& scratch) {
  const auto& folder = scratch.path();
  Write(folder / "misc.dgc", {Row("SILICA", 2.1, "SIO2"), Row("CAF2", 2.0), Row("GE", 16.0)});
  Write(folder / "maker.dgc", {Row("N-BK7", 2.25), Row("\x8A\x8C", 2.5, "KM2")});
  std::filesystem::copy_file(Fixture("good.tgc"), folder / "private.tgc");
  return folder;
}

double IndexOf(const TGlassCatalog& catalog, const char* glass) {
  const auto info = catalog.CreateGlassInfo(glass);
  return info ? info->GetIndex(0.5) : 0.0;
}

TEST(GlassCatalog, OpensBinaryAndTextCatalogsByName) {
  const ScratchDirectory scratch;
  const auto& folder = CatalogFolder(scratch);
  TGlassCatalog catalog(folder.c_str(), "misc");
  ASSERT_TRUE(catalog.IsValid()) << catalog.ErrorText();
  EXPECT_EQ(catalog.GetGlassCount(), 3);
  EXPECT_NEAR(IndexOf(catalog, "caf2"), std::sqrt(2.0), kFewUlps);
  EXPECT_TRUE(catalog.HasGlass("sio2"));
  EXPECT_FALSE(catalog.HasGlass("N-BK7"));
  EXPECT_EQ(catalog.CreateGlassInfo("N-BK7"), nullptr);

  catalog.SetCatalog("private");
  ASSERT_TRUE(catalog.IsValid()) << catalog.ErrorText();
  EXPECT_EQ(IndexOf(catalog, "water"), 1.335);
  EXPECT_EQ(catalog.GetGlassCount(), 9);

  catalog.SetCatalog("Private");  // only the exact name is the text catalog
  EXPECT_FALSE(catalog.IsValid());
  EXPECT_EQ(catalog.ErrorText(),
            "GCatalog: Catalog '" + (folder / "Private.dgc").string() + "' bad or not found...");
}

TEST(GlassCatalog, LooksUpInAnyCaseAndEitherAlphabet) {
  const ScratchDirectory scratch;
  TGlassCatalog catalog(CatalogFolder(scratch).c_str(), "maker");
  const double n = IndexOf(catalog, "KM");
  EXPECT_NEAR(n, std::sqrt(2.5), kFewUlps);
  EXPECT_EQ(IndexOf(catalog, "km"), n);
  EXPECT_EQ(IndexOf(catalog, "\xAA\xAC"), n);  // Cyrillic small ka, em
  EXPECT_EQ(IndexOf(catalog, "n-bk7"), IndexOf(catalog, "N-BK7"));
}

TEST(GlassCatalog, KeepsLoadedCatalogs) {
  const ScratchDirectory scratch;
  const auto& folder = CatalogFolder(scratch);
  TGlassCatalog catalog(folder.c_str(), "misc");
  catalog.SetCatalog("private");
  std::filesystem::remove(folder / "misc.dgc");
  std::filesystem::remove(folder / "private.tgc");
  catalog.SetCatalog("misc");
  EXPECT_TRUE(catalog.HasGlass("GE"));
  catalog.SetCatalog("private");
  EXPECT_TRUE(catalog.HasGlass("SPLINE"));
}

TEST(GlassCatalog, UnusableCatalogAnswersNothing) {
  const ScratchDirectory scratch;
  const auto& folder = CatalogFolder(scratch);
  auto bytes = ReadBytes(folder / "maker.dgc");
  bytes.resize(bytes.size() - 10);
  WriteBytes(folder / "cut.dgc", bytes);
  TGlassCatalog catalog(folder.c_str(), "cut");
  EXPECT_FALSE(catalog.IsValid());
  EXPECT_NE(catalog.ErrorText().find((folder / "cut.dgc").string() + "' is damaged"),
            std::string::npos)
      << catalog.ErrorText();
  EXPECT_FALSE(catalog.HasGlass("N-BK7"));
  EXPECT_EQ(catalog.CreateGlassInfo("N-BK7"), nullptr);
  EXPECT_EQ(catalog.GetGlassCount(), 0);
  EXPECT_EQ(catalog.GetListedName("N-BK7"), "");
  TGlassNameCursor cursor = catalog.FirstGlassName();
  EXPECT_EQ(catalog.GetNextGlassName(cursor), "");

  catalog.SetCatalog("none");
  EXPECT_EQ(catalog.ErrorText(),
            "GCatalog: Catalog '" + (folder / "none.dgc").string() + "' bad or not found...");
  catalog.SetCatalog("maker");
  EXPECT_TRUE(catalog.IsValid());
  EXPECT_EQ(catalog.ErrorText(), "");

  std::filesystem::copy_file(Fixture("missing_end.tgc"), folder / "private.tgc",
                             std::filesystem::copy_options::overwrite_existing);
  catalog.SetCatalog("private");
  EXPECT_NE(catalog.ErrorText().find("Lack of the 'end' keyword..."), std::string::npos);
}

TEST(GlassCatalog, ListedNamesAndEnumeration) {
  const ScratchDirectory scratch;
  TGlassCatalog catalog(CatalogFolder(scratch).c_str(), "maker");
  EXPECT_EQ(catalog.GetListedName("SIO2", "misc"), "SILICA");
  EXPECT_EQ(catalog.GetListedName("SILICA"), "");  // listed under its own name
  EXPECT_EQ(catalog.GetListedName("NONE"), "");
  EXPECT_EQ(catalog.GetListedName("km2", "maker"), "KM");

  catalog.SetCatalog("misc");
  std::vector<std::string> names;
  for (TGlassNameCursor cursor = catalog.FirstGlassName(); cursor.Position < cursor.EntryCount;)
    names.push_back(catalog.GetNextGlassName(cursor));
  EXPECT_EQ(names, (std::vector<std::string>{"SILICA", "CAF2", "GE"}));
}

}  // namespace

namespace {

// Every glass of the folder's binary catalogs, by catalog and name.
struct TNamedGlass {
  const char* Catalog;
  const char* Glass;
};
constexpr TNamedGlass kNamedGlasses[] = {{"misc", "SILICA"}, {"misc", "SIO2"}, {"misc", "CAF2"},
                                         {"misc", "GE"},     {"maker", "N-BK7"}, {"maker", "KM2"},
                                         {"private", "WATER"}, {"maker", "NONE"}};

std::vector<double> IndicesByName(const TGlassCatalog& catalog, int rounds) {
  std::vector<double> indices;
  for (int r = 0; r < rounds; ++r)
    for (const TNamedGlass& g : kNamedGlasses) {
      const auto info = catalog.CreateGlassInfo(g.Catalog, g.Glass);
      indices.push_back(info ? info->GetIndex(0.5) : 0.0);
    }
  return indices;
}

}  // namespace

TEST(GlassCatalog, LooksUpByCatalogNameWithoutChangingTheCurrentCatalog) {
  const ScratchDirectory scratch;
  TGlassCatalog catalog(CatalogFolder(scratch).c_str(), "none");
  const STRING error = catalog.ErrorText();
  ASSERT_FALSE(catalog.IsValid());
  EXPECT_NEAR(catalog.CreateGlassInfo("maker", "N-BK7")->GetIndex(0.5), 1.5, kFewUlps);
  EXPECT_EQ(catalog.CreateGlassInfo("private", "water")->GetIndex(0.5), 1.335);
  EXPECT_EQ(catalog.CreateGlassInfo("absent", "N-BK7"), nullptr);
  EXPECT_FALSE(catalog.IsValid());
  EXPECT_EQ(catalog.ErrorText(), error);
  // A catalog the look-up loaded is the cached one SetCatalog finds.
  std::filesystem::remove(scratch.path() / "maker.dgc");
  catalog.SetCatalog("maker");
  EXPECT_TRUE(catalog.HasGlass("KM2"));
}

TEST(GlassCatalog, TwoThreadsLookUpAtOnceAsOneDoes) {
  const ScratchDirectory scratch;
  const auto& folder = CatalogFolder(scratch);
  constexpr int kRounds = 200;
  const std::vector<double> expected = IndicesByName(TGlassCatalog(folder.c_str(), "misc"), kRounds);
  // Both threads start on an empty cache, so both may load the same catalog.
  const TGlassCatalog catalog(folder.c_str(), "none");
  std::vector<double> first, second;
  {
    std::jthread a([&] { first = IndicesByName(catalog, kRounds); });
    std::jthread b([&] { second = IndicesByName(catalog, kRounds); });
  }
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected);
}

TEST(ProgramGlassCatalog, SurfacesOnTwoThreadsFindTheirGlasses) {
  const ScratchDirectory scratch;
  TGlassCatalog catalog(CatalogFolder(scratch).c_str(), "misc");
  SetProgramGlassCatalog(&catalog);
  auto bind = [](const char* glass) {
    double sum = 0.0;
    for (int i = 0; i < 500; ++i) {
      const auto info = FindProgramCatalogGlass(glass);
      sum += info ? info->GetIndex(0.5) : -1.0;
    }
    return sum;
  };
  double silica = 0.0, water = 0.0;
  {
    std::jthread a([&] { silica = bind("sio2_misc"); });
    std::jthread b([&] { water = bind("water_private"); });
  }
  SetProgramGlassCatalog(nullptr);
  EXPECT_NEAR(silica, 500 * std::sqrt(2.1), kManySteps);
  EXPECT_NEAR(water, 500 * 1.335, kManySteps);
  EXPECT_TRUE(catalog.HasGlass("GE")) << "binding leaves the current catalog";
}
