#include "foundation/record_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "tests/support/file_contents.h"
#include "tests/support/report_log.h"
#include "tests/support/scratch_directory.h"
#include "tests/platform/system/lz_test_encoder.h"

namespace {

std::string U32(unsigned v) {
  std::string s;
  for (int shift = 0; shift < 32; shift += 8) s += static_cast<char>(v >> shift & 0xFF);
  return s;
}

// A component as the library stores it: a comment and an embedded file.
struct Component {
  std::string comment;
  std::string file;
};

void AddComponent(TEasyBase& base, const ScratchDirectory& dir, const std::string& name,
                  const Component& c) {
  WriteBytes(dir / "element.os", c.file);
  TItemHandler record;
  record.SetName(name);
  std::string comment = c.comment;
  ASSERT_EQ(record.AddItem("Comment", comment.data(), 7, static_cast<int>(comment.size()) + 1), 1);
  std::string path = dir / "element.os";
  ASSERT_EQ(record.AddItem("File", path.data(), 8, 1), 1);
  ASSERT_EQ(base.AddRecord(record), 1);
  EXPECT_EQ(record.GetSize(), TItemHandler::kHeaderSize);
  EXPECT_EQ(record.itemCount, 0);
}

Component ReadComponent(TEasyBase& base, const ScratchDirectory& dir, int i) {
  TItemHandler record;
  EXPECT_EQ(base.ReadRecord(i, record), i);
  const TItem* comment = record.FindItem("Comment", 7);
  Component c;
  if (!comment) return c;
  std::string text(static_cast<std::size_t>(comment->count), '\0');
  EXPECT_EQ(record.GetData("Comment", 7, text.data()), 1);
  c.comment = text.c_str();
  const std::string out = dir / "fetched.os";
  EXPECT_EQ(record.GetData("File", 8, const_cast<char*>(out.c_str())), 1);
  c.file = ReadBytes(out);
  return c;
}

TEST(TypedItems, RecordLayout) {
  ScratchDirectory dir;
  TItemHandler record;
  record.SetName("R");
  EXPECT_EQ(record.GetSize(), 28);
  double values[3] = {1, 2, 3};
  record.AddItem("Values", values, 6, 3);
  EXPECT_EQ(record.GetSize(), 28 + 39);
  char text[] = "abc";
  record.AddItem("Text", text, 7, 4);
  EXPECT_EQ(record.GetSize(), 28 + 39 + 19);

  TItemHandler empty;
  empty.SetName("R");
  empty.file = TRecordStream::Open(dir / "r.bin", TRecordStream::Mode::kCreate);
  ASSERT_TRUE(empty.Write());
  empty.file.reset();
  EXPECT_EQ(ReadBytes(dir / "r.bin"), U32(28) + "R" + std::string(19, '\0') + U32(0));
}

TEST(TypedItems, NamesOfFullLengthAndTypesMustMatch) {
  ScratchDirectory dir;
  TItemHandler record;
  record.SetName("twenty_characters_xx_cut");
  EXPECT_STREQ(record.name, "twenty_characters_xx");
  short values[2] = {7, -7};
  record.AddItem("ten_chars_", values, 2, 2);
  record.file = TRecordStream::Open(dir / "r.bin", TRecordStream::Mode::kCreate);
  ASSERT_TRUE(record.Write());
  record.file->Seek(0);
  TItemHandler read;
  ASSERT_EQ(read.Read(record.file), 1);
  read.file = record.file;
  EXPECT_STREQ(read.name, "twenty_characters_xx");
  short back[2] = {};
  EXPECT_EQ(read.GetData("ten_chars_", 7, back), 0);
  EXPECT_EQ(read.GetData("Ten_chars_", 2, back), 0);
  EXPECT_EQ(read.GetData("ten_chars_", 2, back), 1);
  EXPECT_EQ(back[1], -7);
}

TEST(RecordFile, CreateAddListAndRead) {
  ScratchDirectory dir;
  TEasyBase base;
  ASSERT_EQ(base.Create(dir / "lib.lct"), 1);
  base.Close();
  EXPECT_EQ(ReadBytes(dir / "lib.lct"), "");
  ASSERT_EQ(base.Open(dir / "lib.lct"), 1);
  EXPECT_EQ(base.count, 0);

  const Component components[] = {
      {"Doublet", std::string(1500, 'd')},
      {"Empty file", ""},
      {"Exactly one block", std::string(1024, 'k')},
      {"Two blocks", std::string(2048, 't')},
  };
  for (const Component& c : components) AddComponent(base, dir, "", c);
  EXPECT_EQ(base.count, 4);
  EXPECT_EQ(base.names[0], "0");
  EXPECT_EQ(base.names[3], "3");
  const std::string bytes = ReadBytes(dir / "lib.lct");
  EXPECT_EQ(bytes.substr(0, 4), U32(4));

  TEasyBase reopened(dir / "lib.lct");
  ASSERT_EQ(reopened.count, 4);
  for (int i = 0; i < 4; ++i) {
    const Component c = ReadComponent(reopened, dir, i);
    EXPECT_EQ(c.comment, components[i].comment);
    EXPECT_EQ(c.file, components[i].file) << i;
  }
  TItemHandler record;
  EXPECT_EQ(reopened.ReadRecord(4, record), -1);
  EXPECT_EQ(reopened.FindRecord("2", record), 2);
  EXPECT_EQ(reopened.IndexOf("3"), 3);
  EXPECT_EQ(reopened.IndexOf("none"), -1);
}

TEST(RecordFile, DeleteAndPack) {
  ScratchDirectory dir;
  TEasyBase base(dir / "lib.lct");
  for (const char* name : {"first", "second", "third"}) AddComponent(base, dir, name, {name, name});
  const std::string before = ReadBytes(dir / "lib.lct");

  // Packing without deletions keeps the bytes.
  ASSERT_EQ(base.Pack(), 1);
  EXPECT_EQ(ReadBytes(dir / "lib.lct"), before);

  base.DeleteRecord(1);
  TItemHandler record;
  EXPECT_EQ(base.IndexOf("second"), -1);
  EXPECT_EQ(base.FindRecord("second", record), 1);
  ASSERT_EQ(base.Pack(), 1);
  EXPECT_EQ(base.count, 2);
  EXPECT_EQ(base.names[0], "first");
  EXPECT_EQ(base.names[1], "third");
  EXPECT_FALSE(std::filesystem::exists(dir / "~base.tmp"));
  const long first = base.offsets[1] - base.offsets[0];
  const std::string after = ReadBytes(dir / "lib.lct");
  EXPECT_EQ(after.substr(4, static_cast<std::size_t>(first)),
            before.substr(4, static_cast<std::size_t>(first)));
  EXPECT_EQ(ReadComponent(base, dir, 1).file, "third");

  // A deletion without packing is forgotten when the file is reopened.
  base.DeleteRecord(0);
  base.Open(dir / "lib.lct");
  EXPECT_EQ(base.IndexOf("first"), 0);
}

TEST(RecordFile, WritingARecordInPlace) {
  ScratchDirectory dir;
  TEasyBase base(dir / "lib.lct");
  AddComponent(base, dir, "lens", {"old comment", "system"});
  AddComponent(base, dir, "next", {"n", "m"});
  const std::string before = ReadBytes(dir / "lib.lct");
  TItemHandler record;
  ASSERT_EQ(base.FindRecord("lens", record), 0);
  // Unchanged, it writes back the same bytes.
  EXPECT_EQ(base.WriteRecord("lens", record), 1);
  EXPECT_EQ(ReadBytes(dir / "lib.lct"), before);
  std::string comment = "new comment";
  record.SetData("Comment", comment.data());
  EXPECT_EQ(base.WriteRecord(0, record), 1);
  EXPECT_EQ(ReadComponent(base, dir, 0).comment, "new comment");
  EXPECT_EQ(ReadComponent(base, dir, 1).file, "m");
  // A handler of another size would overwrite the next record: refused.
  double extra = 1;
  record.AddItem("Extra", &extra, 6, 1);
  EXPECT_EQ(base.WriteRecord(0, record), 0);
  EXPECT_EQ(base.WriteRecord("missing", record), 0);
}

TEST(RecordFile, CompressedFilesAreReadAndBecomePlainWhenChanged) {
  ScratchDirectory dir;
  {
    TEasyBase base(dir / "plain.lct");
    AddComponent(base, dir, "lens", {"comment", std::string(3000, 'q')});
  }
  WriteBytes(dir / "packed.lct", LzCompress(ReadBytes(dir / "plain.lct")));
  TEasyBase base(dir / "packed.lct");
  ASSERT_EQ(base.count, 1);
  EXPECT_EQ(ReadComponent(base, dir, 0).file, std::string(3000, 'q'));
  AddComponent(base, dir, "mirror", {"c", "m"});
  base.Close();
  const std::string now = ReadBytes(dir / "packed.lct");
  EXPECT_EQ(now.substr(0, 4), U32(2));
  TEasyBase again(dir / "packed.lct");
  EXPECT_EQ(again.count, 2);
  EXPECT_EQ(ReadComponent(again, dir, 1).file, "m");
}

TEST(RecordFile, DamagedFilesAreReportedAndKept) {
  ScratchDirectory dir;
  {
    TEasyBase base(dir / "good.lct");
    AddComponent(base, dir, "lens", {"comment", "system file"});
    AddComponent(base, dir, "prism", {"c", "p"});
  }
  const std::string good = ReadBytes(dir / "good.lct");
  std::string hugeCount = good;
  hugeCount.replace(0, 4, U32(0x7FFFFFFF));
  std::string badSize = good;
  badSize.replace(4, 4, U32(0xFFFFFF00));
  std::string tinySize = good;
  tinySize.replace(4, 4, U32(3));
  std::string manyItems = good;
  manyItems.replace(28, 4, U32(100000));
  std::string emptyName = good;
  emptyName[8] = '\0';
  const std::string cases[] = {
      good.substr(0, 2),
      good.substr(0, good.size() - 1),
      good.substr(0, 40),
      hugeCount,
      badSize,
      tinySize,
      manyItems,
      emptyName,
      LzCompress(good).substr(0, 30),
  };
  for (const std::string& bytes : cases) {
    WriteBytes(dir / "bad.lct", bytes);
    ReportLog log;
    TEasyBase base;
    EXPECT_EQ(base.Open(dir / "bad.lct"), -1);
    EXPECT_EQ(base.count, 0);
    const std::vector<TReport> reports = log.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, TReport::Kind::Warning);
    EXPECT_EQ(reports[0].caption, "Warning");
    EXPECT_NE(reports[0].text.find("damaged"), std::string::npos);
    EXPECT_EQ(ReadBytes(dir / "bad.lct"), bytes);
  }
}

