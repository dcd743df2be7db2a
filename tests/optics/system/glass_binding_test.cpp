#include "optics/system/glass_binding.h"

#include <gtest/gtest.h>

#include "system_builder.h"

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
    AddSpecSurface(system, {0, 0, "", 10});
    AddSpecSurface(system, {10, 0, c.glass, 10});
    AddSpecSurface(system, {20, 0, "", 10});
    const std::string missing = ComputeSurfaceIndices(system, 0.55, 0.0, 0.0);
    EXPECT_EQ(system.Surface(1)->General.NAfter, c.index) << c.glass;
    EXPECT_EQ(missing, c.missing ? std::string(c.glass) : std::string()) << c.glass;
  }
  TOpticalSystem system;
  AddSpecSurface(system, {0, 0, "", 10});
  AddSpecSurface(system, {10, 0, "1.5", 10});
  ComputeSurfaceIndices(system, 0.55, 0.0, 0.0);
  EXPECT_EQ(system.Surface(1)->General.Glass, "1.500000 ");
}

TEST(GlassBinding, MissingGlassStopsThePreparationWithAWarning) {
  TOpticalSystem system;
  AddSpecSurface(system, {0, 0, "", 10});
  AddSpecSurface(system, {10, 0, "0.5", 10});
  AddSpecSurface(system, {20, 0, "", 10});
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

}  // namespace
