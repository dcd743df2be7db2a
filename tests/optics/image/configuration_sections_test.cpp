#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>

#include "tests/optics/image/test_systems.h"

namespace {

void ExpectSameConfigurations(const TSystemImage& a, const TSystemImage& b) {
  ASSERT_EQ(a.ConfigurationCount(), b.ConfigurationCount());
  for (int k = 0; k < a.ConfigurationCount(); ++k) {
    const TConfigurationParameters& ca = a.Configurations[k];
    const TConfigurationParameters& cb = b.Configurations[k];
    EXPECT_EQ(ca.Unit, cb.Unit) << k;
    EXPECT_EQ(ca.Naper, cb.Naper) << k;
    EXPECT_EQ(ca.Dzr, cb.Dzr) << k;
    ASSERT_EQ(ca.AlfaM.Nx(), cb.AlfaM.Nx()) << k;
    for (int j = 0; j < ca.AlfaM.Nx(); ++j) EXPECT_EQ(ca.AlfaM[j], cb.AlfaM[j]) << k;
    ASSERT_EQ(ca.dXYZ.Nx(), cb.dXYZ.Nx()) << k;
    for (int j = 0; j < ca.dXYZ.Nx(); ++j) {
      EXPECT_EQ(ca.dXYZ[j].x, cb.dXYZ[j].x) << k << " " << j;
      EXPECT_EQ(ca.dXYZ[j].y, cb.dXYZ[j].y) << k << " " << j;
      EXPECT_EQ(ca.dXYZ[j].z, cb.dXYZ[j].z) << k << " " << j;
    }
  }
}

// Three configurations with values that six digits would not keep.
void BuildThreeConfigurations(TSystemImage& system) {
  BuildSystem(system, ZoomSpecs());
  system.StoreConfiguration(-1);
  system.AddConfiguration();
  system.Elements[1].MoveTo(10.0 + 1.0 / 3.0, 0.0, 0.0);
  system.Elements[2].MoveTo(30.0, 1e-7, -0.1234567891234);
  system.Info.AlfaM.Allocate(3, 1);
  system.Info.AlfaM[1] = 2.0 / 3.0;
  system.Info.AlfaM[2] = 11.000000001;
  system.Info.Naper = 2;
  system.Info.Dentr = 12.3456789012345;
  system.StoreConfiguration(-1);
  system.AddConfiguration();
  system.Elements[3].MoveTo(59.99999999, 0.0, 0.0);
  system.Info.Unit = 1;
  system.Info.AlfaM.Allocate(5, 1);
  system.Info.AlfaM[1] = 0.5;
  system.Info.AlfaM[2] = 1.0;
  // In minutes times 60 these would read back a unit in the last place off.
  system.Info.AlfaM[3] = 0.015;
  system.Info.AlfaM[4] = 0.987654321;
  system.StoreConfiguration(-1);
}

TEST_F(ImageTest, ThreeConfigurationsSurviveWritingAndReading) {
  TSystemImage system;
  BuildThreeConfigurations(system);
  const std::string file = Path("zoom.os");
  ASSERT_EQ(system.Write(file.c_str()), 1);
  // Writing shows the configuration that was current.
  EXPECT_EQ(system.CurrentConfiguration, 2);
  EXPECT_DOUBLE_EQ(system.Surface(6)->GetOrigin().x, 59.99999999);

  TSystemImage read;
  ASSERT_NE(read.Read(file.c_str(), 0), 0);
  EXPECT_EQ(read.CurrentConfiguration, 0);
  ExpectSameConfigurations(system, read);
  EXPECT_NE(ReadBytes(file).find("AlfaM=0,30,60,"), std::string::npos);

  // The base sections hold the base positions; configuration 2 shifts.
  EXPECT_DOUBLE_EQ(read.Surface(6)->GetOrigin().x, 60.0);
  read.ApplyConfiguration(2);
  EXPECT_EQ(read.Surface(6)->GetOrigin().x, 59.99999999);
  read.ApplyConfiguration(1);
  EXPECT_EQ(read.Surface(1)->GetOrigin().x, 10.0 + 1.0 / 3.0);
  EXPECT_EQ(read.Info.Dentr, 12.3456789012345);
}

TEST_F(ImageTest, UnmovedConfigurationIsWrittenWithoutShifts) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  system.StoreConfiguration(-1);
  system.AddConfiguration();
  const std::string file = Path("still.os");
  ASSERT_EQ(system.Write(file.c_str()), 1);
  const std::string text = ReadBytes(file);
  const std::size_t at = text.find("[Config_1]");
  ASSERT_NE(at, std::string::npos);
  const std::string section = text.substr(at);
  EXPECT_EQ(section.rfind("[Config_1]\nNaper=", 0), 0u) << section;
  EXPECT_NE(section.find("\nUnit=0\nAlfaM=0;\n\n"), std::string::npos) << section;
  EXPECT_EQ(section.find("dX("), std::string::npos) << section;
  TSystemImage read;
  ASSERT_NE(read.Read(file.c_str(), 0), 0);
  ASSERT_EQ(read.ConfigurationCount(), 2);
  for (int j = 0; j < read.ElementCount(); ++j)
    EXPECT_EQ(read.Configurations[1].dXYZ[j].x, 0.0);
}

