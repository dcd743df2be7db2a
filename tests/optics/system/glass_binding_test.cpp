#include "optics/system/glass_binding.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/system_file.h"
#include "system_builder.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/tolerances.h"

namespace {

TEST(GlassBinding, IndicesChangeSignAtEveryMirror) {
  auto system = MakeSystem({{0, 0, "", 20}, {10, 0, "REFL", 20}, {5, 0, "refl", 20}, {20, 0, "", 20}});
  EXPECT_EQ(system->Surface(1)->General.NAfter, -1.0);
  EXPECT_EQ(system->Surface(2)->General.NAfter, 1.0);
  EXPECT_EQ(system->Surface(3)->General.NBefore, 1.0);
  EXPECT_EQ(system->Surface(1)->General.Glass, "refl");
  EXPECT_EQ(system->Surface(1)->General.Tau, 1.0);  // a mirror reflects all
  EXPECT_EQ(system->Surface(3)->General.Tau, 0.0);
}

TEST(GlassBinding, BareIndices) {
  struct Case {
    const char* glass;
    double index;
    bool missing;
  };
  for (const Case c : {Case{"1.5", 1.5, false}, Case{"0.5", 1.0, true}, Case{"12", 1.0, true}}) {
    TOpticalSystem system;
    AddRowSurface(system, {0, 0, "", 10});
    AddRowSurface(system, {10, 0, c.glass, 10});
    AddRowSurface(system, {20, 0, "", 10});
    const std::string missing = ComputeSurfaceIndices(system, 0.55, 0.0, 0.0);
    EXPECT_EQ(system.Surface(1)->General.NAfter, c.index) << c.glass;
    EXPECT_EQ(missing, c.missing ? std::string(c.glass) : std::string()) << c.glass;
  }
  TOpticalSystem system;
  AddRowSurface(system, {0, 0, "", 10});
  AddRowSurface(system, {10, 0, "1.5", 10});
  ComputeSurfaceIndices(system, 0.55, 0.0, 0.0);
  EXPECT_EQ(system.Surface(1)->General.Glass, "1.500000 ");
}

// The text a bare index gets is what "%-9.6f" makes of it, whether the
// text was already in that form, close to it, or far from it; a second
// preparation keeps it. No name at all is air and stays without one.
TEST(GlassBinding, BareIndexTextIsTheFormattedIndex) {
  const char* const glasses[] = {
      "1.5",        "1.500000 ", "1.500000",   "1.500000  ", "01.500000", "1.5000000",
      "1.5000001",  "1.23456789", "1.2345675", "1.000000 ",  "9.999999 ", "2",
      "1.500000x",  " 1.500000", "nonsense",   "",           "0.5",       "1e0",
  };
  for (const char* glass : glasses) {
    for (const bool behindMirror : {false, true}) {
      TOpticalSystem system;
      AddRowSurface(system, {0, 0, "", 10});
      if (behindMirror) AddRowSurface(system, {10, 0, "refl", 10});
      AddRowSurface(system, {5, 0, glass, 10});
      AddRowSurface(system, {20, 0, "", 10});
      const int s = behindMirror ? 2 : 1;
      for (int pass = 0; pass < 2; ++pass) {
        ComputeSurfaceIndices(system, 0.55, 0.0, 0.0);
        char expected[32] = "";
        if (*glass) std::snprintf(expected, sizeof expected, "%-9.6f", system.Surface(s)->General.NAfter);
        EXPECT_EQ(system.Surface(s)->General.Glass, expected)
            << '"' << glass << "\" pass " << pass << (behindMirror ? " behind a mirror" : "");
      }
    }
  }
}

TEST(GlassBinding, EveryAbsentGlassIsListedOnceByItsWholeName) {
  struct Case {
    std::vector<const char*> glasses;  // media behind the surfaces between object and image
    const char* missing;
  };
  const Case cases[] = {
      {{"SF2_nosuch", "F2_nosuch"}, "SF2_nosuch, F2_nosuch"},
      {{"F2_nosuch", "SF2_nosuch"}, "F2_nosuch, SF2_nosuch"},
      {{"N-SF2_nosuch", "SF2_nosuch", "F2_nosuch", "SF2_nosuch"},
       "N-SF2_nosuch, SF2_nosuch, F2_nosuch"},
      {{"0.55", "0.5", "0.55"}, "0.55, 0.5"},
      {{"F2_nosuch", "F2_nosuch"}, "F2_nosuch"},
  };
  for (const Case& c : cases) {
    TOpticalSystem system;
    AddRowSurface(system, {0, 0, "", 10});
    double x = 10;
    for (const char* glass : c.glasses) AddRowSurface(system, {x++, 0, glass, 10});
    AddRowSurface(system, {x, 0, "", 10});
    EXPECT_EQ(ComputeSurfaceIndices(system, 0.55, 0.0, 0.0), c.missing) << c.missing;
  }
}

TEST(GlassBinding, MissingGlassStopsThePreparationWithAWarning) {
  TOpticalSystem system;
  AddRowSurface(system, {0, 0, "", 10});
  AddRowSurface(system, {10, 0, "0.5", 10});
  AddRowSurface(system, {20, 0, "", 10});
  EXPECT_EQ(PrepareSystem(system, 0.0, 1, 0), -1);
}

TEST(GlassBinding, NodesRoundUpToAPowerOfTwo) {
  struct Case {
    int nd, rounded, exponent;
  };
  for (const Case c : {Case{1, 8, 3}, Case{8, 8, 3}, Case{9, 16, 4}, Case{64, 64, 6}, Case{65, 128, 7}}) {
    TOpticalSystem system;
    system.Info.Nd = c.nd;
    RoundNodesToPowerOfTwo(system);
    EXPECT_EQ(system.Info.Nd, c.rounded) << c.nd;
    EXPECT_EQ(system.Info.NdPower, c.exponent) << c.nd;
  }
}

TEST(GlassBinding, TemperatureOfTheStoredGeometryChangesNothing) {
  auto system = MakeSystem({{0, 0, "", 20}, {10, 50, "1.5", 10}, {15, -50, "", 10}, {60, 0, "", 20}});
  ApplyThermalExpansion(*system);
  EXPECT_EQ(system->Surface(1)->General.R, 50.0);
  EXPECT_EQ(system->Surface(2)->GetOrigin().x, 15.0);
}

class CatalogGlass : public ::testing::Test {
 protected:
  void SetUp() override { SetProgramGlassCatalog(&catalog_); }
  void TearDown() override { SetProgramGlassCatalog(nullptr); }
  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
};

// The chooser stores a catalog's glass name lower-cased in the program's
// character set; the catalog keeps it in capitals of the OEM set.
TEST(GlassBinding, NamesOutsideAsciiFindTheirCatalogGlass) {
  TGlassCatalog oem{RUV_FIXTURES "/glass_chooser", "private"};
  SetProgramGlassCatalog(&oem);
  auto system = MakeSystem(
      {{0, 0, "", 20}, {10, 50, "k\xf6ln-5_private", 10}, {15, -50, "", 10}, {55, 0, "", 20}});
  system->Info.LambdaW = 0.5;
  EXPECT_EQ(PrepareSystem(*system, 0.0, 1, 0), 1);
  EXPECT_NEAR(system->Surface(1)->General.NAfter, 1.525, kManySteps);
  SetProgramGlassCatalog(nullptr);
}

// An N-BK7 lens between x = 10 and x = 15 and a plane 40 behind it.
std::unique_ptr<TOpticalSystem> Bk7Lens() {
  auto system =
      MakeSystem({{0, 0, "", 20}, {10, 50, "n-bk7_schott", 10}, {15, -50, "", 10}, {55, 0, "", 20}});
  system->Info.LambdaW = 0.5875618;  // the d line
  PrepareSystem(*system, 0.0, 1, 0);
  return system;
}

TEST_F(CatalogGlass, WarmerGlassGrowsAndOnlyItsGapWidens) {
  auto system = Bk7Lens();
  ASSERT_NEAR(system->Surface(1)->General.NAfter, 1.5168, 1e-4);
  catalog_.SetCatalog("schott");
  std::unique_ptr<TGlassInfo> glass = catalog_.CreateGlassInfo("N-BK7");
  ASSERT_TRUE(glass);
  const double k = 1.0 + glass->GetMeanExpansionCoef(20.0, 30.0) * 1e-7 * 10.0;
  ASSERT_GT(k, 1.0);

  system->Info.Temperature = 30.0;
  ASSERT_EQ(PrepareSystem(*system, 0.0, 1, 0), 1);
  EXPECT_NEAR(system->Surface(1)->General.R, 50.0 * k, kSameArithmetic);
  EXPECT_NEAR(system->Surface(2)->General.R, -50.0 * k, kSameArithmetic);
  EXPECT_NEAR(system->Surface(2)->GetOrigin().x - 10.0, 5.0 * k, kSameArithmetic);
  // The air gap behind the lens keeps its length.
  EXPECT_NEAR(system->Surface(3)->GetOrigin().x - system->Surface(2)->GetOrigin().x, 40.0,
              kSameArithmetic);

  // Back at 20 degrees the lens returns to its size.
  system->Info.Temperature = 20.0;
  PrepareSystem(*system, 0.0, 1, 0);
  EXPECT_NEAR(system->Surface(1)->General.R, 50.0, kSameArithmetic);
  EXPECT_NEAR(system->Surface(3)->GetOrigin().x, 55.0, kSameArithmetic);
}

TEST_F(CatalogGlass, SavingAWarmSystemDoesNotScaleItAgain) {
  auto system = Bk7Lens();
  system->Info.Temperature = 40.0;
  PrepareSystem(*system, 0.0, 1, 0);
  const double radius = system->Surface(1)->General.R;
  const ScratchDirectory scratch;
  const auto path = scratch / "warm.os";
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(WriteSystemFile(*system, path.c_str()), 1);
    system = std::make_unique<TOpticalSystem>();
    ASSERT_EQ(ReadSystemFile(*system, path.c_str(), 1), 1);
    EXPECT_NEAR(system->Surface(1)->General.R, radius, kManySteps) << round;
  }
}

TEST_F(CatalogGlass, GlassesThatDoNotCoverTheSpectrum) {
  auto system = Bk7Lens();
  EXPECT_EQ(FindGlassesOutOfRange(*system), "");
  system->Info.Spectrum[0].wavelength = 5.0;  // beyond N-BK7's range
  EXPECT_EQ(FindGlassesOutOfRange(*system), "n-bk7_schott");
  system->BumpRevision();
  EXPECT_EQ(PrepareSystem(*system, 0.0, 1, 0), -1);  // the pupils cannot be found
}

}  // namespace
