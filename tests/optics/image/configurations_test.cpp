#include <gtest/gtest.h>

#include "tests/optics/image/test_systems.h"

namespace {

// Zoom system with configuration 1 moving the singlet by +2 and the doublet
// by -3 along the axis, with its own field values.
void BuildZoom(TSystemImage& system) {
  BuildSystem(system, ZoomSpecs());
  system.StoreConfiguration(-1);
  system.AddConfiguration();
  system.Elements[1].MoveTo(12.0, 0.0, 0.0);
  system.Elements[2].MoveTo(27.0, 0.0, 0.0);
  system.Info.AlfaM.Allocate(2, 1);
  system.Info.AlfaM[1] = 7.5;
  system.StoreConfiguration(-1);
}

TEST_F(ImageTest, SwitchingConfigurationsAndBackRestoresPositions) {
  TSystemImage system;
  BuildZoom(system);
  const auto zoomed = Origins(system);
  ASSERT_EQ(system.ConfigurationCount(), 2);
  EXPECT_DOUBLE_EQ(system.Configurations[1].dXYZ[1].x, 2.0);
  EXPECT_DOUBLE_EQ(system.Configurations[1].dXYZ[2].x, -3.0);

  EXPECT_EQ(system.ApplyConfiguration(0), 1);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 10.0);
  EXPECT_DOUBLE_EQ(system.Surface(5)->GetOrigin().x, 36.0);
  EXPECT_EQ(system.Info.AlfaM.Nx(), 1);
  EXPECT_EQ(system.ApplyConfiguration(1), 1);
  const auto back = Origins(system);
  for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i].x, zoomed[i].x) << i;
  EXPECT_EQ(system.Info.AlfaM.Nx(), 2);
  EXPECT_EQ(system.ApplyConfiguration(2), 0);
  EXPECT_EQ(system.ApplyConfiguration(-1), 0);
}

TEST_F(ImageTest, ApplyingTheCurrentConfigurationChangesNothing) {
  TSystemImage system;
  BuildZoom(system);
  system.Elements[1].MoveTo(50.0, 0.0, 0.0);  // not stored
  system.MarkCharacteristicsCurrent();
  EXPECT_EQ(system.ApplyConfiguration(1), 1);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 50.0);
  EXPECT_EQ(system.OpticalSystemModified(), 0);
}

TEST_F(ImageTest, InsertingAConfigurationCopiesThePresentPositions) {
  TSystemImage system;
  BuildZoom(system);
  system.ApplyConfiguration(0);
  system.Elements[3].MoveTo(70.0, 0.0, 0.0);
  system.Modified = 0;
  system.InsertConfiguration(0);
  ASSERT_EQ(system.ConfigurationCount(), 3);
  EXPECT_EQ(system.CurrentConfiguration, 1);
  EXPECT_EQ(system.IsModified(), 1);
  EXPECT_DOUBLE_EQ(system.Configurations[1].dXYZ[3].x, 10.0);
  EXPECT_DOUBLE_EQ(system.Configurations[2].dXYZ[1].x, 2.0);
  EXPECT_DOUBLE_EQ(system.Configurations[2].dXYZ[3].x, 0.0);
}

TEST_F(ImageTest, DeletingAConfigurationShowsThePreviousOne) {
  TSystemImage system;
  BuildZoom(system);
  system.DeleteConfiguration(0);
  EXPECT_EQ(system.ConfigurationCount(), 2);
  EXPECT_EQ(system.CurrentConfiguration, 0);
  system.ApplyConfiguration(1);
  system.DeleteConfiguration(1);
  EXPECT_EQ(system.ConfigurationCount(), 1);
  EXPECT_EQ(system.CurrentConfiguration, 0);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 10.0);
}

TEST_F(ImageTest, StepsBeyondTheListBeepAndChangeNothing) {
  TSystemImage system;
  BuildZoom(system);
  const int beeps = reports_.BeepCount();
  system.NextConfiguration();
  EXPECT_EQ(reports_.BeepCount(), beeps + 1);
  EXPECT_EQ(system.CurrentConfiguration, 1);
  system.PreviousConfiguration();
  EXPECT_EQ(system.CurrentConfiguration, 0);
  system.PreviousConfiguration();
  EXPECT_EQ(reports_.BeepCount(), beeps + 2);
  EXPECT_EQ(system.CurrentConfiguration, 0);
  system.NextConfiguration();
  EXPECT_EQ(system.CurrentConfiguration, 1);
}

TEST_F(ImageTest, AnElementInsertedLaterStaysWhereItIsInOlderConfigurations) {
  TSystemImage system;
  BuildZoom(system);
  system.ApplyConfiguration(0);
  // A new mirror behind the image: one element more than configuration 1 has.
  system.AddSurface(new TSurface(120.0, 0.0, 0.0));
  system.Surface(system.Count() - 1)->General.DextY = 5.0;
  system.EnsureEditData();
  system.StoreConfiguration(-1);
  ASSERT_EQ(system.Configurations[0].dXYZ.Nx(), 6);
  ASSERT_EQ(system.Configurations[1].dXYZ.Nx(), 5);
  system.ApplyConfiguration(1);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 12.0);
  EXPECT_DOUBLE_EQ(system.Surface(system.Count() - 1)->GetOrigin().x, 120.0);
}

}  // namespace