TEST_F(ImageTest, WritingFewerConfigurationsRemovesStaleSections) {
  TSystemImage system;
  BuildThreeConfigurations(system);
  const std::string file = Path("shrink.os");
  ASSERT_EQ(system.Write(file.c_str()), 1);
  system.DeleteConfiguration(2);
  system.DeleteConfiguration(1);
  ASSERT_EQ(system.Write(file.c_str()), 1);
  const std::string text = ReadBytes(file);
  EXPECT_EQ(text.find("[Config_"), std::string::npos) << text;
  TSystemImage read;
  ASSERT_NE(read.Read(file.c_str(), 0), 0);
  EXPECT_EQ(read.ConfigurationCount(), 1);
}

TEST_F(ImageTest, ReadingStopsAtTheFirstMissingSection) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  const std::string file = Path("gap.os");
  ASSERT_EQ(system.Write(file.c_str()), 1);
  std::FILE* f = std::fopen(file.c_str(), "ab");
  ASSERT_NE(f, nullptr);
  std::fputs(
      "[config_1]\nNaper=1; Dzr=2\nUnit=0\nAlfaM=0,5;\ndX(0)=1 ; dY(0)=0; dZ(0)=0;\n"
      "dX(9)=4 ; dY(9)=0; dZ(9)=0;\n\n"
      "[Config_2]\nNaper=0; Dzr=0\nUnit=0\nAlfaM=0;\n\n"
      "[Config_4]\nNaper=1; Dzr=2\n\n",
      f);
  std::fclose(f);
  TSystemImage read;
  ASSERT_NE(read.Read(file.c_str(), 0), 0);
  ASSERT_EQ(read.ConfigurationCount(), 3);
  // A section without dX lines shifts nothing, whatever the one before did.
  const TConfigurationParameters& still = read.Configurations[2];
  ASSERT_EQ(still.dXYZ.Nx(), read.ElementCount());
  for (int j = 0; j < still.dXYZ.Nx(); ++j) EXPECT_EQ(still.dXYZ[j].x, 0.0) << j;
  const TConfigurationParameters& c = read.Configurations[1];
  EXPECT_EQ(c.Naper, 1);
  EXPECT_EQ(c.Dzr, 2.0);
  ASSERT_EQ(c.AlfaM.Nx(), 2);
  EXPECT_EQ(c.AlfaM[1], 5.0);
  ASSERT_EQ(c.dXYZ.Nx(), read.ElementCount());
  EXPECT_EQ(c.dXYZ[0].x, 1.0);
  EXPECT_EQ(c.dXYZ[1].x, 0.0);
}

TEST_F(ImageTest, AFileThatCannotBeReadLeavesNoConfigurations) {
  TSystemImage system;
  EXPECT_EQ(system.Read(Path("missing.os").c_str(), 0), 0);
  EXPECT_EQ(system.ConfigurationCount(), 0);
}

std::string SystemFixture(const char* name) {
  return std::string(RUV_FIXTURES) + "/system/" + name;
}

