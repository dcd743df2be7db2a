// What the writer makes of values it did not compute: a value read and not
// changed goes back into the file as it stood, also where the writer holds
// it as a difference of vertices or took it back from another temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/optical_system.h"
#include "optics/system/system_file.h"
#include "tests/support/file_contents.h"
#include "tests/support/report_log.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/tolerances.h"

namespace {

class SystemFileValues : public ::testing::Test {
 protected:
  void SetUp() override { SetProgramGlassCatalog(&catalog_); }
  void TearDown() override { SetProgramGlassCatalog(nullptr); }
  std::string Path(const char* name) const { return scratch_ / name; }

  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
  ScratchDirectory scratch_;
  ReportLog reports_;
};

std::string Section(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  const std::size_t b = text.find(to, a);
  return a == std::string::npos || b == std::string::npos ? std::string() : text.substr(a, b - a);
}

std::string CommonSection(int coord, const char* temperature, int surfaces) {
  return std::string("[Common]\nName=Typed values\nLambda=0.55\nWeight=1\nTemperature=") + temperature +
         "; Pressure=760\nCoord=" + std::to_string(coord) + "\nUnit=1\nAlfaM=4.75041,5.5,0.1;\nNsurf=" +
         std::to_string(surfaces) + "\n\n";
}

// Records as the writer prints them, holding the values typed: radii,
// positions, decentres, tilts and diameters, behind glass (which a
// temperature other than 20 degrees expands) and behind air (a glass of no
// name).
const std::vector<std::string> kRelativeRecords = {
    "{ R=0; Glass=\"\"; Dx=100; DextY=10; }",
    "{ R=4.75041; Glass=\"n-bk7_schott\"; Dx=4.75041; DextY=5.5; }",
    "{ R=-5.5; Glass=\"\"; Dx=5.5; Dy=1e-07; DextY=4.75041; }",
    "{ R=123456.789; Glass=\"n-bk7_schott\"; Dx=0.1; AlfaY=5.5; DextY=10; }",
    "{ R=0.1; Glass=\"\"; Dx=123456.789; AlfaZ=0.1; DextY=10; }",
    "{ R=0; Glass=\"\"; DextY=10; }",
};
const std::vector<std::string> kAbsoluteRecords = {
    "{ R=0; Glass=\"\"; DextY=10; }",
    "{ R=4.75041; Glass=\"n-bk7_schott\"; Dx=4.75041; DextY=5.5; }",
    "{ R=-5.5; Glass=\"\"; Dx=5.5; Dy=1e-07; DextY=4.75041; }",
    "{ R=123456.789; Glass=\"n-bk7_schott\"; Dx=10.1; AlfaY=5.5; DextY=10; }",
    "{ R=0.1; Glass=\"\"; Dx=20.1; Dz=0.1; AlfaZ=0.1; DextY=10; }",
    "{ R=0; Glass=\"\"; Dx=123456.789; DextY=10; }",
};

TEST_F(SystemFileValues, TypedValuesAreWrittenBackAsTyped) {
  for (const int coord : {0, 1}) {
    for (const char* temperature : {"20", "35", "-12.5"}) {
      SCOPED_TRACE(std::string(coord ? "absolute" : "relative") + " positions at " + temperature);
      const std::vector<std::string>& records = coord ? kAbsoluteRecords : kRelativeRecords;
      std::string surfaces = "[Surfaces]\n";
      for (const std::string& r : records) surfaces += r + "\n";
      surfaces += "\n";
      const std::string path = Path("typed.os");
      WriteBytes(path, CommonSection(coord, temperature, static_cast<int>(records.size())) + surfaces +
                           "[Remark]\n");
      TOpticalSystem read;
      ASSERT_EQ(ReadSystemFile(read, path.c_str(), 0), 1);
      ASSERT_EQ(WriteSystemFile(read, path.c_str()), 1);
      const std::string text = ReadBytes(path);
      EXPECT_EQ(Section(text, "[Surfaces]", "[Remark]"), surfaces);
      EXPECT_NE(text.find("\nAlfaM=4.75041,5.5,0.1;\n"), std::string::npos) << text;

      TOpticalSystem again;
      ASSERT_EQ(ReadSystemFile(again, path.c_str(), 0), 1);
      ASSERT_EQ(again.Count(), read.Count());
      for (int i = 0; i < read.Count(); ++i) {
        const TSurface& a = *read.Surface(i);
        const TSurface& b = *again.Surface(i);
        EXPECT_EQ(a.General.R, b.General.R) << i;
        EXPECT_EQ(a.General.DextY, b.General.DextY) << i;
        for (const auto& [p, q] : {std::pair{a.GetOrigin(), b.GetOrigin()}, {a.GetAngles(), b.GetAngles()}}) {
          EXPECT_EQ(p.x, q.x) << i;
          EXPECT_EQ(p.y, q.y) << i;
          EXPECT_EQ(p.z, q.z) << i;
        }
      }
      for (int k = 0; k < 3; ++k) EXPECT_EQ(read.Info.AlfaM[k], again.Info.AlfaM[k]) << k;
    }
  }
}

// A relative file holds the gaps between vertices kept as positions: each
// gap is written as the decimal difference of the positions typed, not as
// the noise of the binary one.
TEST_F(SystemFileValues, GapsAreWrittenAsTheDifferencesOfTheVerticesTyped) {
  struct Vertex {
    double x, y;
  };
  const Vertex vertices[] = {{0, 0}, {0.1, 0}, {0.3, 1e-7}, {10.3, 1e-7}, {10.35, 0.3}, {123456.7, 0.3}};
  // The gaps by hand, in decimals.
  const char* const gaps[] = {"Dx=0.1; ", "Dx=0.2; Dy=1e-07; ", "Dx=10; ", "Dx=0.05; Dy=0.2999999; ",
                              "Dx=123446.35; "};
  TOpticalSystem system;
  for (const Vertex& v : vertices) {
    TSurface* s = system.AddSurface(new TSurface(v.x, v.y, 0.0));
    s->General.DextY = s->General.DextX = 5.0;
  }
  system.Info.Coord = 0;
  const std::string path = Path("gaps.os");
  ASSERT_EQ(WriteSystemFile(system, path.c_str()), 1);
  const std::string text = ReadBytes(path);
  for (const char* gap : gaps) EXPECT_NE(text.find(std::string("; ") + gap + "DextY="), std::string::npos) << gap;

  TOpticalSystem read;
  ASSERT_EQ(ReadSystemFile(read, path.c_str(), 0), 1);
  ASSERT_EQ(read.Count(), system.Count());
  for (int i = 0; i < read.Count(); ++i) {
    // Summed up again, the gaps give the vertices within their rounding.
    const DPOINT3 o = read.Surface(i)->GetOrigin();
    EXPECT_NEAR(o.x, vertices[i].x, 1e-10) << i;
    EXPECT_NEAR(o.y, vertices[i].y, kFewUlps) << i;
  }
}

}  // namespace
