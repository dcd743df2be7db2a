// The ".len" description of a system with a stop, a catalog glass, a bare
// index, a mirror, aspheric surfaces of two kinds and a holographic surface,
// against a file written by hand from the format; and its writing beside the
// system file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "optics/image/system_image.h"
#include "properties/windows/lens_file_export.h"
#include "tests/support/scratch_directory.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void AddSurface(TSystemImage& system, double x, double dextY, const char* glass) {
  auto* s = new TSurface(x, 0.0, 0.0);
  system.AddSurface(s);
  s->General.TypeAspher = ShapePlane;
  s->General.DextY = s->General.DextX = dextY;
  s->General.Glass = glass;
}

void MakeSystem(TSystemImage& system) {
  system.Name = "doublet.os";
  system.Info.Spectrum.Allocate(3, 1);
  const TSpectralInfo lines[] = {{0.5876, 1.0}, {0.4861, 0.5}, {0.6563, 0.5}};
  for (int i = 0; i < 3; ++i) system.Info.Spectrum[i] = lines[i];
  system.Info.LambdaW = 0.5876;
  AddSurface(system, 0.0, 10.0, "");
  AddSurface(system, 10.0, 12.5, "n-bk7_schott");
  system.Surface(1)->General.TypeAspher = ShapeSphere;
  system.Surface(1)->SetRadius(50.0);
  system.Info.StopIndex = 1;
  AddSurface(system, 16.0, 12.5, "1.0");
  const double standard[] = {-0.025, 0.5, 1e-6};
  ASSERT_EQ(system.Surface(2)->SetAspheric(ShapeAsphereStandard, standard, 3), 1);
  AddSurface(system, 20.0, 15.0, "refl");
  const double type1[] = {-200.0, 1e-5};
  ASSERT_EQ(system.Surface(3)->SetAspheric(ShapeAsphereType1, type1, 2), 1);
  AddSurface(system, 30.0, 8.0, "");
  THOEParameters hoe;
  hoe.Mhxy = 1.0;
  hoe.Wlh = 0.6328;
  hoe.pD = 1;
  hoe.Vh.Allocate(3, 1);
  const double phase[] = {-1e-3, 0.0, 5e-6};
  for (int k = 0; k < 3; ++k) hoe.Vh[k] = phase[k];
  system.Surface(4)->SetHOEParameters(&hoe, 0);
  AddSurface(system, 80.0, 5.0, "");
}

TEST(LensFileExport, WritesEverySurfaceAsTheFormatGivesIt) {
  TSystemImage system;
  MakeSystem(system);
  EXPECT_EQ(LenFileText(system), ReadText(std::string(RUV_FIXTURES) + "/properties/doublet.len"));
}

TEST(LensFileExport, TheSpectrumLinesAndTheFramesOfTheGaps) {
  struct Case {
    std::vector<TSpectralInfo> spectrum;
    double lambdaW;
    const char* wavelengths;
    const char* weights;
  };
  const std::vector<Case> cases = {
      {{{0.55, 2.0}}, 0.55, "wl=0.00055\n", "wtl=2\n"},
      // The main line is the last equal to the working wavelength, the first
      // when none is; the others keep their order.
      {{{0.5, 1.0}, {0.6, 3.0}, {0.6, 4.0}}, 0.6, "wl=0.0006, 0.0005\n", "wtl=4, 1, 3\n"},
      {{{0.5, 1.0}, {0.6, 3.0}}, 0.7, "wl=0.0007, 0.0005, 0.0006\n", "wtl=1, 3\n"},
  };
  for (const Case& c : cases) {
    TSystemImage system;
    MakeSystem(system);
    system.Info.Spectrum.Allocate(static_cast<int>(c.spectrum.size()), 1);
    for (std::size_t i = 0; i < c.spectrum.size(); ++i) system.Info.Spectrum[i] = c.spectrum[i];
    system.Info.LambdaW = c.lambdaW;
    const std::string text = LenFileText(system);
    EXPECT_NE(text.find(std::string("\n") + c.wavelengths + c.weights), std::string::npos) << text;
  }
  TSystemImage global;
  MakeSystem(global);
  global.Info.Coord = 1;
  const std::string text = LenFileText(global);
  EXPECT_NE(text.find("wtl=1, 0.5, 0.5\ncom\n/1/ h=10 eos\n"), std::string::npos) << text;
  EXPECT_NE(text.find("/6/ d=80 h=5 eos"), std::string::npos) << "global places: " << text;
}

// Surface 3 of the doublet given each shape: the conic writes its radius and
// "e", the polynomials their coefficients under their own keys (type 1 with
// the lens programs' sign), the rest their radius alone.
TEST(LensFileExport, EachShapeWritesItsOwnKeys) {
  struct Case {
    int code;
    std::vector<double> coefficients;
    const char* line;
  };
  const std::vector<Case> cases = {
      {ShapeConic, {-40.0, 0.6}, "/3/ d=6 h=12.5 r=-40 e=0.6 eos"},
      {ShapeConic, {0.0, 0.25}, "/3/ d=6 h=12.5 e=0.25 eos"},
      {ShapeAsphereType1, {-80.0, 2e-4}, "/3/ d=6 h=12.5 asz=1,1,80,-0.0002 eos"},
      {ShapeAsphereType2, {0.0125, -3e-7}, "/3/ d=6 h=12.5 asy=1,1,0.0125,-3e-07 eos"},
      {ShapeCylinder, {-20.0}, "/3/ d=6 h=12.5 r=-20 eos"},
      {ShapeCylinder, {0.0}, "/3/ d=6 h=12.5 eos"},
      {ShapeTorus, {30.0, 50.0}, "/3/ d=6 h=12.5 r=30 eos"},
  };
  for (const Case& c : cases) {
    TSystemImage system;
    MakeSystem(system);
    ASSERT_EQ(system.Surface(2)->SetAspheric(c.code, c.coefficients.data(),
                                             static_cast<int>(c.coefficients.size())),
              1);
    const std::string text = LenFileText(system);
    EXPECT_NE(text.find(c.line), std::string::npos) << c.line << " in\n" << text;
  }
}

TEST(LensFileExport, TheFileLiesBesideTheSystemFile) {
  ScratchDirectory scratch;
  TSystemImage system;
  MakeSystem(system);
  system.Name = (std::filesystem::path(scratch.path()) / "Doublet.os").string();
  EXPECT_EQ(LenFileName(system), (std::filesystem::path(scratch.path()) / "Doublet.len").string());
}

}  // namespace