TEST_F(ImageTest, ARefusedFileLeavesTheWholeImageAsItWas) {
  struct Case {
    const char* fixture;
    int readMode;
  };
  for (const Case& c : {Case{"cut_in_half.os", 1}, Case{"nan_position.os", 0},
                        Case{"header_only.os", 1}, Case{"damaged_values.os", 2},
                        Case{"no_such_file.os", 1}}) {
    SCOPED_TRACE(c.fixture);
    TSystemImage system;
    BuildThreeConfigurations(system);
    TSystemImage expected;
    BuildThreeConfigurations(expected);
    system.Name = "zoom.os";
    system.Modified = 1;
    system.Elements[1].Selected = 1;
    const int surfaces = system.Count();
    const TSurface* first = system.Surface(0);
    const int elements = system.ElementCount();
    reports_.Clear();

    EXPECT_EQ(system.Read(SystemFixture(c.fixture).c_str(), c.readMode), 0);
    ExpectSameConfigurations(expected, system);
    EXPECT_EQ(system.CurrentConfiguration, 2);
    EXPECT_EQ(std::string(system.Name), "zoom.os");
    EXPECT_EQ(system.Modified, 1);
    ASSERT_EQ(system.Count(), surfaces);
    EXPECT_EQ(system.Surface(0), first);
    ASSERT_EQ(system.ElementCount(), elements);
    EXPECT_EQ(system.Elements[1].Selected, 1);
    EXPECT_EQ(system.Elements[0].Surface(0), first);
    EXPECT_DOUBLE_EQ(system.Surface(6)->GetOrigin().x, 59.99999999);
    // A damaged file is named once; a missing one is only a failed result.
    EXPECT_EQ(Messages().size(), std::string(c.fixture) == "no_such_file.os" ? 0u : 1u);
  }
}

TEST_F(ImageTest, TheNameBecomesThePathOnlyWithTheSystemOfThatFile) {
  TSystemImage system;
  BuildThreeConfigurations(system);
  system.Name = "zoom.os";
  EXPECT_EQ(system.Read(SystemFixture("cut_in_half.os").c_str(), 1), 0);
  EXPECT_EQ(std::string(system.Name), "zoom.os");

  // An absent glass is no damage: the file's system is shown, named by its
  // path and whole, its elements made of its own surfaces.
  const std::string glass = SystemFixture("missing_glass.os");
  EXPECT_EQ(system.Read(glass.c_str(), 1), 0);
  EXPECT_EQ(std::string(system.Name), glass);
  ASSERT_EQ(system.Count(), 4);
  EXPECT_EQ(system.ConfigurationCount(), 1);
  EXPECT_EQ(system.CurrentConfiguration, 0);
  ASSERT_GT(system.ElementCount(), 0);
  for (int e = 0; e < system.ElementCount(); ++e)
    for (int k = 0; k < system.Elements[e].Count(); ++k)
      EXPECT_GE(system.IndexOfSurface(system.Elements[e].Surface(k)), 0) << e << " " << k;

  const std::string file = Path("zoom.os");
  TSystemImage written;
  BuildThreeConfigurations(written);
  ASSERT_EQ(written.Write(file.c_str()), 1);
  ASSERT_NE(system.Read(file.c_str(), 1), 0);
  EXPECT_EQ(std::string(system.Name), file);
  EXPECT_EQ(system.ConfigurationCount(), 3);
}

}  // namespace

namespace {

TEST_F(ImageTest, AFailedWriteKeepsTheShownConfiguration) {
  TSystemImage system;
  BuildSystem(system, SingletSpecs());
  system.StoreConfiguration(-1);
  system.AddConfiguration();
  system.Elements[1].MoveTo(12.0, 0.0, 0.0);
  EXPECT_EQ(system.Write(Path("no/such/directory/x.os").c_str()), 0);
  EXPECT_EQ(system.CurrentConfiguration, 1);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 12.0);
  // The moved element is still the configuration's once it is stored.
  system.StoreConfiguration(-1);
  EXPECT_DOUBLE_EQ(system.Configurations[1].dXYZ[1].x, 2.0);
}

