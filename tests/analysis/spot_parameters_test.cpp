// Section "[Spot]" of the settings file: the bytes written for a table of
// records, and the records read back from them.
#include "analysis/spot_parameters.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/keyword_file.h"
#include "tests/support/file_contents.h"
#include "tests/support/scratch_directory.h"

namespace {

void Write(const std::string& path, const TSpotParameters& p) {
  TReadNF file;
  ASSERT_NE(file.Open(path, 1), nullptr);
  WriteSpotSection(file, p);
  file.Close();
  ASSERT_FALSE(file.UpdateFailed());
}

void Read(const std::string& path, TSpotParameters& p) {
  TReadNF file;
  ASSERT_NE(file.Open(path, 0), nullptr);
  ReadSpotSection(file, p);
}

TEST(SpotSection, IsWrittenByteForByteAndReadsBackAsWritten) {
  struct Case {
    TSpotParameters record;
    const char* body;
  } cases[] = {
      {TSpotParameters{},
       "Field=150\nNray=1000\nPosition=1, 1;\nBkColor=0, 0, 0;\nScale=0;\n"
       "Mmin=1e+20; Mmax=-1e+20;\nSmin=1e+20; Smax=-1e+20;\n\n"},
      {TSpotParameters{90, 2500, 2, {-30, 4000}, {255, 128, 1}, -0.125, 0.0625, -1.5e-07, 12345.5},
       "Field=90\nNray=2500\nPosition=-30, 4000;\nBkColor=255, 128, 1;\nScale=2;\n"
       "Mmin=-0.125; Mmax=0.0625;\nSmin=-1.5e-07; Smax=12345.5;\n\n"},
      {TSpotParameters{20, 1, 1, {0, 0}, {7, 8, 9}, 0.0, 1e-300, -2.5e+15, 3.0},
       "Field=20\nNray=1\nPosition=0, 0;\nBkColor=7, 8, 9;\nScale=1;\n"
       "Mmin=0; Mmax=1e-300;\nSmin=-2.5e+15; Smax=3;\n\n"},
  };
  const std::string before = "[Aberrations Window]\nScale=1;\n\n",
                    after = "[Properties table]\nPosition=5, 6\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    ScratchDirectory scratch;
    const std::string path = scratch / "RizAzi2Z.ini";
    WriteBytes(path, before + "[Spot]\nField=1\nNray=2\n\n" + after);
    Write(path, c.record);
    EXPECT_EQ(ReadBytes(path), before + "[Spot]\n" + c.body + after);

    TSpotParameters back{1, 2, 3, {4, 5}, {6, 7, 8}, 9, 10, 11, 12};
    Read(path, back);
    EXPECT_EQ(back.Field, c.record.Field);
    EXPECT_EQ(back.Nray, c.record.Nray);
    EXPECT_EQ(back.Scale, c.record.Scale);
    EXPECT_EQ(back.Position[0], c.record.Position[0]);
    EXPECT_EQ(back.Position[1], c.record.Position[1]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(back.BkColor[i], c.record.BkColor[i]);
    EXPECT_EQ(back.Mmin, c.record.Mmin);
    EXPECT_EQ(back.Mmax, c.record.Mmax);
    EXPECT_EQ(back.Smin, c.record.Smin);
    EXPECT_EQ(back.Smax, c.record.Smax);
  }
}

// Before reading, the place, the colour and the scale take "none kept",
// "black" and "Auto"; the other keys a section lacks keep what they held.
TEST(SpotSection, KeysTheSectionLacks) {
  ScratchDirectory scratch;
  const std::string path = scratch / "RizAzi2Z.ini";
  WriteBytes(path, "[Spot]\nNray=400\nSmax=2.5\n");
  TSpotParameters p{90, 2500, 2, {30, 40}, {255, 128, 1}, -0.125, 0.0625, -1.5e-07, 12345.5};
  Read(path, p);
  EXPECT_EQ(p.Field, 90);
  EXPECT_EQ(p.Nray, 400);
  EXPECT_EQ(p.Scale, 0);
  EXPECT_EQ(p.Position[0], -1);
  EXPECT_EQ(p.Position[1], -1);
  EXPECT_EQ(p.BkColor[0] + p.BkColor[1] + p.BkColor[2], 0);
  EXPECT_EQ(p.Mmin, -0.125);
  EXPECT_EQ(p.Mmax, 0.0625);
  EXPECT_EQ(p.Smin, -1.5e-07);
  EXPECT_EQ(p.Smax, 2.5);
}

}  // namespace
