#include "optics/glass/base_data_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "optics/glass/glass_name.h"
#include "tests/optics/glass/glass_rows.h"
#include "tests/optics/glass/test_files.h"
#include "tools/catalog_builder/catalog_writer.h"

namespace {

// A catalog of five glasses: one with another name, two that agree in their
// first 8 characters.
std::string WriteSample(const std::filesystem::path& folder) {
  const std::vector<TGlassRow> rows = {Row("N-BK7", 2.25, "BK7"), Row("F2", 2.6),
                                       Row("LONGNAME1", 2.1), Row("LONGNAME2", 2.2),
                                       Row("\x8A\x8C", 2.3)};
  const std::string path = (folder / "sample.dgc").string();
  std::string error;
  EXPECT_TRUE(WriteCatalog(rows, path, error)) << error;
  return path;
}

constexpr std::size_t kEntries = 6;
constexpr std::size_t kRecords = kCatalogHeaderSize + kEntries * kCatalogEntrySize;

std::size_t EntryAt(std::size_t i) {
  return kCatalogHeaderSize + i * kCatalogEntrySize;
}

void PutWord(std::string& b, std::size_t at, int v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

TEST(BaseDataFile, ReadsIndexAndRecords) {
  const ScratchDirectory scratch;
  const TBaseDataFile file(WriteSample(scratch.path()).c_str());
  ASSERT_TRUE(file.IsValid()) << file.ErrorText;
  EXPECT_EQ(file.EntryCount, 6);
  EXPECT_EQ(file.ListedCount, 5);
  EXPECT_EQ(file.RecordSize, 134);
  EXPECT_EQ(file.RecordsOffset, kRecords);
  EXPECT_EQ(file.Index[1].Link, TIndexEntry::LinkToPrevious);
  EXPECT_STREQ(file.Index[1].Name, "BK7");

  const auto record = file.GetRecord("f2");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->C[0], 2.6);
  EXPECT_EQ(record->FormulaType, 1);
  EXPECT_EQ(record->LambdaMax, 0.8);
  EXPECT_EQ(file.GetRecord("bk7")->C[0], 2.25);  // another name reads its glass's record
  EXPECT_EQ(file.GetRecord("SF11"), nullptr);
}

TEST(BaseDataFile, LooksUpByNormalisedName) {
  const ScratchDirectory scratch;
  const TBaseDataFile file(WriteSample(scratch.path()).c_str());
  EXPECT_EQ(file.FindGlass("n-bk7"), 0);
  EXPECT_EQ(file.FindGlass("km"), 5);        // Latin letters find the Cyrillic name
  EXPECT_EQ(file.FindGlass("\xAA\xAC"), 5);  // and so does the Cyrillic small form
  EXPECT_EQ(file.FindGlass(nullptr), -1);
  // Names agreeing in their first 8 characters hash apart here, each found.
  EXPECT_EQ(file.FindGlass("LONGNAME1"), 3);
  EXPECT_EQ(file.FindGlass("LONGNAME2"), 4);
}

// Finds every row of a catalog written from the rows by its whole name.
void ExpectEachFound(const std::filesystem::path& path, const std::vector<TGlassRow>& rows) {
  std::string error;
  ASSERT_TRUE(WriteCatalog(rows, path.string(), error)) << error;
  const TBaseDataFile file(path.c_str());
  ASSERT_TRUE(file.IsValid()) << file.ErrorText;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const char* name = rows[i].Name.c_str();
    EXPECT_EQ(file.FindGlass(name), static_cast<int>(i)) << name;
    const auto record = file.GetRecord(name);
    ASSERT_NE(record, nullptr) << name;
    EXPECT_EQ(record->C[0], rows[i].Record.C[0]) << name;
  }
}

TEST(BaseDataFile, NamesSharingABeginningAndAChainAreEachFoundWhole) {
  // Makers' names that agree in their first 8 characters or more, and the
  // catalog size at which they hash to one bucket: the second is met in the
  // first one's chain. Other glasses fill the catalog up to that size.
  const struct {
    const char* first;
    const char* second;
    int entries;
  } pairs[] = {{"S-LAH55V", "S-LAH55VS", 3}, {"H-ZLAF68C", "H-ZLAF68N", 11},
               {"H-ZLAF68B", "H-ZLAF68N", 2}};
  const ScratchDirectory scratch;
  for (const auto& [first, second, entries] : pairs) {
    ASSERT_EQ(HashGlassName(first, entries), HashGlassName(second, entries)) << first;
    std::vector<TGlassRow> rows = {Row(first, 2.0), Row(second, 2.1)};
    for (int i = 2; i < entries; ++i) rows.push_back(Row("OTHER" + std::to_string(i), 2.2));
    ExpectEachFound(scratch / "pair.dgc", rows);
  }
  std::vector<TGlassRow> all;
  for (const char* name : {"N-LASF46A", "N-LASF46B", "S-LAH55V", "S-LAH55VS", "H-ZLAF68B",
                           "H-ZLAF68C", "H-ZLAF68N"})
    all.push_back(Row(name, 2.0 + 0.1 * static_cast<double>(all.size())));
  ExpectEachFound(scratch / "all.dgc", all);
  const TBaseDataFile file((scratch / "all.dgc").c_str());
  EXPECT_EQ(file.FindGlass("S-LAH55"), -1) << "the beginning of a name is not the name";
}

