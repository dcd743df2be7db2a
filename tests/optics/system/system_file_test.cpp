// The ".os" system file: round trips of every kind of surface, the sections
// the writer must keep or drop, damaged files and failed writes.
#include "optics/system/system_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "foundation/keyword_file.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/duplicate_system.h"
#include "optics/system/surface_placement.h"
#include "platform/system/temporary_directory.h"
#include "system_builder.h"
#include "tests/support/file_contents.h"
#include "tests/support/report_log.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/tolerances.h"

namespace {

namespace fs = std::filesystem;

std::string Fixture(const char* name) { return std::string(RUV_FIXTURES) + "/system/" + name; }

class SystemFile : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramGlassCatalog(&catalog_);
  }
  void TearDown() override {
    SetProgramGlassCatalog(nullptr);
  }
  std::string Path(const char* name) const { return scratch_ / name; }

  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
  ScratchDirectory scratch_;
  // The texts of the warnings so far.
  std::vector<std::string> Messages() const { return reports_.Texts(TReport::Kind::Warning); }

  // Damaged input may report; nothing waits for a user.
  ReportLog reports_;
};

void SetCoefficients(TSurface& s, int type, std::initializer_list<double> values) {
  s.General.TypeAspher = type;
  s.AsCoef.Allocate(static_cast<int>(values.size()), 1);
  int i = 0;
  for (const double v : values) s.AsCoef[i++] = v;
  s.NumericShape = 1;
}

// Every shape type, tilts about all three axes, bounds of every kind, a
// hologram, a lens-array zone, absorbances and a mirror.
std::unique_ptr<TOpticalSystem> EverySurfaceKind(int coord) {
  auto system = std::make_unique<TOpticalSystem>();
  TOpticalSystem& sys = *system;
  const double x[] = {0, 10, 14, 20, 25, 31, 36, 44, 50, 57, 63, 70, 90};
  for (const double xi : x) {
    TSurface* s = sys.AddSurface(new TSurface(xi, 0.0, 0.0));
    s->General.DextY = s->General.DextX = 12.5;
    s->General.TypeAspher = 0;
  }
  auto g = [&](int i) -> TGeneralParameters& { return sys.Surface(i)->General; };
  g(1).TypeAspher = 1, g(1).R = 55.5, g(1).Glass = "1.6";
  g(2).TypeAspher = 2, g(2).R = -80.25, g(2).Ex = 0.75;
  SetCoefficients(*sys.Surface(3), 3, {-120, 0.001, -2.5e-6});
  sys.Surface(3)->General.R = 60, g(3).Glass = "1.52";
  SetCoefficients(*sys.Surface(4), 4, {0.004, 1.25e-7, 0, -3.5e-11});
  SetCoefficients(*sys.Surface(5), 5, {0.0125, -0.5, 2e-6, 0, 1e-10});
  g(5).Glass = "1.7";
  g(6).TypeAspher = 6, g(6).R = 40;
  SetCoefficients(*sys.Surface(7), 7, {30, 45, 0});
  g(7).Glass = "1.55";
  SetCoefficients(*sys.Surface(8), 8, {25, 3.5, 0.25});
  g(9).Glass = "refl", g(9).Tau = 0.9;
  g(3).Tau = 0.02;
  g(4).BoundTypeExt = 3, g(4).DextX = 7.5, g(4).BoundPosYExt = 1.5, g(4).BoundPosXExt = -0.5;
  g(4).DintY = 2, g(4).DintX = 1.5, g(4).BoundTypeInt = 2, g(4).BoundPosYInt = 0.25,
  g(4).BoundPosXInt = 0.125;
  g(6).BoundTypeExt = 1;

  THOEParameters hoe;
  hoe.Mhxy = 10, hoe.Wlh = 0.6328, hoe.pD = -1, hoe.Quantum = 4;
  hoe.Vh.Allocate(3, 1);
  hoe.Vh[0] = 0.0;  // a leading zero must not lose the hologram
  hoe.Vh[1] = -0.00125;
  hoe.Vh[2] = 3.5e-7;
  sys.Surface(10)->SetHOEParameters(&hoe, 3);

  TSurface& arrayed = *sys.Surface(11);
  arrayed.RasterZones.Allocate(2, 1);
  arrayed.RasterZones[1].Packing = 3;
  arrayed.RasterZones[1].MicroType = 4;
  arrayed.RasterZones[1].MicroCoef.Allocate(3, 1);
  arrayed.RasterZones[1].MicroCoef[0] = 8;
  arrayed.RasterZones[1].MicroCoef[1] = 0;
  arrayed.RasterZones[1].MicroCoef[2] = -1.5;
  arrayed.RasterZones[1].Origin[1] = 2.5;
  arrayed.RasterZones[1].SCType = 1;
  // The file keeps micro-element coefficients up to the last non-zero one.
  for (int z = 0; z < 2; ++z) arrayed.RasterZones[z].TrimCoefficients();

  // Tilts: compound on surfaces 2 and 5, about X alone on 8, the object
  // plane and the image.
  sys.Surface(2)->SetAngles(0.05, -0.1, 0.15);
  sys.Surface(5)->SetAngles(0.2, 0.1, -0.05);
  sys.Surface(8)->SetAngles(-0.3, 0.0, 0.0);
  sys.Surface(12)->SetAngles(0.0, 0.02, 0.0);
  sys.Surface(0)->SetAngles(0.0, 0.0, 0.01);
  sys.Surface(6)->SetOrigin(36, 1.25, -0.75);

  TOpticalSystemInformation& info = sys.Info;
  info.Coord = coord;
  info.Unit = 1;
  info.AlfaM.Allocate(3, 1);
  info.AlfaM[0] = 0, info.AlfaM[1] = 0.5, info.AlfaM[2] = 1.25;
  info.Spectrum.Allocate(3, 1);
  info.Spectrum[0] = {0.48, 1}, info.Spectrum[1] = {0.55, 2},
  info.Spectrum[2] = {0.65, 0.5};
  info.LambdaW = 0.55;
  info.MonochromeSystem = 0;
  info.Nd = 128, info.Nray = 15, info.DrawAllRays = 1, info.EnablePipe = 1;
  info.Difrac = 0, info.Discrete = 0.0025, info.ShowRecommendation = 0;
  info.Pressure = 700;
  info.AutoSetPupilParameters = 1;
  sys.Name = "Every surface kind";
  return system;
}