TEST(RecordFile, RandomDamageNeverReadsOutside) {
  ScratchDirectory dir;
  {
    TEasyBase base(dir / "good.lct");
    for (int i = 0; i < 3; ++i) AddComponent(base, dir, "", {"comment", std::string(100, 'x')});
  }
  const std::string good = ReadBytes(dir / "good.lct");
  std::mt19937 random(17);
  ReportLog log;
  for (int n = 0; n < 200; ++n) {
    std::string bytes = good;
    for (int k = 0; k < 4; ++k) bytes[random() % bytes.size()] = static_cast<char>(random() & 0xFF);
    if (n % 3 == 0) bytes.resize(random() % bytes.size());
    WriteBytes(dir / "bad.lct", bytes);
    TEasyBase base;
    if (base.Open(dir / "bad.lct") < 0) continue;
    for (int i = 0; i < base.count; ++i) {
      TItemHandler record;
      if (base.ReadRecord(i, record) < 0) continue;
      for (int j = 0; j < record.itemCount; ++j) {
        const TItem& item = record.items[j];
        if (item.type == 8) {
          const std::string out = dir / "out.os";
          record.GetData(item.name, 8, const_cast<char*>(out.c_str()));
        } else {
          std::string buffer(static_cast<std::size_t>(item.GetDataSize()), '\0');
          record.GetData(item.name, static_cast<char>(item.type), buffer.data());
        }
      }
    }
  }
}

}  // namespace

