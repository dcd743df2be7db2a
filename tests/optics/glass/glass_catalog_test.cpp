#include "optics/glass/glass_catalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/optics/glass/glass_rows.h"
#include "tests/optics/glass/test_files.h"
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
  EXPECT_NEAR(IndexOf(catalog, "caf2"), std::sqrt(2.0), 1e-15);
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
  EXPECT_NEAR(n, std::sqrt(2.5), 1e-15);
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