void ExpectNearRelative(double a, double b, const std::string& what) {
  EXPECT_NEAR(a, b, 1e-9 * std::max(1.0, std::fabs(b))) << what;
}

void ExpectMemNear(const Mem<double>& a, const Mem<double>& b, const std::string& what) {
  ASSERT_EQ(a.Count(), b.Count()) << what;
  for (int i = 0; i < a.Count(); ++i) ExpectNearRelative(a[i], b[i], what);
}

void ExpectSameSurface(const TSurface& a, const TSurface& b, int i) {
  const std::string at = "surface " + std::to_string(i);
  const TGeneralParameters &g = a.General, &h = b.General;
  EXPECT_EQ(g.TypeAspher, h.TypeAspher) << at;
  ExpectNearRelative(g.R, h.R, at + " R");
  ExpectNearRelative(g.Ex, h.Ex, at + " Ex");
  EXPECT_EQ(g.BoundTypeExt, h.BoundTypeExt) << at;
  EXPECT_EQ(g.BoundTypeInt, h.BoundTypeInt) << at;
  for (auto [x, y] : {std::pair{g.DextX, h.DextX},
                      {g.DextY, h.DextY},
                      {g.DintX, h.DintX},
                      {g.DintY, h.DintY},
                      {g.BoundPosXExt, h.BoundPosXExt},
                      {g.BoundPosYExt, h.BoundPosYExt},
                      {g.BoundPosXInt, h.BoundPosXInt},
                      {g.BoundPosYInt, h.BoundPosYInt},
                      {g.Tau, h.Tau},
                      {g.NAfter, h.NAfter},
                      {g.NBefore, h.NBefore}})
    ExpectNearRelative(x, y, at + " bounds, Tau or indices");
  EXPECT_EQ(g.Glass, h.Glass) << at;
  for (auto [x, y] : {std::pair{g.Dx, h.Dx}, {g.Dy, h.Dy}, {g.Dz, h.Dz}})
    EXPECT_NEAR(x, y, 1e-6) << at << " position";
  for (auto [x, y] : {std::pair{g.AlfaX, h.AlfaX}, {g.AlfaY, h.AlfaY}, {g.AlfaZ, h.AlfaZ}})
    EXPECT_NEAR(x, y, 1e-7) << at << " angles";
  EXPECT_EQ(a.Tilted, b.Tilted) << at;
  ExpectMemNear(a.AsCoef, b.AsCoef, at + " coefficients");
  EXPECT_EQ(a.NumericShape, b.NumericShape) << at;
  ASSERT_EQ(a.Hoe != nullptr, b.Hoe != nullptr) << at;
  if (a.Hoe) {
    ExpectNearRelative(a.Hoe->Mhxy, b.Hoe->Mhxy, at + " Mhxy");
    ExpectNearRelative(a.Hoe->Wlh, b.Hoe->Wlh, at + " Wlh");
    EXPECT_EQ(a.Hoe->pD, b.Hoe->pD) << at;
    EXPECT_EQ(a.Hoe->Quantum, b.Hoe->Quantum) << at;
    ExpectMemNear(a.Hoe->Vh, b.Hoe->Vh, at + " Vh");
  }
  ASSERT_EQ(a.RasterZones.Nx(), b.RasterZones.Nx()) << at;
  for (int z = 0; z < a.RasterZones.Nx(); ++z) {
    const TRasterZone &p = a.RasterZones[z], &q = b.RasterZones[z];
    EXPECT_EQ(p.Packing, q.Packing);
    EXPECT_EQ(p.MicroType, q.MicroType);
    EXPECT_EQ(p.SCType, q.SCType);
    EXPECT_EQ(p.LimitType, q.LimitType);
    ExpectMemNear(p.PackCoef, q.PackCoef, at + " PackCoef");
    ExpectMemNear(p.MicroCoef, q.MicroCoef, at + " MicroCoef");
    ExpectMemNear(p.Origin, q.Origin, at + " Origin");
    ExpectMemNear(p.Angle, q.Angle, at + " Angle");
    ExpectMemNear(p.LimitUpper, q.LimitUpper, at + " LimitUpper");
    ExpectMemNear(p.LimitLower, q.LimitLower, at + " LimitLower");
  }
}

