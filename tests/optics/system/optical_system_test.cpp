#include "optics/system/optical_system.h"

#include <gtest/gtest.h>

#include "optics/system/configuration_parameters.h"

namespace {

TEST(OpticalSystem, NewSystemHoldsTheDefaults) {
  TOpticalSystem system;
  const TOpticalSystemInformation& info = system.Info;
  EXPECT_EQ(system.Count(), 0);
  ASSERT_EQ(info.AlfaM.Count(), 1);
  EXPECT_EQ(info.AlfaM[0], 0.0);
  ASSERT_EQ(info.Spectrum.Count(), 1);
  EXPECT_EQ(info.Spectrum[0].wavelength, 0.54);
  EXPECT_EQ(info.Spectrum[0].weight, 1.0);
  EXPECT_EQ(info.LambdaW, 1.0);
  EXPECT_EQ(info.Nd, 64);
  EXPECT_EQ(info.Nray, 21);
  EXPECT_EQ(info.Difrac, 1);
  EXPECT_EQ(info.Coord, 0);
  EXPECT_EQ(info.ImageFinite, 1);
  EXPECT_EQ(info.StopIndex, -1);
  EXPECT_EQ(system.OpticalSystemModified(), 1);
}

TEST(OpticalSystem, AppendedSurfaceTakesTheMediumBeforeIt) {
  TOpticalSystem system;
  TSurface* first = system.AddSurface(new TSurface());
  first->General.NAfter = 1.7;  // the first surface keeps its own
  EXPECT_EQ(first->General.NAfter, 1.7);
  first->General.NAfter = 1.5;
  TSurface* second = system.AddSurface(new TSurface());
  EXPECT_EQ(second->General.NAfter, 1.5);
  EXPECT_EQ(second->General.NBefore, 1.5);
}

TEST(OpticalSystem, MoveSurfaceShiftsTheOnesBetween) {
  TOpticalSystem system;
  TSurface* s[4];
  for (auto& p : s) p = system.AddSurface(new TSurface());
  system.MarkCharacteristicsCurrent();
  EXPECT_EQ(system.MoveSurface(s[0], 3), 1);
  EXPECT_EQ(system.Surface(0), s[1]);
  EXPECT_EQ(system.Surface(1), s[2]);
  EXPECT_EQ(system.Surface(2), s[3]);
  EXPECT_EQ(system.Surface(3), s[0]);
  EXPECT_EQ(system.OpticalSystemModified(), 0);
  EXPECT_EQ(system.MoveSurface(s[0], 3), 1);
  EXPECT_EQ(system.Surface(3), s[0]);
  TSurface stranger;
  EXPECT_EQ(system.MoveSurface(&stranger, 0), 0);
  EXPECT_EQ(system.IndexOfSurface(&stranger), -1);
  EXPECT_EQ(system.IndexOfSurface(s[2]), 1);
}

TEST(OpticalSystem, ClearKeepsTheParameters) {
  TOpticalSystem system;
  system.AddSurface(new TSurface());
  system.Info.StopIndex = 0;
  system.Info.Naper = 1;
  system.Info.ObjectFinite = 1;
  system.Info.Nray = 7;
  system.Info.Spectrum[0].wavelength = 0.6;
  system.Clear();
  EXPECT_EQ(system.Count(), 0);
  EXPECT_EQ(system.Info.StopIndex, -1);
  EXPECT_EQ(system.Info.Naper, 0);
  EXPECT_EQ(system.Info.ObjectFinite, 0);
  EXPECT_EQ(system.Info.Nray, 7);
  EXPECT_EQ(system.Info.Spectrum[0].wavelength, 0.6);
}

TEST(OpticalSystem, EikonalStartSizesTheReferenceSteps) {
  TOpticalSystem system;
  system.Eikonal.Opd = 3.0;
  system.Eikonal.Start(system, 1);
  EXPECT_EQ(system.Eikonal.RefSteps.Nx(), 0);
  for (int i = 0; i < 3; ++i) system.AddSurface(new TSurface());
  system.Eikonal.Start(system, 2);
  EXPECT_EQ(system.Eikonal.RefSteps.Nx(), 3);
  EXPECT_EQ(system.Eikonal.Flag, 1);
  EXPECT_EQ(system.Eikonal.Opd, 3.0);  // Start leaves the result alone
  system.Eikonal.Reset(1);
  EXPECT_EQ(system.Eikonal.Opd, 0.0);
  EXPECT_EQ(system.Eikonal.Transmission, 1.0);
}

TEST(ConfigurationParameters, CopiesNeverShareArrays) {
  TConfigurationParameters a;
  EXPECT_EQ(a.dXYZ.Nx(), 0);
  EXPECT_EQ(a.AlfaM.Nx(), 0);
  EXPECT_EQ(a.Unit, 0);
  EXPECT_EQ(a.Naper, 0);
  EXPECT_EQ(a.Dzr, 0.0);

  a.AlfaM.Allocate(2, 1);
  a.AlfaM[0] = 5.0;
  a.dXYZ.Allocate(1, 1);
  a.Unit = 1;
  a.Naper = 3;
  a.Dzr = 12.5;
  TConfigurationParameters b;
  b = a;
  b.AlfaM[0] = 7.0;
  EXPECT_EQ(a.AlfaM[0], 5.0);
  EXPECT_EQ(b.Naper, 3);
  EXPECT_EQ(b.Dzr, 12.5);

  b = TConfigurationParameters();  // empty arrays empty the destination
  EXPECT_EQ(b.AlfaM.Nx(), 0);
  EXPECT_EQ(b.dXYZ.Nx(), 0);
  EXPECT_EQ(b.Unit, 0);

  Mem<TConfigurationParameters> list;
  list.Allocate(2, 1);
  list[0] = a;
  list[1] = list[0];
  list[1].AlfaM[0] = 9.0;
  EXPECT_EQ(list[0].AlfaM[0], 5.0);
}

}  // namespace
