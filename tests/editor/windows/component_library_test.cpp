// The component library end to end on real ".lct" files: what is stored is
// read back from the raw bytes of the file by a parser of the record layout
// written here, so the check does not go through the record file's own code.

#include "editor/windows/component_library.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/controls/message_box.h"
#include "platform/controls/message_box_reports.h"
#include "platform/system/temporary_directory.h"
#include "tests/optics/image/test_systems.h"
#include "tests/support/tolerances.h"

namespace {

struct RawItem {
  std::string name;
  int type = 0;
  std::string data;
};

struct RawRecord {
  std::string name;
  std::vector<RawItem> items;
  const RawItem* Item(const std::string& n) const {
    for (const RawItem& i : items)
      if (i.name == n) return &i;
    return nullptr;
  }
};

uint32_t U32(const std::string& b, std::size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
         uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

std::string FixedName(const std::string& b, std::size_t at, std::size_t size) {
  const std::string field = b.substr(at, size);
  return field.substr(0, field.find('\0'));
}

// u32 count | records: u32 size | name[20] | u32 items | items: name[10] |
// u8 type | u32 count | data. Sizes of types 7 and 8 are count bytes.
std::vector<RawRecord> ParseLibrary(const std::string& bytes, uint32_t* storedCount = nullptr) {
  std::vector<RawRecord> records;
  if (bytes.size() < 4) return records;
  const uint32_t n = U32(bytes, 0);
  if (storedCount) *storedCount = n;
  std::size_t at = 4;
  for (uint32_t r = 0; r < n; ++r) {
    const std::size_t start = at;
    const uint32_t size = U32(bytes, at);
    RawRecord record;
    record.name = FixedName(bytes, at + 4, 20);
    const uint32_t items = U32(bytes, at + 24);
    at += 28;
    for (uint32_t k = 0; k < items; ++k) {
      RawItem item;
      item.name = FixedName(bytes, at, 10);
      item.type = uint8_t(bytes[at + 10]);
      const uint32_t count = U32(bytes, at + 11);
      item.data = bytes.substr(at + 15, count);
      at += 15 + count;
      record.items.push_back(item);
    }
    EXPECT_EQ(at - start, size) << "record " << r;
    records.push_back(record);
  }
  EXPECT_EQ(at, bytes.size()) << "bytes after the last record";
  return records;
}

class ComponentLibraryTest : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    BuildSystem(system_, ZoomSpecs());
    // The library tells of its failures in message boxes, and so does the
    // record file below it once the program's report sink is in place.
    InstallMessageBoxReports();
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      boxes_.push_back(r.text);
      return IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxAnswerer({});
    SetReportSink(nullptr);
    ImageTest::TearDown();
  }
  std::vector<std::string> boxes_;
  // Marks surfaces first..last selected, as a rubber band over them does.
  void Select(int first, int last) {
    for (int i = 0; i < system_.Count(); ++i)
      system_.Surface(i)->EditData->Selected = i >= first && i <= last;
    selection_.SelectionFlag = 1;
  }
  std::string Add(TComponentLibrary& library, int first, int last, const std::string& title,
                  const std::string& comment) {
    Select(first, last);
    return library.Add(system_, selection_, title, comment);
  }
  // The system file the library should hold for surfaces first..last.
  std::string ExpectedFile(int first, int last, const std::string& title) {
    Select(first, last);
    TSystemImage component;
    BuildComponentSystem(system_, title, component);
    const std::string path = Path("expected.os");
    EXPECT_NE(component.Write(path.c_str()), 0);
    return ReadBytes(path);
  }

  TSystemImage system_;
  TEditorSelection selection_;  // what the user picked in system_
};

