#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "foundation/keyword_file.h"
#include "tests/support/file_contents.h"
#include "tests/support/scratch_directory.h"

namespace {

const std::string kThreeSections =
    "[First]\nA=1; B=2\n\n[Second]\nX=\"old\"\nY=3\n\n[Third]\r\n{ Q=1 }\r\n! comment\r\n";

// Rewrites the given sections of a file with one line each.
void Rewrite(const std::string& path, int mode,
             std::initializer_list<std::pair<const char*, const char*>> sections) {
  TReadNF writer;
  std::FILE* out = writer.Open(path, mode);
  ASSERT_NE(out, nullptr);
  for (const auto& [name, line] : sections) {
    writer.RewriteSection(name);
    std::fprintf(out, "%s\n", line);
  }
  writer.EndSection();
  writer.Close();
  EXPECT_FALSE(writer.UpdateFailed());
}

TEST(KeywordFileUpdate, RewritingASectionKeepsEveryOtherByteForByte) {
  struct Case {
    const char* section;
    std::string expected;
  };
  const Case cases[] = {
      {"[Second]", "[First]\nA=1; B=2\n\n[Second]\nX=\"new\"\n[Third]\r\n{ Q=1 }\r\n! comment\r\n"},
      {"[first]",
       "[First]\nX=\"new\"\n[Second]\nX=\"old\"\nY=3\n\n[Third]\r\n{ Q=1 }\r\n! comment\r\n"},
      {"[Third]", "[First]\nA=1; B=2\n\n[Second]\nX=\"old\"\nY=3\n\n[Third]\r\nX=\"new\"\n"},
      {"[Fourth]", kThreeSections + "[Fourth]\nX=\"new\"\n"},
  };
  for (const Case& c : cases) {
    ScratchDirectory dir;
    WriteBytes(dir / "system.os", kThreeSections);
    Rewrite(dir / "system.os", 1, {{c.section, "X=\"new\""}});
    EXPECT_EQ(ReadBytes(dir / "system.os"), c.expected) << c.section;
    EXPECT_FALSE(std::filesystem::exists(dir / "readnf.tmp"));
  }
}

TEST(KeywordFileUpdate, SeveralSectionsThroughOneStream) {
  ScratchDirectory dir;
  WriteBytes(dir / "system.os", kThreeSections);
  Rewrite(dir / "system.os", 1, {{"[Third]", "T=3"}, {"[First]", "F=1"}, {"[New]", "N=0"}});
  EXPECT_EQ(ReadBytes(dir / "system.os"),
            "[First]\nF=1\n[Second]\nX=\"old\"\nY=3\n\n[Third]\r\nT=3\n[New]\nN=0\n");
}

TEST(KeywordFileUpdate, MissingFileIsCreatedAndModeTwoStartsAfresh) {
  ScratchDirectory dir;
  Rewrite(dir / "new.ini", 1, {{"[Common]", "Nray=5"}});
  EXPECT_EQ(ReadBytes(dir / "new.ini"), "[Common]\nNray=5\n");
  Rewrite(dir / "new.ini", 2, {{"[Save]", "Enable=1"}});
  EXPECT_EQ(ReadBytes(dir / "new.ini"), "[Save]\nEnable=1\n");

  TReadNF empty(dir / "empty.ini", 2);
  empty.Close();
  EXPECT_TRUE(std::filesystem::exists(dir / "empty.ini"));
  EXPECT_EQ(ReadBytes(dir / "empty.ini"), "");
}

TEST(KeywordFileUpdate, ASectionLineAtTheEndWithoutLineEndIsRewrittenNotRepeated) {
  ScratchDirectory dir;
  WriteBytes(dir / "a.ini", "[A]\nx=1\n[B]");
  Rewrite(dir / "a.ini", 1, {{"[B]", "y=2"}});
  EXPECT_EQ(ReadBytes(dir / "a.ini"), "[A]\nx=1\n[B]\ny=2\n");
  WriteBytes(dir / "b.ini", "[A]\nx=1");
  Rewrite(dir / "b.ini", 1, {{"[B]", "y=2"}});
  EXPECT_EQ(ReadBytes(dir / "b.ini"), "[A]\nx=1\n[B]\ny=2\n");
}

TEST(KeywordFileUpdate, ExtendAddsAfterTheLastLineOfTheBody) {
  ScratchDirectory dir;
  WriteBytes(dir / "a.ini", "[A]\nx=1\n\n\n[B]\nz=3\n");
  TReadNF writer;
  std::FILE* out = writer.Open(dir / "a.ini", 1);
  writer.ExtendSection("[A]");
  std::fprintf(out, "y=2\n");
  writer.Close();
  EXPECT_EQ(ReadBytes(dir / "a.ini"), "[A]\nx=1\ny=2\n\n\n[B]\nz=3\n");
}

TEST(KeywordFileUpdate, ReadingWhileUpdating) {
  ScratchDirectory dir;
  WriteBytes(dir / "a.ini", kThreeSections);
  TReadNF file;
  std::FILE* out = file.Open(dir / "a.ini", 1);
  file.RewriteSection("[First]");
  std::fprintf(out, "A=10\n");
  double a = 0, y = 0;
  ASSERT_EQ(file.FindSection("[First]"), 1);
  file.AddDouble("a", &a);
  file.ReadSection();
  ASSERT_EQ(file.FindSection("[Second]"), 1);
  file.AddDouble("y", &y);
  file.ReadSection();
  file.Close();
  EXPECT_EQ(a, 10);
  EXPECT_EQ(y, 3);
  // The sections read on the way stay in the new file as they were.
  EXPECT_EQ(ReadBytes(dir / "a.ini"),
            "[First]\nA=10\n[Second]\nX=\"old\"\nY=3\n\n[Third]\r\n{ Q=1 }\r\n! comment\r\n");
}

// A writer that dies in the middle of a section (a crash, a kill) leaves the
// old file as it was.
TEST(KeywordFileUpdate, AnInterruptedUpdateLeavesTheFileWhole) {
  for (int mode : {1, 2}) {
    ScratchDirectory dir;
    WriteBytes(dir / "system.os", kThreeSections);
    const pid_t child = ::fork();
    if (child == 0) {
      TReadNF* writer = new TReadNF;
      std::FILE* out = writer->Open(dir / "system.os", mode);
      writer->RewriteSection("[Second]");
      std::fprintf(out, "X=\"half");
      std::fflush(out);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(ReadBytes(dir / "system.os"), kThreeSections) << "mode " << mode;
  }
}

TEST(KeywordFileUpdate, AFailedWriteKeepsTheOldFileAndIsReported) {
  ScratchDirectory dir;
  // A directory in place of the data file: the new content cannot replace it.
  std::filesystem::create_directory(dir / "settings.ini");
  TReadNF writer;
  std::FILE* out = writer.Open(dir / "settings.ini", 2);
  ASSERT_NE(out, nullptr);
  writer.RewriteSection("[Common]");
  std::fprintf(out, "x=1\n");
  writer.Close();
  EXPECT_TRUE(writer.UpdateFailed());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "settings.ini"));
}