namespace {

TEST(RecordFile, AFailedPackKeepsTheFile) {
  ScratchDirectory dir;
  TEasyBase base(dir / "lib.lct");
  for (const char* name : {"first", "second"}) AddComponent(base, dir, name, {name, name});
  const std::string before = ReadBytes(dir / "lib.lct");
  // Something that is not a file stands where the packed copy would go.
  std::filesystem::create_directory(dir / "~base.tmp");
  base.DeleteRecord(0);
  EXPECT_EQ(base.Pack(), 0);
  EXPECT_EQ(ReadBytes(dir / "lib.lct"), before);
  EXPECT_EQ(base.count, 2);
}

TEST(RecordFile, BytesAfterTheLastRecordAreIgnored) {
  // What an interrupted append leaves: a record written, the count not yet.
  ScratchDirectory dir;
  {
    TEasyBase base(dir / "lib.lct");
    AddComponent(base, dir, "lens", {"c", "f"});
  }
  WriteBytes(dir / "lib.lct", ReadBytes(dir / "lib.lct") + std::string(50, '\x7F'));
  TEasyBase base;
  EXPECT_EQ(base.Open(dir / "lib.lct"), 1);
  EXPECT_EQ(base.count, 1);
  AddComponent(base, dir, "prism", {"c2", "f2"});
  TEasyBase again(dir / "lib.lct");
  EXPECT_EQ(again.count, 2);
  EXPECT_EQ(ReadComponent(again, dir, 1).file, "f2");
}

}  // namespace