void ExpectSameSystem(const TOpticalSystem& a, const TOpticalSystem& b) {
  ASSERT_EQ(a.Count(), b.Count());
  for (int i = 0; i < a.Count(); ++i) ExpectSameSurface(*a.Surface(i), *b.Surface(i), i);
  const TOpticalSystemInformation &p = a.Info, &q = b.Info;
  EXPECT_EQ(a.Name, b.Name);
  ExpectMemNear(p.AlfaM, q.AlfaM, "AlfaM");
  ASSERT_EQ(p.Spectrum.Nx(), q.Spectrum.Nx());
  for (int i = 0; i < p.Spectrum.Nx(); ++i) {
    EXPECT_EQ(p.Spectrum[i].wavelength, q.Spectrum[i].wavelength);
    EXPECT_EQ(p.Spectrum[i].weight, q.Spectrum[i].weight);
  }
  for (auto [x, y] : {std::pair{p.Unit, q.Unit},
                      {p.MonochromeSystem, q.MonochromeSystem},
                      {p.Coord, q.Coord},
                      {p.Nd, q.Nd},
                      {p.Nray, q.Nray},
                      {p.DrawAllRays, q.DrawAllRays},
                      {p.EnablePipe, q.EnablePipe},
                      {p.Difrac, q.Difrac},
                      {p.ShowRecommendation, q.ShowRecommendation},
                      {p.ObjectFinite, q.ObjectFinite},
                      {p.ImageFinite, q.ImageFinite},
                      {p.AutoSetPupilParameters, q.AutoSetPupilParameters},
                      {p.Naper, q.Naper},
                      {p.TurnSystem, q.TurnSystem}})
    EXPECT_EQ(x, y);
  for (auto [x, y] : {std::pair{p.LambdaW, q.LambdaW},
                      {p.Temperature, q.Temperature},
                      {p.Pressure, q.Pressure},
                      {p.Discrete, q.Discrete},
                      {p.Dentr, q.Dentr}})
    ExpectNearRelative(x, y, "system value");
}