TEST(KeywordFileUpdate, UpdatesInOneDirectoryAtTheSameTimeDoNotMeet) {
  ScratchDirectory dir;
  WriteBytes(dir / "a.ini", "[A]\nold=1\n[Z]\nz=1\n");
  WriteBytes(dir / "b.ini", "[B]\nold=2\n");
  TReadNF first, second, reader;
  std::FILE* a = first.Open(dir / "a.ini", 1);
  std::FILE* b = second.Open(dir / "b.ini", 1);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  first.RewriteSection("[A]");
  second.RewriteSection("[B]");
  std::fprintf(a, "new=1\n");
  std::fprintf(b, "new=2\n");
  // Any object's Close removes a "readnf.tmp"; the others go on.
  reader.Open(dir / "a.ini", 0);
  reader.Close();
  second.Close();
  first.Close();
  EXPECT_EQ(ReadBytes(dir / "a.ini"), "[A]\nnew=1\n[Z]\nz=1\n");
  EXPECT_EQ(ReadBytes(dir / "b.ini"), "[B]\nnew=2\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            2);
}

TEST(KeywordFileUpdate, NoWorkingFileIsLeftAfterClose) {
  ScratchDirectory dir;
  WriteBytes(dir / "a.ini", "[A]\n");
  WriteBytes(dir / "readnf.tmp", "left by an earlier run");
  {
    TReadNF reader(dir / "a.ini", 0);
    reader.Close();
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "readnf.tmp"));
  Rewrite(dir / "a.ini", 1, {{"[A]", "v=1"}});
  EXPECT_FALSE(std::filesystem::exists(dir / "readnf.tmp"));
}

}  // namespace

