#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "foundation/keyword_file.h"
#include "tests/support/file_contents.h"
#include "tests/support/scratch_directory.h"

namespace {

// Reads one section of a file of the given text with the registrations made
// by reg; returns what FindSection said.
template <typename Register>
int ReadSectionOf(const std::string& content, const std::string& name, Register reg) {
  ScratchDirectory dir;
  WriteBytes(dir / "data.ini", content);
  TReadNF reader;
  if (!reader.Open(dir / "data.ini", 0)) return -1;
  const int found = reader.FindSection(name);
  reg(reader);
  reader.ReadSection(1);
  return found;
}

TEST(KeywordFileReading, SectionsAreFoundByTheirWholeLineWithoutRegardToCase) {
  struct Case {
    const char* content;
    const char* name;
    int found;
    double value;
  };
  const Case cases[] = {
      {"[COMMON]\nTemperature=25\n", "[Common]", 1, 25},
      {"[Common] \nTemperature=25\n", "[Common]", 0, -1},
      {"[Other]\nTemperature=25\n[Common]\nTemperature=30\n", "[common]", 1, 30},
      {"[Common]\r\nTemperature=35\r\n", "[Common]", 1, 35},
      // Letters beyond ASCII change case too (Windows-1252 \xC9 and \xE9).
      {"[MESUR\xC9]\nTemperature=45\n", "[mesur\xE9]", 1, 45},
      // A section line that ends the file without a line end is still found.
      {"[Other]\nx=1\n[Common]", "[Common]", 1, -1},
      {"[Common]\nx=1\n^\nTemperature=40\n[Next]\nTemperature=50\n", "[Next]", 1, 50},
  };
  for (const Case& c : cases) {
    double temperature = -1;
    EXPECT_EQ(ReadSectionOf(c.content, c.name,
                            [&](TReadNF& r) { r.AddDouble("temperature", &temperature); }),
              c.found)
        << c.content;
    EXPECT_EQ(temperature, c.value) << c.content;
  }
}

TEST(KeywordFileReading, StatementsOnOneLine) {
  struct Case {
    const char* line;
    double a, bb, b;
  };
  const Case cases[] = {
      {"A=1; BB=2", 1, 2, -1},
      // Without the blank the character after ';' is skipped: "BB" is read as "B".
      {"A=1;BB=2", 1, -1, 2},
      // A one-letter identifier leaves "=2", an empty token that ends the line.
      {"A=1;B=2; BB=3", 1, -1, -1},
      {"a = 1 ; bb=2", 1, 2, -1},
      {"B B=4! A=5", -1, 4, -1},
      {"A=6/ BB=7", 6, 7, -1},
      {"A=6// BB=7", 6, -1, -1},
      {"!A=8", -1, -1, -1},
      {"/A=8", -1, -1, -1},
      {"A=1.5e2xyz; BB=junk", 150, 0, -1},
  };
  for (const Case& c : cases) {
    double a = -1, bb = -1, b = -1;
    ReadSectionOf(std::string("[S]\n") + c.line + "\n", "[S]",
                  [&](TReadNF& r) { r.AddDouble("a", "bb", "b", &a, &bb, &b); });
    EXPECT_EQ(a, c.a) << c.line;
    EXPECT_EQ(bb, c.bb) << c.line;
    EXPECT_EQ(b, c.b) << c.line;
  }
}

TEST(KeywordFileReading, ListsIndexesAndRecords) {
  int position[4] = {};
  double dx[4] = {}, dy[4] = {}, dz[4] = {};
  double ybeam[4] = {}, wbeam[4] = {};
  float zbeam[4] = {};
  long counts[2] = {};
  ReadSectionOf(
      "[S]\n"
      "Position=10, 20, 300, 200;\n"
      "Counts=7, 8\n"
      "dX(2)=1.5 ; dY(2)=-2; dZ(2)=3;\n"
      "{ Ybeam=1; Zbeam=2; Wbeam=3 }\n"
      "\n"
      "{ Ybeam=4; Zbeam=5; Wbeam=6 }\n"
      "! a comment restarts the numbering\n"
      "{ Ybeam=7 }\n"
      "{ Ybeam(3)=9 }\n",
      "[S]", [&](TReadNF& r) {
        r.AddInt("position", position, 4);
        r.AddDouble("dx", dx, 4);
        r.AddDouble("dy", dy, 4);
        r.AddDouble("dz", dz, 4);
        r.AddDouble("ybeam", ybeam, 4);
        r.AddFloat("zbeam", zbeam, 4);
        r.AddDouble("wbeam", wbeam, 4);
        r.AddLong("counts", counts, 2);
      });
  EXPECT_EQ(std::vector<int>(position, position + 4), (std::vector<int>{10, 20, 300, 200}));
  EXPECT_EQ(dx[2], 1.5);
  EXPECT_EQ(dy[2], -2);
  EXPECT_EQ(dz[2], 3);
  EXPECT_EQ(dx[0], 0);
  EXPECT_EQ(counts[1], 8);
  EXPECT_EQ(std::vector<double>(ybeam, ybeam + 4), (std::vector<double>{7, 4, 0, 9}));
  EXPECT_EQ(zbeam[1], 5.0f);
  EXPECT_EQ(wbeam[1], 6);
}

TEST(KeywordFileReading, TextValues) {
  struct Case {
    const char* line;
    const char* glass;
    double r;
  };
  const Case cases[] = {
      {"Glass=\"BK7 _SCHOTT\"; R=25.4", "BK7 _SCHOTT", 25.4},
      {"Glass=BK7_SCHOTT; R=25.4", "BK7_SCHOTT; R=25.4", -1},
      {"Glass= \"BK7\"", " \"BK7\"", -1},
      {"Glass=\"\"; R=3", "", 3},
      {"Glass=\"unterminated; R=3", "unterminated; R=3", -1},
  };
  for (const Case& c : cases) {
    std::string text = "unset";
    STRING asSTRING;
    char buffer[64] = "unset";
    double r = -1;
    ReadSectionOf(std::string("[S]\n") + c.line + "\n", "[S]", [&](TReadNF& reader) {
      reader.AddString("glass", &text);
      reader.AddDouble("r", &r);
    });
    EXPECT_EQ(text, c.glass) << c.line;
    EXPECT_EQ(r, c.r) << c.line;
    ReadSectionOf(std::string("[S]\n") + c.line + "\n", "[S]", [&](TReadNF& reader) {
      reader.AddString("glass", &asSTRING);
      reader.AddChars("glass", buffer);
    });
    EXPECT_EQ(asSTRING, c.glass) << c.line;
  }
  // Unregistered, the quoted text is skipped with its separator.
  double r = -1;
  ReadSectionOf("[S]\nGlass=\"R=1\"; R=2\n", "[S]",
                [&](TReadNF& reader) { reader.AddDouble("r", &r); });
  EXPECT_EQ(r, 2);
}

TEST(KeywordFileReading, CharacterBuffersAndTheirArrays) {
  char name[8] = "";
  char first[16] = "", second[16] = "";
  char* names[2] = {first, second};
  ReadSectionOf(
      "[S]\nName=\"a much longer name than fits\"\n{ File=\"one.os\"; }\n{ File=\"two.os\"; }\n",
      "[S]", [&](TReadNF& r) {
        r.AddChars("name", name);
        r.AddCharsArray("file", names, 2, 16);
      });
  EXPECT_STREQ(name, "a much ");
  EXPECT_STREQ(first, "one.os");
  EXPECT_STREQ(second, "two.os");
}

TEST(KeywordFileReading, IndexesOutsideTheTargetAreIgnored) {
  double values[3] = {};
  std::string texts[2];
  int single = 0;
  ReadSectionOf(
      "[S]\n{ V=7 }\n{ V=8 }\n{ V=9 }\n{ V=10 }\n"
      "V(2)=1, 2, 3, 4\nV(-1)=5\nV(99999999)=6\nT(1)=\"a\"\nT(2)=\"b\"\nN=1, 2, 3\n",
      "[S]", [&](TReadNF& r) {
        r.AddDouble("v", values, 3);
        r.AddString("t", texts, 2);
        r.AddInt("n", &single);
      });
  EXPECT_EQ(std::vector<double>(values, values + 3), (std::vector<double>{7, 8, 1}));
  EXPECT_EQ(texts[1], "a");
  EXPECT_EQ(single, 1);
}

// Lists and record lines count on from an explicit index; from the largest
// one they must go on outside the target, not wrap (UBSan traps the overflow).
TEST(KeywordFileReading, CountingOnFromTheLargestIndexStaysOutsideTheTarget) {
  struct Case {
    const char* content;
    double first, second;
  };
  const Case cases[] = {
      {"[S]\nx(2147483647)=1,2\n", -1, -1},
      {"[S]\nx(2147483647)=1,2\nx=3, 4\n", 3, 4},
      {"[S]\n.(6040000000\n{ \n", -1, -1},
      {"[S]\n.(6040000000\n{ \n{ x=5 }\n", -1, -1},
      {"[S]\n{ x(-3000000000)=6 }\n{ x=7 }\n", -1, -1},
  };
  for (const Case& c : cases) {
    double x[2] = {-1, -1};
    ReadSectionOf(c.content, "[S]", [&](TReadNF& r) { r.AddDouble("x", x, 2); });
    EXPECT_EQ(x[0], c.first) << c.content;
    EXPECT_EQ(x[1], c.second) << c.content;
  }
}

TEST(KeywordFileReading, NumbersOutsideTheRangeOfTheTargetAreClamped) {
  int i = 0;
  float f = 0;
  ReadSectionOf("[S]\nI=1e300; F=-1e300\n", "[S]", [&](TReadNF& r) {
    r.AddInt("i", &i);
    r.AddFloat("f", &f);
  });
  EXPECT_EQ(i, 2147483647);
  EXPECT_TRUE(std::isinf(f) && f < 0);
}

TEST(KeywordFileReading, AMissingFileOrSectionKeepsTheDefaults) {
  TReadNF reader;
  EXPECT_EQ(reader.Open("/nonexistent/dir/settings.ini", 0), nullptr);
  EXPECT_EQ(reader.FindSection("[Common]"), 0);
  double v = 3;
  reader.AddDouble("v", &v);
  reader.ReadSection(1);
  EXPECT_EQ(v, 3);
  EXPECT_EQ(ReadSectionOf("[Other]\nV=1\n", "[Common]", [&](TReadNF& r) { r.AddDouble("v", &v); }),
            0);
  EXPECT_EQ(v, 3);
}

TEST(KeywordFileReading, NextSectionListsTheSectionLines) {
  ScratchDirectory dir;
  WriteBytes(dir / "data.ini", "[A]\nx=1\n[B]\n[C]\n");
  TReadNF reader(dir / "data.ini", 0);
  EXPECT_EQ(reader.NextSection(), "[A]");
  EXPECT_EQ(reader.NextSection(), "[B]");
  EXPECT_EQ(reader.NextSection(), "[C]");
  EXPECT_EQ(reader.NextSection(), "");
}

// Damaged input of every kind: the reader must neither crash nor read or
// write outside its buffers and the caller's targets (checked under the
// sanitizers).
TEST(KeywordFileReading, SurvivesDamagedInput) {
  std::mt19937 random(12345);
  const std::string alphabet = "[]{}()=;,!/\"^ \n\r\tabxyz0123456789.-e";
  std::vector<std::string> inputs = {
      "",
      "[S]",
      "[S]\n{",
      "[S]\nv(",
      "[S]\nv(3",
      "[S]\nv=\"",
      "[S]\nt=\"",
      "[S]\nt=,,,,",
      "[S]\nc=\"\"\"\"",
      "[S]\n" + std::string(5000, 'v') + "=1\n",
      "[S]\nt=\"" + std::string(3000, 'x') + "\"\nv=2\n",
      "[S]\nc=" + std::string(1200, 'y') + "\n",
      std::string("[S]\nv=1\0v=2\n", 12),
  };
  for (int n = 0; n < 300; ++n) {
    std::string s = "[S]\n";
    const int length = static_cast<int>(random() % 700);
    for (int k = 0; k < length; ++k) s += alphabet[random() % alphabet.size()];
    inputs.push_back(s);
  }
  for (int n = 0; n < 50; ++n) {
    std::string s = "[S]\n";
    for (int k = 0; k < 600; ++k) s += static_cast<char>(random() % 256);
    inputs.push_back(s);
  }
  for (const std::string& input : inputs) {
    double v[4] = {};
    std::string t[2];
    char c[16] = "";
    char b0[8] = "", b1[8] = "";
    char* b[2] = {b0, b1};
    ReadSectionOf(input, "[s]", [&](TReadNF& r) {
      r.AddDouble("v", v, 4);
      r.AddString("t", t, 2);
      r.AddChars("c", c);
      r.AddCharsArray("b", b, 2, 8);
    });
    EXPECT_LT(std::strlen(c), sizeof c);
  }
}

}  // namespace