TEST_F(ComponentLibraryTest, TwoComponentsReopenWithTheirTitlesCommentsAndFiles) {
  const std::string lct = Path("lib.lct");
  {
    TComponentLibrary library;
    ASSERT_EQ(library.Open(lct), 1);
    EXPECT_TRUE(library.Titles().empty());
    EXPECT_EQ(Add(library, 1, 2, "Singlet", "f = 20, BK7-like"), "Singlet");
    EXPECT_EQ(Add(library, 3, 5, "Doublet", "cemented\r\ntwo lines"), "Doublet");
  }
  const std::string singlet = ExpectedFile(1, 2, "Singlet");
  const std::string doublet = ExpectedFile(3, 5, "Doublet");
  ASSERT_FALSE(singlet.empty());

  const std::vector<RawRecord> raw = ParseLibrary(ReadBytes(lct));
  ASSERT_EQ(raw.size(), 2u);
  const struct {
    const char* title;
    const char* comment;
    const std::string& file;
  } expected[] = {{"Singlet", "f = 20, BK7-like", singlet},
                  {"Doublet", "cemented\r\ntwo lines", doublet}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(expected[i].title);
    EXPECT_EQ(raw[i].name, expected[i].title);
    const RawItem* comment = raw[i].Item("Comment");
    const RawItem* file = raw[i].Item("File");
    ASSERT_TRUE(comment != nullptr && file != nullptr);
    EXPECT_EQ(comment->type, 7);
    EXPECT_EQ(comment->data, std::string(expected[i].comment) + '\0');
    EXPECT_EQ(file->type, 8);
    EXPECT_EQ(file->data, expected[i].file);
  }

  TComponentLibrary reopened;
  ASSERT_EQ(reopened.Open(lct), 1);
  EXPECT_EQ(reopened.Titles(), (std::vector<std::string>{"Singlet", "Doublet"}));
  EXPECT_EQ(reopened.Comment("Doublet"), "cemented\r\ntwo lines");
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(ComponentLibraryTest, ComponentStartsAtTheOriginWithOneWavelength) {
  TComponentLibrary library;
  ASSERT_EQ(library.Open(Path("lib.lct")), 1);
  system_.Info.LambdaW = 0.6328;
  // Surfaces at 30, 33 and 36 along the axis.
  ASSERT_EQ(Add(library, 3, 5, "Doublet", ""), "Doublet");
  TSystemImage component;
  ASSERT_EQ(library.Load("Doublet", component), 1);
  ASSERT_EQ(component.Count(), 3);
  const double x[] = {0.0, 3.0, 6.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(component.Surface(i)->GetOrigin().x, x[i], kSameArithmetic) << i;
    EXPECT_NEAR(component.Surface(i)->GetOrigin().y, 0.0, kSameArithmetic) << i;
  }
  EXPECT_DOUBLE_EQ(std::atof(component.Surface(0)->General.Glass.c_str()), 1.6);
  ASSERT_EQ(component.Info.Spectrum.Count(), 1);
  EXPECT_DOUBLE_EQ(component.Info.Spectrum[0].wavelength, 0.6328);
  EXPECT_DOUBLE_EQ(component.Info.Spectrum[0].weight, 1.0);
  EXPECT_DOUBLE_EQ(component.Info.LambdaW, 0.6328);
}

TEST_F(ComponentLibraryTest, RenameAndDeletePackTheFile) {
  const std::string lct = Path("lib.lct");
  TComponentLibrary library;
  ASSERT_EQ(library.Open(lct), 1);
  Add(library, 1, 2, "Singlet", "one");
  Add(library, 3, 5, "Doublet", "two");
  Add(library, 6, 7, "Image", "three");
  const std::string doubletFile = ParseLibrary(ReadBytes(lct))[1].Item("File")->data;

  EXPECT_EQ(library.Rename("Doublet", "Achromat", "renamed"), "Achromat");
  uint32_t stored = 0;
  std::vector<RawRecord> raw = ParseLibrary(ReadBytes(lct), &stored);
  EXPECT_EQ(stored, 3u);
  ASSERT_EQ(raw.size(), 3u);
  EXPECT_EQ(raw[0].name, "Singlet");
  EXPECT_EQ(raw[1].name, "Image");
  EXPECT_EQ(raw[2].name, "Achromat");  // the renamed record moves to the end
  EXPECT_EQ(raw[2].Item("Comment")->data, std::string("renamed") + '\0');
  EXPECT_EQ(raw[2].Item("File")->data, doubletFile);
  EXPECT_EQ(library.Titles(), (std::vector<std::string>{"Singlet", "Image", "Achromat"}));

  EXPECT_EQ(library.Delete("Singlet"), 1);
  raw = ParseLibrary(ReadBytes(lct), &stored);
  EXPECT_EQ(stored, 2u);
  ASSERT_EQ(raw.size(), 2u);
  EXPECT_EQ(raw[0].name, "Image");
  EXPECT_EQ(library.Titles(), (std::vector<std::string>{"Image", "Achromat"}));
  EXPECT_EQ(library.Delete("Singlet"), 0);

  // Nothing is left beside the library or in the temporary directory.
  for (const auto& entry : std::filesystem::directory_iterator(scratch_.path()))
    if (entry.is_regular_file()) {
      EXPECT_EQ(entry.path().filename(), "lib.lct");
    }
  EXPECT_FALSE(std::filesystem::exists(TComponentLibrary::TemporaryFile()));
}

TEST_F(ComponentLibraryTest, TitlesAreStoredUniqueWithinTwentyCharacters) {
  TComponentLibrary library;
  ASSERT_EQ(library.Open(Path("lib.lct")), 1);
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"Lens", "Lens"},
      {"Lens", "Lens (2)"},
      {"Lens", "Lens (3)"},
      {"A title of thirty characters..", "A title of thirty ch"},
      {"A title of thirty characters..", "A title of thirt (2)"},
      {"", "5"},  // an unnamed component takes its record index
  };
  for (const auto& c : cases) EXPECT_EQ(Add(library, 1, 2, c.typed, c.typed), c.stored);
  // Each title names its own component, with its own comment.
  EXPECT_EQ(library.Comment("Lens (2)"), "Lens");
  EXPECT_EQ(library.Titles().size(), std::size(cases));
  // A rename onto a title in use is made unique too; renaming to itself keeps it.
  EXPECT_EQ(library.Rename("Lens (3)", "Lens", "x"), "Lens (3)");
  EXPECT_EQ(library.Rename("Lens (3)", "Lens (2)", "x"), "Lens (2) (2)");
  EXPECT_EQ(library.Titles().size(), std::size(cases));
}