namespace {

// A file of n sections "[S_k]" of two lines each.
std::string ManySections(int n, const char* value) {
  std::string text;
  for (int k = 1; k <= n; ++k)
    text += "[S_" + std::to_string(k) + "]\nv=" + value + "\nw=" + std::to_string(k) + "\n";
  return text;
}

long long LinesOf(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

}  // namespace

// Sections rewritten in the order of the file, or appended to a new one, cost
// one pass over the file however many there are: the file is written once.
TEST(KeywordFileUpdate, SectionsWrittenInTheirOrderCostOnePass) {
  constexpr int kSections = 3000;
  for (const bool fresh : {true, false}) {
    SCOPED_TRACE(fresh ? "a new file" : "an existing file");
    ScratchDirectory dir;
    const std::string path = dir / "many.ini";
    if (!fresh) WriteBytes(path, ManySections(kSections, "old"));
    const TKeywordFileWork before = KeywordFileWork();
    TReadNF writer;
    std::FILE* out = writer.Open(path, 1);
    ASSERT_NE(out, nullptr);
    for (int k = 1; k <= kSections; ++k) {
      writer.RewriteSection("[S_" + std::to_string(k) + "]");
      std::fprintf(out, "v=new\nw=%d\n", k);
      writer.EndSection();
    }
    writer.Close();
    const TKeywordFileWork after = KeywordFileWork();
    const std::string written = ReadBytes(path);
    EXPECT_EQ(written, ManySections(kSections, "new"));
    const auto size = static_cast<long long>(written.size());
    // The old body lines are read and skipped, the rest copied once.
    EXPECT_LE(after.linesRead - before.linesRead, 2 * LinesOf(written));
    // Section lines into the working file, then the whole new file.
    EXPECT_LE(after.bytesWritten - before.bytesWritten, 2 * size);
  }
}

TEST(KeywordFileUpdate, ASectionNamedAgainIsFoundWhereItNowStands) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> rewrites;
    const char* expected;
  };
  const Case cases[] = {
      // The same section twice: the second body replaces the first.
      {{{"[A]", "x=2"}, {"[B]", "y=2"}, {"[A]", "x=3"}}, "[A]\nx=3\n[B]\ny=2\n[C]\nz=1\n"},
      // Against the order of the file.
      {{{"[C]", "z=2"}, {"[A]", "x=2"}}, "[A]\nx=2\n[B]\ny=1\n[C]\nz=2\n"},
      // An appended section rewritten after a section before it.
      {{{"[D]", "d=1"}, {"[B]", "y=2"}, {"[D]", "d=2"}},
       "[A]\nx=1\n[B]\ny=2\n[C]\nz=1\n[D]\nd=2\n"},
  };
  for (const Case& c : cases) {
    ScratchDirectory dir;
    WriteBytes(dir / "a.ini", "[A]\nx=1\n[B]\ny=1\n[C]\nz=1\n");
    TReadNF writer;
    std::FILE* out = writer.Open(dir / "a.ini", 1);
    ASSERT_NE(out, nullptr);
    for (const auto& [name, line] : c.rewrites) {
      writer.RewriteSection(name);
      std::fprintf(out, "%s\n", line);
    }
    writer.Close();
    EXPECT_EQ(ReadBytes(dir / "a.ini"), c.expected);
  }
}

