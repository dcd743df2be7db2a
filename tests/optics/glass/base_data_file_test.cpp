#include "optics/glass/base_data_file.h"

#include <gtest/gtest.h>

#include <cstring>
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

TEST(BaseDataFile, LooksUpByNormalisedNameOnEightCharacters) {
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

TEST(BaseDataFile, FirstOfTwoNamesSharingEightCharactersInAChainWins) {
  // With two entries the bucket is the parity of the codes: both names share bucket 0.
  const ScratchDirectory scratch;
  const auto path = scratch / "pair.dgc";
  std::string error;
  ASSERT_TRUE(WriteCatalog({Row("LONGNAME1", 2.1, "LONGNAME3")}, path, error)) << error;
  const TBaseDataFile file(path.c_str());
  ASSERT_EQ(HashGlassName("LONGNAME1", 2), HashGlassName("LONGNAME3", 2));
  EXPECT_EQ(file.FindGlass("LONGNAME3"), 0);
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
