// The ".tti" settings file: every section round-trips byte for byte, and a
// missing section doesn't stop reading the rest; a damaged file, or one whose
// units or beam the system cannot take, is refused whole with a warning.
#include "synthesis/synthesis_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/system/report_sink.h"
#include "tests/support/scratch_directory.h"

namespace {

std::string Contents(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TSynthesisSettings Everything() {
  TSynthesisSettings s;
  s.MatrixSizeList = 3;
  s.ObjectSpaceCheck = 1;
  s.UnitBtn = 2;
  s.ColorScaleList = 1;
  s.SpectrumModeList = 1;
  s.TypeList = 3;
  s.ObjectSize = 0.123456789;
  s.Distance = 2500;
  s.DiameterInUnit = 0.004;
  s.Field = 1.5;
  s.NStrokes = 36;
  s.NGroup = 4;
  s.NStrokesMin = 3;
  s.NStrokesMax = 12;
  s.FileFon = "back.bmp";
  s.FileObject = "obj.bmp";
  s.BeamList = 2;
  s.DetectorList = 3;
  s.RoundDiameter = 0.01f;
  s.RectangleLy = 0.02f;
  s.RectangleLz = 0.03f;
  s.Matrix = {0.1f, 0.2f, 0.3f, 0.4f};
  s.DoubleArray = {1.5f, 2.5f, -0.5f, 0.25f};
  s.SingleLine = {7, 8, 9, 10};
  s.TransformerFile = "fibre.otd";
  s.Frequence = 50;
  s.Tau = 0.002f;
  s.RealMovement = 1;
  s.Yscanning = 1;
  s.TypeZone = 1;
  s.SizeRectX = 0.05;
  s.SizeRectY = 0.06;
  s.PozitionX = -0.01;
  s.PozitionY = 0.02;
  s.Smoothing = 1;
  s.ShowZone = 1;
  return s;
}

TEST(SynthesisSettings, EverySectionRoundTripsByteForByte) {
  ScratchDirectory dir;
  const std::string a = dir / "a.tti", b = dir / "b.tti";
  TSynthesisSettings everything = Everything();
  everything.FileFon = dir / "back.bmp";
  everything.FileObject = dir / "obj.bmp";
  std::ofstream(everything.FileFon) << "B";
  std::ofstream(everything.FileObject) << "O";
  ASSERT_EQ(WriteSettings(a, everything, 1.0, true), 1);
  TSynthesisSettings read;
  ASSERT_EQ(ReadSettings(a, read), 1);
  EXPECT_EQ(read.TypeList, 3);
  EXPECT_EQ(read.ObjectSize, 0.123457);  // six significant digits
  EXPECT_EQ(read.FileObject, everything.FileObject);
  EXPECT_EQ(read.Matrix.dZ0, 0.4f);
  EXPECT_EQ(read.Yscanning, 1);
  EXPECT_EQ(read.PozitionX, -0.01);
  ASSERT_EQ(WriteSettings(b, read, 1.0, true), 1);
  EXPECT_EQ(Contents(a), Contents(b));
  const std::string text = Contents(a);
  EXPECT_NE(text.find("Ly=1.5; Lz=2.5; dY0=-0.5; dZ0=0.25\n"), std::string::npos);
  EXPECT_NE(text.find("FileName=fibre.otd\n[Scanner]\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 11), "ShowZone=1\n");
}

// The whole text, key by key, for each way the file ends: the transformer
// and scanner only with a field size, the energy page's section only with it.
TEST(SynthesisSettings, TheTextHoldsEachSectionsKeysInTheirOrderAndLayout) {
  const std::string upToDetectors =
      "[Common settings]\nMatrixSizeList=3\nObjectSpaceCheck=1\nUnitBtn=2\nColorScaleList=1\nSpectrumModeList=1\n\n"
      "[Objects settings]\nTypeList=3\nObjectSize=0.123457\nDistance=2500\n\n"
      "[Diffraction point]\nDiameterInUnit=0.004\nField=1.5\n\n"
      "[Radial mira]\nNStrokes=36\n\n"
      "[Square mira]\nNGroup=4\nNStrokesMin=3\nNStrokesMax=12\n\n"
      "[Custom object]\nFileFon=back.bmp\nFileObject=obj.bmp\n\n"
      "[PSF]\nBeamList=2\n\n"
      "[Detector type]\nDetectorList=3\n\n"
      "[Round detector]\nDiameter=0.01\n\n"
      "[Rectangle detector]\nLy=0.02; Lz=0.03\n\n"
      "[Matrix detector]\nLy=0.1; Lz=0.2; dY0=0.3; dZ0=0.4\n\n"
      "[Double array detector]\nLy=1.5; Lz=2.5; dY0=-0.5; dZ0=0.25\n\n"
      "[Single line detector]\nLy=7; Lz=8; dY0=9; dZ0=10\n\n";
  const std::string run =
      "[Optical transformer]\nFileName=fibre.otd\n"
      "[Scanner]\nFrequence=50; Tau=0.002; RealMovement=1; Yscanning=1\n\n";
  const std::string energy =
      "[Energy]\nTypeZone=1\nSizeRectX=0.05; SizeRectY=0.06\nPozitionX=-0.01; PozitionY=0.02\nSmoothing=1\nShowZone=1\n";
  struct Case {
    double fieldSize;
    bool energyPage;
    std::string want;
  };
  for (const Case& c : {Case{0.0, true, upToDetectors}, Case{1.0, false, upToDetectors + run},
                        Case{1.0, true, upToDetectors + run + energy}}) {
    SCOPED_TRACE(c.want.size());
    EXPECT_EQ(SettingsText(Everything(), c.fieldSize, c.energyPage), c.want);
  }
}

TEST(SynthesisSettings, ZeroFieldEndsAfterTheSingleLineDetector) {
  const std::string text = SettingsText(Everything(), 0.0, true);
  EXPECT_EQ(text.find("[Scanner]"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 40).find("[Single line detector]"), std::string::npos);
  EXPECT_NE(text.find("[Single line detector]\nLy=7; Lz=8; dY0=9; dZ0=10\n\n"), std::string::npos);
}

TEST(SynthesisSettings, MissingSectionsLeaveOnlyTheirOwnValues) {
  ScratchDirectory dir;
  const std::string name = dir / "part.tti";
  {
    std::ofstream f(name);
    f << "[Common settings]\nMatrixSizeList=0\nUnitBtn=1\nObjectSpaceCheck=0\n\n"
         "[Energy]\nTypeZone=1\nSizeRectX=2; SizeRectY=3\n";
  }
  TSynthesisSettings s = Everything();
  ASSERT_EQ(ReadSettings(name, s), 1);
  EXPECT_EQ(s.MatrixSizeList, 0);
  EXPECT_EQ(s.UnitBtn, 1);
  EXPECT_EQ(s.ColorScaleList, 1);    // key missing: kept
  EXPECT_EQ(s.NStrokes, 36);         // section missing: kept
  EXPECT_EQ(s.DiameterInUnit, 0.0);  // no [Diffraction point]: 0
  EXPECT_EQ(s.SizeRectX, 2.0);
  EXPECT_EQ(s.SizeRectY, 3.0);
  EXPECT_EQ(ReadSettings(dir / "none.tti", s), 0);
}

TEST(SynthesisSettings, UnitsOrABeamTheSystemCannotTakeRefuseTheWholeFile) {
  // A linear size needs a finite image unless it is given in object space;
  // with lens arrays a linear size needs a finite image and an angle one at
  // infinity. The beam must be one of the system's.
  struct Case {
    const char* what;
    TSettingsFit fit;
    int unitBtn, objectSpace, beam;
    const char* misfit;  // null: the file is read; "": refused without a word
  };
  const Case cases[] = {
      {"finite image, linear, image space", {1, 0, 3}, 0, 0, 1, nullptr},
      {"image at infinity, angle", {0, 0, 3}, 1, 0, 2, nullptr},
      {"image at infinity, linear in object space", {0, 0, 3}, 0, 1, 0, nullptr},
      {"image at infinity, linear in image space", {0, 0, 3}, 0, 0, 0,
       "a linear size in image space (UnitBtn=0, ObjectSpaceCheck=0) needs an image at a finite distance"},
      {"lens arrays, infinity, degrees", {0, 1, 3}, 2, 0, 0, nullptr},
      {"lens arrays, finite, linear in object space", {1, 1, 3}, 0, 1, 0, nullptr},
      {"lens arrays, infinity, linear in object space", {0, 1, 3}, 0, 1, 0,
       "a linear size (UnitBtn=0) needs an image at a finite distance in a system with lens arrays"},
      {"lens arrays, finite, minutes", {1, 1, 3}, 1, 1, 0,
       "an angular size (UnitBtn=1) needs an image at infinity in a system with lens arrays"},
      {"last beam", {1, 0, 3}, 0, 0, 2, nullptr},
      {"beam past the last", {1, 0, 3}, 0, 0, 3, "BeamList=3 names no beam of its 3"},
      {"no beams known", {1, 0, 0}, 0, 0, 7, nullptr},
      {"units refused quietly", {0, 0, 3, 0}, 0, 0, 0, ""},
      {"a beam is told even so", {1, 0, 3, 0}, 0, 0, 4, "BeamList=4 names no beam of its 3"},
  };
  ScratchDirectory dir;
  const std::string name = dir / "fit.tti";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = "[Common settings]\nMatrixSizeList=1\nUnitBtn=" + std::to_string(c.unitBtn) +
                             "\nObjectSpaceCheck=" + std::to_string(c.objectSpace) +
                             "\n\n[Radial mira]\nNStrokes=5\n\n[PSF]\nBeamList=" + std::to_string(c.beam) + "\n";
    std::ofstream(name, std::ios::binary) << text;
    HeadlessReportSink().Clear();
    TSynthesisSettings s = Everything();
    const std::vector<std::string> warnings = [&] {
      EXPECT_EQ(ReadSettings(name, s, &c.fit), c.misfit ? 0 : 1);
      return HeadlessReportSink().Texts(TReport::Kind::Warning);
    }();
    if (c.misfit) {
      EXPECT_EQ(SettingsText(s, 1.0, true), SettingsText(Everything(), 1.0, true));  // nothing taken
      if (*c.misfit) {
        EXPECT_EQ(warnings, std::vector<std::string>{"\"" + name + "\" does not suit this system: " + c.misfit + "."});
      } else {
        EXPECT_TRUE(warnings.empty());
      }
    } else {
      EXPECT_TRUE(warnings.empty());
      EXPECT_EQ(s.UnitBtn, c.unitBtn);
      EXPECT_EQ(s.ObjectSpaceCheck, c.objectSpace);
      EXPECT_EQ(s.MatrixSizeList, 1);
      EXPECT_EQ(s.NStrokes, 5);
      EXPECT_EQ(s.BeamList, c.beam);
    }
    EXPECT_EQ(Contents(name), text);
  }
}

TEST(SynthesisSettings, MissingCustomDescriptionsAreToldOnceAndForgotten) {
  ScratchDirectory dir;
  const std::string back = dir / "back.bmp", object = dir / "obj.bmp";
  const std::string gone = dir / "gone.bmp", lost = dir / "lost.bmp";
  std::ofstream(back) << "B";
  std::ofstream(object) << "O";
  struct Case {
    std::string fon, obj;
    std::string message;  // empty: no message
    std::string fonAfter, objAfter;
  } cases[] = {
      {back, object, "", back, object},
      {"", "", "", "", ""},
      {gone, object, "Background description \"" + gone + "\" not exist.", "", object},
      {back, lost, "\nObject description \"" + lost + "\" not exist.", back, ""},
      {gone, lost,
       "Background description \"" + gone + "\" not exist.\nObject description \"" + lost + "\" not exist.",
       "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fon + " / " + c.obj);
    const std::string name = dir / "custom.tti";
    std::ofstream(name) << "[Custom object]\nFileFon=" << c.fon << "\nFileObject=" << c.obj << "\n\n";
    HeadlessReportSink().Clear();
    TSynthesisSettings s;
    ASSERT_EQ(ReadSettings(name, s), 1);
    EXPECT_EQ(s.FileFon, c.fonAfter);
    EXPECT_EQ(s.FileObject, c.objAfter);
    const std::vector<TReport> reports = HeadlessReportSink().Reports();
    if (c.message.empty()) {
      EXPECT_TRUE(reports.empty());
      continue;
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, TReport::Kind::Warning);  // the exclamation icon
    EXPECT_EQ(reports[0].caption, "About custom object descriptions");
    EXPECT_EQ(reports[0].text, c.message);
  }
}

TEST(SynthesisSettings, DamagedFileIsRefusedWholeWithAWarning) {
  struct Case {
    const char* what;
    const char* text;
    const char* warning;  // the message's tail
  };
  const Case cases[] = {
      {"no section", "MatrixSizeList=1\nTypeList=2\n", "is not an image-synthesis settings file."},
      {"binary", "\x7f\x45\x4c\x46\x02\x01\x01", "is not an image-synthesis settings file."},
      {"raster size", "[Common settings]\nMatrixSizeList=9\nUnitBtn=1\n\n[Radial mira]\nNStrokes=5\n",
       "is damaged: a choice is out of range."},
      {"object type", "[Radial mira]\nNStrokes=5\n\n[Objects settings]\nTypeList=-1\n",
       "is damaged: a choice is out of range."},
      {"detector", "[Detector type]\nDetectorList=4\n", "is damaged: a choice is out of range."},
      {"strokes", "[Radial mira]\nNStrokes=0\n", "is damaged: a choice is out of range."},
  };
  ScratchDirectory dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = dir / "damaged.tti";
    std::ofstream(name, std::ios::binary) << c.text;
    HeadlessReportSink().Clear();
    TSynthesisSettings s = Everything();
    EXPECT_EQ(ReadSettings(name, s), 0);
    EXPECT_EQ(SettingsText(s, 1.0, true), SettingsText(Everything(), 1.0, true));  // nothing taken
    const std::vector<std::string> warnings = HeadlessReportSink().Texts(TReport::Kind::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "\"" + name + "\" " + c.warning);
    EXPECT_EQ(Contents(name), c.text);  // the file itself is left as it was
  }
}

}  // namespace