TEST(BaseDataFile, BuilderRefusesANameTwice) {
  const ScratchDirectory scratch;
  std::string error;
  // Names are compared as catalogs store them: normalised.
  EXPECT_FALSE(WriteCatalog({Row("N-LASF46A", 2.0), Row("n-lasf46a", 2.1)}, scratch / "twice.dgc", error));
  EXPECT_NE(error.find("'N-LASF46A' stands twice"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(scratch / "twice.dgc"));
}

struct Damage {
  const char* what;
  std::function<void(std::string&)> apply;
  const char* message;  // part of the error text
};

TEST(BaseDataFile, DamagedCatalogsAreUnusableWithAMessage) {
  const Damage damages[] = {
      {"truncated header", [](auto& b) { b.resize(4); }, "shorter than its header"},
      {"truncated records", [](auto& b) { b.resize(b.size() - 1); }, "does not match"},
      {"extra bytes", [](auto& b) { b.push_back(0); }, "does not match"},
      {"entry count too large", [](auto& b) { PutWord(b, 0, 7); }, "does not match"},
      {"entry count huge", [](auto& b) { PutWord(b, 0, 0xFFFF); }, "does not match"},
      {"record size", [](auto& b) { PutWord(b, 4, 130); }, "records of 130 bytes"},
      {"bucket head out of range", [](auto& b) { PutWord(b, EntryAt(2), 6); },
       "links outside the index"},
      {"negative next", [](auto& b) { PutWord(b, EntryAt(2) + 2, -7); }, "links outside"},
      {"name without NUL", [](auto& b) { std::memset(&b[EntryAt(2) + 4], 'A', 14); },
       "name without its end"},
      {"link out of range", [](auto& b) { PutWord(b, EntryAt(2) + 18, 99); }, "outside the index"},
      {"first entry linked to the one before", [](auto& b) { PutWord(b, EntryAt(0) + 18, -2); },
       "outside the index"},
      {"record offset past the end",
       [](auto& b) { PutWord(b, EntryAt(3) + 20, static_cast<int>(kRecords + 6 * 134)); },
       "points outside the records"},
      {"record offset inside a record",
       [](auto& b) { PutWord(b, EntryAt(3) + 20, static_cast<int>(kRecords + 1)); },
       "points outside the records"},
      {"record offset in the index", [](auto& b) { PutWord(b, EntryAt(3) + 20, 6); },
       "points outside the records"},
      {"chain loops",
       [](auto& b) {
         for (std::size_t i = 0; i < kEntries; ++i) {
           PutWord(b, EntryAt(i), i == 0 ? 1 : -1);
           PutWord(b, EntryAt(i) + 2, i == 1 ? 2 : i == 2 ? 1 : -1);
         }
       },
       "loops"},
      {"chain points to itself",
       [](auto& b) {
         PutWord(b, EntryAt(0), 0);
         PutWord(b, EntryAt(0) + 2, 0);
       },
       "loops"},
  };
  const ScratchDirectory scratch;
  const auto& folder = scratch.path();
  const auto good = ReadBytes(WriteSample(folder));
  for (const Damage& d : damages) {
    auto bytes = good;
    d.apply(bytes);
    const auto path = folder / "damaged.dgc";
    WriteBytes(path, bytes);
    const TBaseDataFile file(path.c_str());
    EXPECT_FALSE(file.IsValid()) << d.what;
    EXPECT_NE(file.ErrorText.find(d.message), std::string::npos)
        << d.what << ": " << file.ErrorText;
    EXPECT_NE(file.ErrorText.find(path.string()), std::string::npos) << d.what;
    EXPECT_EQ(file.FindGlass("N-BK7"), -1) << d.what;
    EXPECT_EQ(file.GetRecord("F2"), nullptr) << d.what;
  }
}

TEST(BaseDataFile, MissingOrEmptyCatalogIsUnusableWithoutText) {
  const ScratchDirectory scratch;
  const auto& folder = scratch.path();
  const TBaseDataFile missing((folder / "none.dgc").c_str());
  EXPECT_FALSE(missing.IsValid());
  EXPECT_EQ(missing.ErrorText, "");
  WriteBytes(folder / "empty.dgc", std::string("\0\0\0\0\x86\0", 6));
  const TBaseDataFile empty((folder / "empty.dgc").c_str());
  EXPECT_FALSE(empty.IsValid());
  EXPECT_EQ(empty.ErrorText, "");
}

}  // namespace