// Every section of a file of many, looked up in turn, reads each line a
// bounded number of times: the sections are found through an index.
TEST(KeywordFileReading, ReadingEverySectionOfALongFileIsOnePass) {
  constexpr int kSections = 3000;
  std::string text;
  for (int k = 0; k < kSections; ++k)
    text += "[S_" + std::to_string(k) + "]\nv=" + std::to_string(k) + "\n\n";
  ScratchDirectory dir;
  WriteBytes(dir / "many.ini", text);
  const TKeywordFileWork before = KeywordFileWork();
  TReadNF reader(dir / "many.ini", 0);
  for (int k = kSections - 1; k >= 0; --k) {
    ASSERT_EQ(reader.FindSection("[s_" + std::to_string(k) + "]"), 1);
    double v = -1;
    reader.AddDouble("v", &v);
    reader.ReadSection();
    EXPECT_EQ(v, k);
  }
  EXPECT_EQ(reader.FindSection("[S_missing]"), 0);
  reader.Close();
  const long long lines = 3LL * kSections;
  EXPECT_LE(KeywordFileWork().linesRead - before.linesRead, 2 * lines);
}

TEST(KeywordFileReading, OfTwoSectionsOfOneNameTheFirstIsRead) {
  double x = 0;
  ReadSectionOf("[A]\nx=1\n[B]\n[a]\nx=2\n", "[A]", [&](TReadNF& r) { r.AddDouble("x", &x); });
  EXPECT_EQ(x, 1);
}

TEST(KeywordFileReading, RecordLinesAreCountedAndOneCutOffByTheEndIsNot) {
  struct Case {
    const char* content;
    int records;
  };
  const Case cases[] = {
      {"[S]\n{ a=1 }\n{ a=2 }\n", 2},
      {"[S]\n{ a=1 }\n\n! comment\n{ a=2 }\n[T]\n{ a=3 }\n", 2},
      {"[S]\n{ a=1 }\n{ a=2 }", 2},
      {"[S]\n{ a=1 }\n{ a=2 } \r", 2},
      {"[S]\n{ a=1 }\n{ a=2; Glass=\"F2_sch", 1},
      {"[S]\n{ a=1 }\n{", 1},
      {"[S]\nA=1\n", 0},
  };
  for (const Case& c : cases) {
    ScratchDirectory dir;
    WriteBytes(dir / "data.ini", c.content);
    TReadNF reader(dir / "data.ini", 0);
    ASSERT_EQ(reader.FindSection("[S]"), 1);
    reader.ReadSection();
    EXPECT_EQ(reader.RecordCount(), c.records) << c.content;
  }
}