TEST_F(ComponentLibraryTest, NothingSelectedAddsNothing) {
  const std::string lct = Path("lib.lct");
  TComponentLibrary library;
  ASSERT_EQ(library.Open(lct), 1);
  const std::string before = ReadBytes(lct);
  selection_.SelectionFlag = 0;
  EXPECT_EQ(library.Add(system_, selection_, "None", ""), "");
  EXPECT_EQ(ReadBytes(lct), before);
  EXPECT_TRUE(library.Titles().empty());
}

TEST_F(ComponentLibraryTest, DamagedOrUnopenableLibraryIsReportedAndLeftAlone) {
  const std::string good = Path("good.lct");
  TComponentLibrary library;
  ASSERT_EQ(library.Open(good), 1);
  Add(library, 1, 2, "Singlet", "");

  const struct {
    const char* name;
    std::string bytes;  // empty: no file at all, in a missing directory
  } cases[] = {
      {"count.lct", std::string("\x09\x00\x00\x00", 4) + "garbage"},
      {"size.lct", std::string("\x01\x00\x00\x00\xFF\xFF\x00\x00", 8) + std::string(40, 'x')},
      {"missing/dir.lct", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes_.clear();
    const std::string path = Path(c.name);
    if (!c.bytes.empty()) WriteBytes(path, c.bytes);
    EXPECT_EQ(library.Open(path), 0);
    EXPECT_EQ(boxes_.size(), 1u);
    if (!c.bytes.empty()) {
      EXPECT_EQ(ReadBytes(path), c.bytes);
    }
    // The library open before stays open and usable.
    EXPECT_EQ(library.Path(), good);
    EXPECT_EQ(library.Titles(), std::vector<std::string>{"Singlet"});
  }
}

TEST_F(ComponentLibraryTest, ScratchFileIsPrivateAndRemovedAfterUse) {
  const std::string scratch = TComponentLibrary::TemporaryFile();
  EXPECT_EQ(std::filesystem::path(scratch).parent_path(), TemporaryDirectory());
  EXPECT_EQ(std::filesystem::path(scratch).filename(), "tmp.os");
  TComponentLibrary library;
  ASSERT_EQ(library.Open(Path("lib.lct")), 1);
  Add(library, 1, 2, "Singlet", "");
  EXPECT_FALSE(std::filesystem::exists(scratch));
  TSystemImage component;
  EXPECT_EQ(library.Load("Singlet", component), 1);
  EXPECT_FALSE(std::filesystem::exists(scratch));
  EXPECT_EQ(library.Load("Nothing", component), 0);
  EXPECT_EQ(component.Count(), 2);  // unchanged by the failed load
}

}  // namespace