TEST(KeywordFileUpdate, OfTwoSectionsOfOneNameTheFirstIsRewritten) {
  ScratchDirectory dir;
  WriteBytes(dir / "a.ini", "[A]\nx=1\n[B]\n[A]\nx=2\n");
  Rewrite(dir / "a.ini", 1, {{"[B]", "y=1"}, {"[A]", "x=3"}});
  EXPECT_EQ(ReadBytes(dir / "a.ini"), "[A]\nx=3\n[B]\ny=1\n[A]\nx=2\n");
}

TEST(KeywordFileUpdate, OnlyReadingLeavesTheFileUntouched) {
  ScratchDirectory dir;
  WriteBytes(dir / "a.ini", kThreeSections);
  const auto written = std::filesystem::last_write_time(dir / "a.ini");
  TReadNF file;
  ASSERT_NE(file.Open(dir / "a.ini", 1), nullptr);
  double y = 0;
  ASSERT_EQ(file.FindSection("[Second]"), 1);
  file.AddDouble("y", &y);
  file.ReadSection();
  file.Close();
  EXPECT_EQ(y, 3);
  EXPECT_EQ(ReadBytes(dir / "a.ini"), kThreeSections);
  EXPECT_EQ(std::filesystem::last_write_time(dir / "a.ini"), written);
}

namespace {

// The file as a list of lines, updated as the format says: a section is the
// first whole line of its name from the top, its body runs to the next line
// that begins with '[', and a missing section is appended at the end.
struct ModelFile {
  std::vector<std::string> lines;

  static std::string Lowered(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  void Rewrite(const std::string& name, const std::vector<std::string>& body) {
    std::size_t at = 0;
    while (at < lines.size() && Lowered(lines[at]) != Lowered(name)) ++at;
    if (at == lines.size()) lines.push_back(name);
    std::size_t end = at + 1;
    while (end < lines.size() && lines[end][0] != '[') ++end;
    lines.erase(lines.begin() + static_cast<long>(at) + 1, lines.begin() + static_cast<long>(end));
    lines.insert(lines.begin() + static_cast<long>(at) + 1, body.begin(), body.end());
  }
  std::string Text() const {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }
};

}  // namespace

// Random files and random sequences of rewrites, in and against the order of
// the file, of missing sections and of sections named twice, against the
// model of the format.
TEST(KeywordFileUpdate, AnySequenceOfRewritesGivesTheFileTheFormatDescribes) {
  std::mt19937 random(2027);
  const char* names[] = {"[A]", "[b]", "[B]", "[C]", "[Dee]", "[E]"};
  for (int trial = 0; trial < 300; ++trial) {
    ModelFile model;
    const int sections = static_cast<int>(random() % 5);
    for (int k = 0; k < sections; ++k) {
      model.lines.push_back(names[random() % 6]);
      for (int b = static_cast<int>(random() % 3); b > 0; --b)
        model.lines.push_back("v" + std::to_string(random() % 100) + "=1");
    }
    ScratchDirectory dir;
    WriteBytes(dir / "f.ini", model.Text());
    TReadNF writer;
    std::FILE* out = writer.Open(dir / "f.ini", 1);
    ASSERT_NE(out, nullptr);
    std::string steps;
    for (int r = static_cast<int>(random() % 6); r > 0; --r) {
      const std::string name = names[random() % 6];
      std::vector<std::string> body;
      for (int b = static_cast<int>(random() % 3); b > 0; --b)
        body.push_back("n" + std::to_string(random() % 100) + "=2");
      writer.RewriteSection(name);
      for (const std::string& line : body) std::fprintf(out, "%s\n", line.c_str());
      if (random() % 2) writer.EndSection();
      model.Rewrite(name, body);
      steps += name + " ";
    }
    writer.Close();
    EXPECT_EQ(ReadBytes(dir / "f.ini"), model.Text()) << "rewrites " << steps;
  }
}
