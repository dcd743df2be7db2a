// A section declared as a table of keys: what it writes for a record, what
// it reads back, and the sections around it.
#include "foundation/keyword_section.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/file_contents.h"
#include "tests/support/scratch_directory.h"

namespace {

struct Range {
  double low = 0, high = 0;
};

struct Settings {
  int count = 0;
  double scale = 0;
  std::string name;
  int place[3] = {0, 0, 0};
  Range range;
  Mem<STRING> files;
};

constexpr int kFilesWritten = 2;

constexpr TKeywordSection kSection{"[Window]",
                                   KeywordKey<&Settings::count>("Count"),
                                   KeywordKey<&Settings::scale>("Scale", ";\n"),
                                   KeywordKey<&Settings::name>("Name", "\n\n"),
                                   KeywordKey<&Settings::place>("Place", ";\n"),
                                   KeywordKey<&Settings::range, &Range::low>("Low", "; "),
                                   KeywordKey<&Settings::range, &Range::high>("High", ";\n"),
                                   KeywordRecords<&Settings::files, kFilesWritten>("File", "\n")};

Settings Filled(int count, double scale, const std::string& name,
                std::initializer_list<const char*> files) {
  Settings s;
  s.count = count;
  s.scale = scale;
  s.name = name;
  s.place[0] = -count;
  s.place[1] = 0;
  s.place[2] = 2 * count;
  s.range = {-scale, scale / 4};
  s.files.Allocate(static_cast<int>(files.size()), 1);
  int i = 0;
  for (const char* f : files) s.files[i++] = f;
  return s;
}

TEST(KeywordSection, WritesItsKeysInTheirOrderAndReadsThemBack) {
  struct Case {
    Settings record;
    const char* body;
  };
  const Case cases[] = {
      {Filled(3, 0.125, "first one", {"/a.os", "", "/b.os", "/c.os"}),
       "Count=3\nScale=0.125;\nName=first one\n\nPlace=-3, 0, 6;\nLow=-0.125; High=0.03125;\n"
       "{ File=\"/a.os\"; }\n{ File=\"/b.os\"; }\n\n"},
      {Filled(-7, 1e20, "", {}),
       "Count=-7\nScale=1e+20;\nName=\n\nPlace=7, 0, -14;\nLow=-1e+20; High=2.5e+19;\n\n"},
      {Filled(0, -1.5e-07, "x", {"", "/only.os"}),
       "Count=0\nScale=-1.5e-07;\nName=x\n\nPlace=0, 0, 0;\nLow=1.5e-07; High=-3.75e-08;\n"
       "{ File=\"/only.os\"; }\n\n"},
  };
  const std::string before = "[Other]\nodd   spacing;kept\n", after = "[Last]\nx=1\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(kSection.Text(c.record), c.body);
    ScratchDirectory dir;
    const std::string path = dir / "settings.ini";
    WriteBytes(path, before + "[Window]\nCount=99\n\n" + after);
    {
      TReadNF file;
      ASSERT_NE(file.Open(path, 1), nullptr);
      kSection.Write(file, c.record);
      file.Close();
      ASSERT_FALSE(file.UpdateFailed());
    }
    EXPECT_EQ(ReadBytes(path), before + "[Window]\n" + c.body + after);

    Settings back = Filled(42, 42, "old", {"", "", "", "", ""});
    TReadNF file;
    ASSERT_NE(file.Open(path, 0), nullptr);
    ASSERT_TRUE(kSection.Read(file, back));
    EXPECT_EQ(back.count, c.record.count);
    EXPECT_EQ(back.scale, c.record.scale);
    EXPECT_EQ(back.name, c.record.name);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(back.place[i], c.record.place[i]);
    EXPECT_EQ(back.range.low, c.record.range.low);
    EXPECT_EQ(back.range.high, c.record.range.high);
    EXPECT_EQ(kSection.Text(back), c.body) << "the records read back are the ones written";
  }
}

TEST(KeywordSection, KeysTheFileLacksKeepTheirValuesAndAMissingSectionReadsNothing) {
  ScratchDirectory dir;
  const std::string path = dir / "settings.ini";
  WriteBytes(path, "[WINDOW]\nscale=2.5\nPlace=9\n{ File=\"/z.os\"; }\n[Other]\nCount=5\n");
  Settings s = Filled(3, 0.125, "kept", {"", ""});
  TReadNF file;
  ASSERT_NE(file.Open(path, 0), nullptr);
  ASSERT_TRUE(kSection.Read(file, s));
  EXPECT_EQ(s.count, 3);
  EXPECT_EQ(s.scale, 2.5);
  EXPECT_EQ(s.name, "kept");
  EXPECT_EQ(s.place[0], 9);
  EXPECT_EQ(s.place[1], 0);
  EXPECT_EQ(s.place[2], 6);
  EXPECT_EQ(s.files[0], "/z.os");
  EXPECT_EQ(s.files[1], "");

  constexpr TKeywordSection kAbsent{"[Absent]", KeywordKey<&Settings::count>("Count")};
  EXPECT_FALSE(kAbsent.Read(file, s));
  EXPECT_EQ(s.count, 3);
}

}  // namespace