TEST_F(SystemFile, EverySurfaceKindReadsBackTheSame) {
  for (const int coord : {1, 0}) {
    SCOPED_TRACE(coord ? "absolute positions" : "relative positions");
    auto original = EverySurfaceKind(coord);
    PrepareSystem(*original, 0.0, 1, 0);
    const std::string path = Path(coord ? "absolute.os" : "relative.os");
    ASSERT_EQ(WriteSystemFile(*original, path.c_str()), 1);
    TOpticalSystem copy;
    ASSERT_EQ(ReadSystemFile(copy, path.c_str(), 0), 1);
    ExpectSameSystem(*original, copy);
    if (coord == 1) {
      // Written again, an absolute file does not change.
      const std::string first = ReadBytes(path);
      ASSERT_EQ(WriteSystemFile(copy, path.c_str()), 1);
      EXPECT_EQ(ReadBytes(path), first);
    }
  }
}

TEST_F(SystemFile, ValuesReadBackBitForBit) {
  // Radii, positions and coefficients that fifteen digits would round.
  const double values[] = {1.0 / 3.0, 0.1 + 0.2, 12.345678901234567, -2.0 / 7.0e5};
  TOpticalSystem system;
  system.Info.Coord = 1;  // absolute positions, written as they are
  for (const double v : values) {
    TSurface* s = system.AddSurface(new TSurface(100.0 * v, 0.0, 0.0));
    s->General.R = 1000.0 * v;
    s->General.DextY = 10.0;
    SetCoefficients(*s, 4, {v, v * 1e-6});
  }
  // Fields kept in angular minutes: degrees · 60 alone would read back a
  // unit in the last place off for the last two.
  const double fields[] = {0.5, 1.0 / 3.0, 0.015, 0.987654321};
  system.Info.Unit = 1;
  system.Info.AlfaM.Allocate(4, 1);
  for (int i = 0; i < 4; ++i) system.Info.AlfaM[i] = fields[i];
  const std::string path = Path("bits.os");
  ASSERT_EQ(WriteSystemFile(system, path.c_str()), 1);
  TOpticalSystem copy;
  ASSERT_EQ(ReadSystemFile(copy, path.c_str(), 0), 1);
  ASSERT_EQ(copy.Count(), system.Count());
  for (int i = 0; i < system.Count(); ++i) {
    const TSurface& a = *system.Surface(i);
    const TSurface& b = *copy.Surface(i);
    EXPECT_EQ(a.General.R, b.General.R) << i;
    EXPECT_EQ(a.General.Dx, b.General.Dx) << i;
    for (int k = 0; k < 2; ++k) EXPECT_EQ(a.AsCoef[k], b.AsCoef[k]) << i;
  }
  ASSERT_EQ(copy.Info.AlfaM.Nx(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(copy.Info.AlfaM[i], fields[i]) << i;
}

TEST_F(SystemFile, OtherSectionsSurviveAndStaleSurfaceSectionsGo) {
  auto system = EverySurfaceKind(1);
  PrepareSystem(*system, 0.0, 1, 0);
  const std::string path = Path("kept.os");
  ASSERT_EQ(WriteSystemFile(*system, path.c_str()), 1);
  std::string text = ReadBytes(path);
  const std::string remark = "[Remark]\n";
  const auto at = text.find(remark);
  ASSERT_NE(at, std::string::npos);
  text.insert(at + remark.size(), "Two lines of the user's\nown notes.\n");
  text += "[Config_1]\nNaper=2; Dzr=4\n\n[Unknown]\nKey=1\n";
  WriteBytes(path, text);

  // Surface 4 loses its coefficients: its section must go, or reading the
  // file would give them back.
  system->Surface(4)->AsCoef.Allocate(0, 0);
  system->Surface(4)->General.TypeAspher = 1;
  system->Surface(4)->General.R = 0;
  ASSERT_EQ(WriteSystemFile(*system, path.c_str()), 1);
  const std::string rewritten = ReadBytes(path);
  EXPECT_NE(rewritten.find("Two lines of the user's\nown notes.\n"), std::string::npos);
  EXPECT_NE(rewritten.find("[Config_1]\nNaper=2; Dzr=4\n"), std::string::npos);
  EXPECT_NE(rewritten.find("[Unknown]\nKey=1\n"), std::string::npos);
  EXPECT_EQ(rewritten.find("[Surface_5]"), std::string::npos);
  EXPECT_NE(rewritten.find("[Surface_4]"), std::string::npos);
  TOpticalSystem copy;
  ASSERT_EQ(ReadSystemFile(copy, path.c_str(), 0), 1);
  EXPECT_EQ(copy.Surface(4)->AsCoef.Nx(), 0);
}

TEST_F(SystemFile, ReadOnlyFileIsNotWritten) {
  auto system = MakeSystem({{0, 0, "", 10}, {10, 0, "", 10}});
  const std::string path = Path("locked.os");
  WriteBytes(path, "[Remark]\nkeep me\n");
  ::chmod(path.c_str(), 0444);
  EXPECT_EQ(WriteSystemFile(*system, path.c_str()), 0);
  EXPECT_EQ(ReadBytes(path), "[Remark]\nkeep me\n");
}

TEST_F(SystemFile, FailedWriteLeavesTheOldFileWhole) {
  auto system = MakeSystem({{0, 0, "", 10}, {10, 0, "", 10}});
  const std::string path = Path("old.os");
  WriteBytes(path, "[Common]\nName=old\n");
  // The working copy beside the file cannot be made.
  fs::create_directory(path + ".~os");
  EXPECT_EQ(WriteSystemFile(*system, path.c_str()), 0);
  EXPECT_EQ(ReadBytes(path), "[Common]\nName=old\n");
  // Nor can a file in a directory that does not exist.
  EXPECT_EQ(WriteSystemFile(*system, Path("missing/new.os").c_str()), 0);
}

TEST_F(SystemFile, MissingFileLeavesTheSystemAsItWas) {
  auto system = MakeSystem({{0, 0, "", 10}, {10, 0, "", 10}});
  system->Info.AlfaM[0] = 3.0;
  EXPECT_EQ(ReadSystemFile(*system, Path("absent.os").c_str(), 1), 0);
  EXPECT_EQ(system->Count(), 2);
  ASSERT_EQ(system->Info.AlfaM.Nx(), 1);
  EXPECT_EQ(system->Info.AlfaM[0], 3.0);
}

TEST_F(SystemFile, OldSpellingsAndDefaults) {
  TOpticalSystem system;
  ASSERT_EQ(ReadSystemFile(system, Fixture("old_spellings.os").c_str(), 1), 1);
  const TOpticalSystemInformation& info = system.Info;
  ASSERT_EQ(system.Count(), 5);
  EXPECT_EQ(system.Name, Fixture("old_spellings.os"));
  EXPECT_EQ(info.Nd, 64);  // 16 in the file
  EXPECT_EQ(info.Discrete, 0.004);
  ASSERT_EQ(info.AlfaM.Nx(), 2);
  EXPECT_DOUBLE_EQ(info.AlfaM[1], 0.5);     // 30 angular minutes
  EXPECT_EQ(info.LambdaW, 0.55);                 // 1.0 lies outside the spectrum
  EXPECT_EQ(info.Spectrum[1].weight, 1.0);  // a weight of 0 reads as 1

  const TGeneralParameters s0 = system.Surface(0)->General;
  EXPECT_EQ(s0.TypeAspher, 0);
  EXPECT_EQ(s0.DextY, 0.000005);  // no aperture: a full one of 0.00001
  const TGeneralParameters s1 = system.Surface(1)->General;
  EXPECT_EQ(s1.TypeAspher, 2);  // only Ex is given
  EXPECT_EQ(s1.DextY, 10.0);    // "Dnar"
  EXPECT_EQ(s1.DextX, 10.0);    // no DextX: the same as DextY
  EXPECT_EQ(s1.DintY, 1.0);     // "Dwn"
  EXPECT_EQ(s1.Glass, "n-bk7_schott");
  EXPECT_EQ(system.Surface(3)->GetOrigin().x, 25.0);    // "D"
  EXPECT_EQ(system.Surface(2)->General.TypeAspher, 4);  // "TypeAsfer"
  EXPECT_EQ(system.Surface(3)->General.Glass, "refl");  // "REFL"
  EXPECT_LT(system.Surface(3)->General.NAfter, 0.0);
}

TEST_F(SystemFile, TiltsInRelativeAndAbsoluteFiles) {
  for (const int coord : {0, 1}) {
    const std::string text = "[Common]\nCoord=" + std::to_string(coord) +
                             "\nNsurf=4\n[Surfaces]\n"
                             "{ R=0; Dx=10; DextY=10; }\n{ R=0; Dx=10; DextY=10; }\n"
                             "{ R=0; Dx=10; AlfaY=10; DextY=10; }\n{ R=0; Dx=30; DextY=10; }\n";
    const std::string path = Path("tilt.os");
    WriteBytes(path, text);
    TOpticalSystem system;
    ReadSystemFile(system, path.c_str(), 1);
    const double a = 10 * M_PI / 180;
    EXPECT_NEAR(system.Surface(2)->GetAngles().y, a, kSameArithmetic);
    if (coord == 0) {
      // Surface 3 turns with surface 2 about the vertex of surface 2.
      EXPECT_NEAR(system.Surface(3)->GetAngles().y, a, kSameArithmetic);
      const DPOINT3 p = system.Surface(3)->GetOrigin();
      const DPOINT3 v = system.Surface(2)->GetOrigin();
      EXPECT_NEAR(std::hypot(p.x - v.x, p.z - v.z), 10.0, kSameArithmetic);
      EXPECT_GT(std::fabs(p.z), 1.0);
    } else {
      EXPECT_EQ(system.Surface(3)->GetAngles().y, 0.0);
      EXPECT_EQ(system.Surface(3)->GetOrigin().x, 30.0);
    }
  }
}

TEST_F(SystemFile, WrittenRecordsFollowTheFormat) {
  auto system = MakeSystem({{0, 0, "", 10}, {10, 20, "1.5", 5}, {12, 0, "", 5}});
  system->Surface(1)->General.TypeAspher = 6;
  system->Info.Unit = 1;
  system->Info.AlfaM[0] = 0.5;
  const std::string path = Path("format.os");
  ASSERT_EQ(WriteSystemFile(*system, path.c_str()), 1);
  const std::string text = ReadBytes(path);
  EXPECT_NE(text.find("AlfaM=30;\n"), std::string::npos);
  EXPECT_NE(text.find("{ R=20; Glass=\"1.500000 \"; Dx=2; DextY=10; }\n"), std::string::npos);
  // The last record of a relative file carries no position.
  EXPECT_NE(text.find("{ R=0; Glass=\"\"; DextY=10; }\n\n"), std::string::npos);
  EXPECT_NE(text.find("[Surface_2]\nTypeAspher=6\n\n"), std::string::npos);
  EXPECT_NE(text.find("[Remark]"), std::string::npos);
}

// A file that cannot be read as a whole is refused with a message that names
// the file and what is wrong with it, and the system keeps what it held.
TEST_F(SystemFile, DamagedFilesAreRefusedAndLeaveTheSystemAsItWas) {
  struct Case {
    const char* fixture;
    std::string reason;  // the message's last line
  };
  const Case cases[] = {
      // The sixth record is cut off in its glass name.
      {"cut_in_half.os",
       "It declares 8 surfaces (Nsurf) but [Surfaces] holds 5: the file is damaged."},
      {"header_only.os", "It holds no surfaces: [Surfaces] is missing or has no records."},
      {"declared_too_many.os",
       "It declares 100000000 surfaces (Nsurf) but [Surfaces] holds 4: the file is damaged."},
      {"damaged_counts.os",
       "It declares 2000000000 surfaces (Nsurf) but [Surfaces] holds 7: the file is damaged."},
      {"damaged_values.os",
       "Temperature=nan in [Common] is not a usable value: the file is damaged."},
      {"nan_position.os",
       "Dx=-nan on surface 3 of [Surfaces] is not a usable value: the file is damaged."},
      {"undeclared_count.os", "Its [Common] section declares no surfaces (Nsurf)."},
      {"claimed_zones.os", "It holds no surfaces: [Surfaces] is missing or has no records."},
      {"../foundation/windows_settings.ini",
       "It holds no surfaces: [Surfaces] is missing or has no records."},
      {"plain_text.os",
       "It has neither [Common] nor [Surfaces]: it is not an optical system file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    reports_.Clear();
    auto system = MakeSystem({{0, 0, "", 10}, {10, 20, "1.5", 5}, {12, 0, "", 5}});
    system->Name = "kept";
    EXPECT_EQ(ReadSystemFile(*system, Fixture(c.fixture).c_str(), 1), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "The optical system file cannot be read:\n" + Fixture(c.fixture) + "\n" + c.reason);
    EXPECT_EQ(system->Count(), 3);
    EXPECT_EQ(system->Name, "kept");
    EXPECT_EQ(system->Surface(1)->General.R, 20);
  }
}

// Values that are not numbers, infinite, or too large for the arithmetic of
// a trace are refused by their key and where they stand.
TEST_F(SystemFile, UnusableValuesAreRefusedByKeyAndPlace) {
  const std::string valid =
      "[Common]\nLambda=0.55\nLambdaW=0.55\nNsurf=3\n\n[Surfaces]\n"
      "{ R=0; Glass=\"\"; Dx=10; DextY=20; }\n{ R=50; Glass=\"1.5\"; Dx=5; Tau=0.5; DextY=20; }\n"
      "{ R=0; Glass=\"\"; DextY=20; }\n\n[Surface_2]\nNRasterZones=1\nTypeAspher=4\n"
      "AsCoef=0.1,0.002\nMhxy=1; Wlh=0.6; pD=1; Quantum=2; Nv=1\nVh=1\n\n"
      "[Surf_2_Zone_1]\nMicroCoef=20, 0\n";
  struct Case {
    const char* from;
    const char* to;
    const char* problem;
  };
  const Case cases[] = {
      {"Dx=5;", "Dx=-nan;", "Dx=-nan on surface 2 of [Surfaces]"},
      {"R=50;", "R=1e308;", "R=1e+308 on surface 2 of [Surfaces]"},
      {"R=50;", "R=1e-320;", "R=9.99989e-321 on surface 2 of [Surfaces]"},
      {"Dx=10;", "Dx=inf;", "Dx=inf on surface 1 of [Surfaces]"},
      {"Tau=0.5;", "Tau=nan;", "Tau=nan on surface 2 of [Surfaces]"},
      {"Glass=\"1.5\"", "Glass=\"nan\"", "Glass=nan on surface 2 of [Surfaces]"},
      {"DextY=20; }\n{ R=0", "DextY=-1e200; }\n{ R=0", "DextY=-1e+200 on surface 2 of [Surfaces]"},
      {"LambdaW=0.55", "LambdaW=nan", "LambdaW=nan in [Common]"},
      // A medium of index 0 makes every pupil and sampling value NaN, which
      // a save would write and no read take back.
      {"LambdaW=0.55", "LambdaW=0.55\nN1=0", "N1=0 in [Common]"},
      {"Lambda=0.55", "Lambda=0.55,inf", "Lambda=inf in [Common]"},
      {"AsCoef=0.1,0.002", "AsCoef=0.1,-inf", "AsCoef=-inf in [Surface_2]"},
      {"Vh=1", "Vh=1e300", "Vh=1e+300 in [Surface_2]"},
      {"MicroCoef=20, 0", "MicroCoef=20, nan", "MicroCoef=nan in [Surf_2_Zone_1]"},
      // A hexagonal lattice of pitch 0 (its PackCoef absent) has no cells.
      {"MicroCoef=20, 0", "Packing=3\nMicroCoef=20, 0", "PackCoef=0 in [Surf_2_Zone_1]"},
      {"MicroCoef=20, 0", "Packing=3\nPackCoef=0, 1\nMicroCoef=20, 0",
       "PackCoef=0 in [Surf_2_Zone_1]"},
  };
  const std::string path = Path("values.os");
  WriteBytes(path, valid);
  TOpticalSystem reference;
  ASSERT_EQ(ReadSystemFile(reference, path.c_str(), 1), 1);
  ASSERT_EQ(reference.Surface(1)->RasterZones.Nx(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string text = valid;
    const auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::strlen(c.from), c.to);
    WriteBytes(path, text);
    reports_.Clear();
    TOpticalSystem system;
    EXPECT_EQ(ReadSystemFile(system, path.c_str(), 1), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "The optical system file cannot be read:\n" + path + "\n" + c.problem +
                                " is not a usable value: the file is damaged.");
    EXPECT_EQ(system.Count(), 0);
  }
}

TEST_F(SystemFile, AnAbsentGlassIsNamedAsTheFileSpellsItAndTheFileIsNotCalledDamaged) {
  TOpticalSystem system;
  EXPECT_EQ(ReadSystemFile(system, Fixture("missing_glass.os").c_str(), 1), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "These glasses are absent or not transparent:\nN-BK7X_Schott");
  // The system is there for the user to choose another glass.
  EXPECT_EQ(system.Count(), 4);
  EXPECT_EQ(system.Surface(1)->General.Glass, "n-bk7x_schott");
}

// A count of zones that the file does not describe makes no zones: each zone
// needs its section, found through the index without a scan of the file.
TEST_F(SystemFile, ZonesAreMadeOnlyForTheSectionsTheFileHolds) {
  constexpr int kSurfaces = 1000;
  std::string text =
      "[Common]\nLambda=0.55\nNsurf=" + std::to_string(kSurfaces) + "\n\n[Surfaces]\n";
  for (int i = 0; i < kSurfaces; ++i) text += "{ R=0; Glass=\"\"; Dx=1; DextY=10; }\n";
  for (int i = 1; i <= kSurfaces; ++i)
    text += "[Surface_" + std::to_string(i) + "]\nNRasterZones=1000\n";
  // Surface 2 claims three zones and holds two.
  text += "[Surf_2_Zone_1]\nPacking=3\nPackCoef=10, 1\n[Surf_2_Zone_2]\nPacking=4\n[Surf_2_Zone_4]\nPacking=5\n";
  const std::string path = Path("claimed.os");
  WriteBytes(path, text);
  const TKeywordFileWork before = KeywordFileWork();
  TOpticalSystem system;
  ReadSystemFile(system, path.c_str(), 1);
  const long long lines = std::count(text.begin(), text.end(), '\n');
  EXPECT_LE(KeywordFileWork().linesRead - before.linesRead, 4 * lines);
  ASSERT_EQ(system.Count(), kSurfaces);
  int zones = 0;
  for (int i = 0; i < kSurfaces; ++i) zones += system.Surface(i)->RasterZones.Nx();
  EXPECT_EQ(zones, 2);
  ASSERT_EQ(system.Surface(1)->RasterZones.Nx(), 2);
  EXPECT_EQ(system.Surface(1)->RasterZones[1].Packing, 4);
}

// Saving writes the file once, whatever the number of sections, and reading
// it back reads each line a bounded number of times.
TEST_F(SystemFile, ManyZoneSectionsAreSavedAndReadInOnePass) {
  constexpr int kSurfaces = 10;
  constexpr int kZones = 1000;
  TOpticalSystem system;
  for (int i = 0; i < kSurfaces; ++i) {
    TSurface* s = system.AddSurface(new TSurface(10.0 * i, 0.0, 0.0));
    s->General.DextY = s->General.DextX = 5.0;
    s->General.TypeAspher = 0;
    s->RasterZones.Allocate(kZones, 1);
  }
  const std::string path = Path("zones.os");
  for (const char* round : {"new file", "rewritten file"}) {
    SCOPED_TRACE(round);
    const TKeywordFileWork before = KeywordFileWork();
    ASSERT_EQ(WriteSystemFile(system, path.c_str()), 1);
    const auto size = static_cast<long long>(ReadBytes(path).size());
    EXPECT_GT(size, 1000000);
    EXPECT_LE(KeywordFileWork().bytesWritten - before.bytesWritten, 3 * size);
  }
  const std::string text = ReadBytes(path);
  const TKeywordFileWork before = KeywordFileWork();
  TOpticalSystem copy;
  ReadSystemFile(copy, path.c_str(), 1);
  const long long lines = std::count(text.begin(), text.end(), '\n');
  EXPECT_LE(KeywordFileWork().linesRead - before.linesRead, 3 * lines);
  ASSERT_EQ(copy.Count(), kSurfaces);
  for (int i = 0; i < kSurfaces; ++i) EXPECT_EQ(copy.Surface(i)->RasterZones.Nx(), kZones) << i;
}

TEST_F(SystemFile, DefaultSystemAndDuplicate) {
  TOpticalSystem source;
  NewDefaultSystem(source);
  ASSERT_EQ(source.Count(), 2);
  EXPECT_EQ(source.Surface(1)->GetOrigin().x, 10.0);
  EXPECT_EQ(source.Surface(0)->General.DextY, 5.0);
  EXPECT_EQ(source.Surface(1)->General.TypeAspher, 0);

  auto lens = EverySurfaceKind(1);
  PrepareSystem(*lens, 0.0, 1, 0);
  TOpticalSystem copy;
  ASSERT_EQ(DuplicateSystem(copy, *lens), 1);
  ExpectSameSystem(*lens, copy);
  EXPECT_FALSE(fs::exists(TemporaryDirectory() + "/tmpdup" + std::to_string(::getpid()) + ".tmp"));
}

}  // namespace
