#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/keyword_file.h"
#include "tests/support/file_contents.h"
#include "tests/support/scratch_directory.h"

namespace {

// Every kind of value and line, printed the way the program's writers print
// them, reads back as written.
TEST(KeywordFileRoundTrip, EveryValueKindReadsBackAsWritten) {
  ScratchDirectory dir;
  const std::string path = dir / "system.os";
  const double dx[3] = {0, 1.25, -3e-7};
  const double ybeam[3] = {0, 7.5, 14};
  {
    TReadNF writer;
    std::FILE* out = writer.Open(path, 2);
    ASSERT_NE(out, nullptr);
    writer.RewriteSection("[System]");
    std::fprintf(out, "Temperature=%g; Pressure=%g\n", 21.5, 755.0);
    std::fprintf(out, "Position=%d, %d, %d, %d;\n", 10, -20, 300, 200);
    std::fprintf(out, "Glass=\"%s\"; R=%g\n", "BK7 G18_SCHOTT", 25.4);
    std::fprintf(out, "Name=\"%s\"\n", "lens; with, delimiters = ! / ( )");
    for (int i = 0; i < 3; ++i)
      std::fprintf(out, "dX(%d)=%g ; dY(%d)=%g; dZ(%d)=%g;\n", i, dx[i], i, -dx[i], i, 2 * dx[i]);
    for (int i = 0; i < 3; ++i)
      std::fprintf(out, "{ Ybeam=%g; Zbeam=%g; Wbeam=%g }\n", ybeam[i], 0.0, 1.0 / (i + 1));
    std::fprintf(out, "Count=%ld\n", 123456789L);
    std::fprintf(out, "Scale=%g\n", 0.125);
    writer.RewriteSection("[Files]");
    std::fprintf(out, "{ File=\"%s\"; }\n", "/home/user/optics/first.os");
    std::fprintf(out, "{ File=\"%s\"; }\n", "C:\\OPTICS\\SECOND.OS");
    writer.EndSection();
    writer.Close();
    ASSERT_FALSE(writer.UpdateFailed());
  }
  double temperature = 0, pressure = 0, r = 0, dxs[3] = {}, dys[3] = {}, dzs[3] = {};
  double yb[3] = {}, zb[3] = {}, wb[3] = {};
  int position[4] = {};
  long countValue = 0;
  float scale = 0;
  STRING glass, name;
  char files[2][TRead1NF::kLineSize] = {};
  char* fileBuffers[2] = {files[0], files[1]};
  TReadNF reader;
  ASSERT_NE(reader.Open(path, 0), nullptr);
  ASSERT_EQ(reader.FindSection("[System]"), 1);
  reader.AddDouble("Temperature", "Pressure", "R", &temperature, &pressure, &r);
  reader.AddInt("Position", position, 4);
  reader.AddString("Glass", "Name", &glass, &name);
  reader.AddDouble("dX", dxs, 3);
  reader.AddDouble("dY", dys, 3);
  reader.AddDouble("dZ", dzs, 3);
  reader.AddDouble("Ybeam", yb, 3);
  reader.AddDouble("Zbeam", zb, 3);
  reader.AddDouble("Wbeam", wb, 3);
  reader.AddLong("Count", &countValue);
  reader.AddFloat("Scale", &scale);
  reader.ReadSection();
  ASSERT_EQ(reader.FindSection("[Files]"), 1);
  reader.AddCharsArray("File", fileBuffers, 2, TRead1NF::kLineSize);
  reader.ReadSection(1);

  EXPECT_EQ(temperature, 21.5);
  EXPECT_EQ(pressure, 755);
  EXPECT_EQ(r, 25.4);
  EXPECT_EQ(std::vector<int>(position, position + 4), (std::vector<int>{10, -20, 300, 200}));
  EXPECT_EQ(glass, "BK7 G18_SCHOTT");
  EXPECT_EQ(name, "lens; with, delimiters = ! / ( )");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dxs[i], dx[i]);
    EXPECT_EQ(dys[i], -dx[i]);
    EXPECT_EQ(dzs[i], 2 * dx[i]);
    EXPECT_EQ(yb[i], ybeam[i]);
    EXPECT_EQ(zb[i], 0);
    EXPECT_NEAR(wb[i], 1.0 / (i + 1), 1e-6);
  }
  EXPECT_EQ(countValue, 123456789L);
  EXPECT_EQ(scale, 0.125f);
  EXPECT_STREQ(files[0], "/home/user/optics/first.os");
  EXPECT_STREQ(files[1], "C:\\OPTICS\\SECOND.OS");
}

// A settings file written on Windows, with CR LF line ends.
TEST(KeywordFileRoundTrip, FilesWithWindowsLineEnds) {
  ScratchDirectory dir;
  const std::string original =
      ReadBytes(std::string(RUV_FIXTURES) + "/foundation/windows_settings.ini");
  ASSERT_FALSE(original.empty());
  const std::string path = dir / "RizAzi2Z.ini";
  WriteBytes(path, original);

  double temperature = 0, yb[3] = {}, wb[3] = {};
  std::string name, file;
  TReadNF reader(path, 0);
  ASSERT_EQ(reader.FindSection("[common]"), 1);
  reader.AddDouble("temperature", &temperature);
  reader.AddString("name", &name);
  reader.ReadSection();
  ASSERT_EQ(reader.FindSection("[Fields]"), 1);
  reader.AddDouble("ybeam", yb, 3);
  reader.AddDouble("wbeam", wb, 3);
  reader.ReadSection();
  ASSERT_EQ(reader.FindSection("[Names]"), 1);
  reader.AddString("file", &file);
  reader.ReadSection(1);
  EXPECT_EQ(temperature, 20);
  EXPECT_EQ(name, "Cooke triplet");
  // The comment line restarts the numbering of the records after it.
  EXPECT_EQ(std::vector<double>(yb, yb + 3), (std::vector<double>{14, 10, 0}));
  EXPECT_EQ(wb[0], 0.25);
  EXPECT_EQ(file, "C:\\OPTICS\\COOKE.OS");

  // Rewriting one section leaves the others exactly as they were.
  TReadNF writer;
  std::FILE* out = writer.Open(path, 1);
  writer.RewriteSection("[Fields]");
  std::fprintf(out, "{ Ybeam=1; Zbeam=0; Wbeam=1 }\n");
  writer.Close();
  const std::string now = ReadBytes(path);
  const std::size_t fields = original.find("[Fields]\r\n") + 10;
  const std::size_t names = original.find("[Names]");
  EXPECT_EQ(
      now, original.substr(0, fields) + "{ Ybeam=1; Zbeam=0; Wbeam=1 }\n" + original.substr(names));
}

}  // namespace