// A system named after its file (its path) keeps, in the file and under a
// new name too, what the file holds beyond the system: the name it records,
// the remark and unknown sections. A file it replaces keeps none of its own.
TEST_F(ImageTest, SaveAsKeepsTheRecordedNameTheRemarkAndUnknownSections) {
  TSystemImage built;
  BuildThreeConfigurations(built);
  built.Name = "Zoom lens, second try";
  const std::string own = Path("own.os");
  ASSERT_EQ(built.Write(own.c_str()), 1);
  EXPECT_NE(ReadBytes(own).find("\nName=Zoom lens, second try\n"), std::string::npos)
      << "a new file records the system's name";
  const std::string kept = "[Remark]\nNotes of the user's,\ntwo lines.\n\n[Unknown]\nKey=1\n";
  std::string text = ReadBytes(own);
  text.replace(text.find("[Remark]\n"), std::string("[Remark]\n").size(), kept);
  WriteBytes(own, text);
  const std::string other = Path("other.os");
  WriteBytes(other, "[Common]\nName=Another system\n\n[Remark]\nNotes on another system.\n");

  TSystemImage system;
  ASSERT_NE(system.Read(own.c_str(), 1), 0);
  ASSERT_EQ(std::string(system.Name), own);
  for (const std::string& path : {own, other, Path("new.os")}) {
    SCOPED_TRACE(path);
    ASSERT_EQ(system.Write(path.c_str()), 1);
    const std::string written = ReadBytes(path);
    EXPECT_NE(written.find("\nName=Zoom lens, second try\n"), std::string::npos) << written;
    EXPECT_NE(written.find(kept), std::string::npos) << written;
    EXPECT_EQ(written.find("another system"), std::string::npos) << written;
    TSystemImage again;
    ASSERT_NE(again.Read(path.c_str(), 1), 0);
    ExpectSameConfigurations(system, again);
  }
  EXPECT_EQ(std::string(system.Name), own) << "writing names nothing";
}

TEST_F(ImageTest, AWriteProtectedFileKeepsItsContentAndNoWorkingCopyIsLeft) {
  TSystemImage system;
  BuildThreeConfigurations(system);
  const std::string file = Path("kept.os");
  ASSERT_EQ(system.Write(file.c_str()), 1);
  const std::string before = ReadBytes(file);
  EXPECT_FALSE(std::filesystem::exists(file + ".~cf"));
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  system.Elements[1].MoveTo(11.0, 0.0, 0.0);
  EXPECT_EQ(system.Write(file.c_str()), 0);
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch_.path()),
                          std::filesystem::directory_iterator()),
            1);
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

TEST_F(ImageTest, AScratchCopyHoldsWhatAWriteIntoANewFileGives) {
  // Configurations, coefficients, a hologram and lens-array zones: every kind
  // of section the writer owns.
  TSystemImage system;
  BuildThreeConfigurations(system);
  TSurface& s = *system.Surface(2);
  s.General.TypeAspher = 3;
  s.AsCoef.Allocate(2, 1);
  s.AsCoef[0] = -120.0, s.AsCoef[1] = 0.001;
  THOEParameters hoe;
  hoe.Mhxy = 10, hoe.Wlh = 0.6328, hoe.Quantum = 4;
  hoe.Vh.Allocate(2, 1);
  hoe.Vh[0] = 0.0, hoe.Vh[1] = -0.00125;
  system.Surface(3)->SetHOEParameters(&hoe, 3);
  TSurface& arrayed = *system.Surface(4);
  arrayed.RasterZones.Allocate(2, 1);
  arrayed.RasterZones[1].Packing = 3;
  arrayed.RasterZones[1].Origin[1] = 2.5;
  system.Name = "";
  const std::string fresh = Path("fresh.os");
  ASSERT_EQ(system.Write(fresh.c_str()), 1);
  const std::string expected = ReadBytes(fresh);
  ASSERT_NE(expected.find("[Surf_5_Zone_2]"), std::string::npos) << expected;
  ASSERT_NE(expected.find("[Config_2]"), std::string::npos) << expected;

  // A scratch file of the same name keeps nothing of what was there.
  const std::string scratch = Path("Undo1.os");
  WriteBytes(scratch, "[Remark]\nOld notes.\n\n[Unknown]\nKey=1\n\n[Config_7]\nNaper=1; Dzr=2\n");
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ(system.Write(scratch.c_str(), TSystemFileUse::Scratch), 1) << pass;
    EXPECT_EQ(ReadBytes(scratch), expected) << pass;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch_.path()),
                          std::filesystem::directory_iterator()),
            2)
      << "no working copy is left";
}

}  // namespace
