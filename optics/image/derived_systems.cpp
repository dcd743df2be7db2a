#include "optics/image/derived_systems.h"

#include <string>

#include "optics/image/system_image.h"
#include "optics/system/duplicate_system.h"
#include "optics/system/system_preparation.h"
#include "optics/system/turned_system.h"

int TSystemImage::Assign(const TSystemImage& source, int all) {
  const int copied = DuplicateSystem(*this, source);
  PrepareSystem(*this, 0.0, 1, 1);
  EnsureEditData();
  BuildElements();
  if (!copied) return 0;
  if (all == 0) {
    // One configuration, stored from the copied surfaces: they stand where
    // the source's stand, and the record then holds absolute positions even
    // when the source shows a configuration of shifts.
    Configurations.Allocate(1, 1);
    CurrentConfiguration = 0;
    StoreConfiguration(0);
    return 1;
  }
  Configurations = source.Configurations;
  // The copied surfaces already stand in the source's current configuration.
  CurrentConfiguration = source.CurrentConfiguration;
  BuildElements();
  return 1;
}

int TSystemImage::TurnSystem() {
  const int count = ConfigurationCount() > 0 ? ConfigurationCount() : 1;
  Mem<TConfigurationParameters> turned;
  if (!turned.Allocate(count, 1)) return 0;
  const int current = CurrentConfiguration;

  // Every configuration is turned on its own from the same start, the system
  // in configuration 0 with its present positions stored, and its record
  // rebuilt from the turned positions; the system is replaced at the end.
  StoreConfiguration(-1);
  TSystemImage start(*this);
  start.ApplyConfiguration(0);
  start.ClearMarks();
  PrepareSystem(start, 0.0, 1, 0);
  TSystemImage work;
  for (int k = 0; k < count; ++k) {
    work = start;
    work.ApplyConfiguration(k);
    MakeTurnedSystem(work);
    PrepareSystem(work, 0.0, 1, k == 0 ? 1 : 0);
    work.BuildElements();
    if (k > 0) work.Configurations[0].Assign(turned[0]);
    work.StoreConfiguration(-1);
    turned[k].Assign(work.Configurations[work.CurrentConfiguration]);
  }
  TakeSystem(work);
  Configurations = turned;
  CurrentConfiguration = count - 1;
  ApplyConfiguration(current);
  return 1;
}

TSystemImage* MakeNarcissusSystem(const TSystemImage& source, int i) {
  auto* s = new TSystemImage;
  s->Assign(source, 0);
  if (s->Info.TurnSystem == 0) s->TurnSystem();
  s->Info.ObjectFinite = 1;
  s->Info.ImageFinite = 1;
  for (int k = s->Count() - 1; k > i; --k) s->DeleteSurface(k);
  if (i >= 0 && i < s->Count()) {
    s->Surface(i)->General.Glass = "refl";
    for (int k = i - 1; k >= 0; --k) {
      TSurface* copy = TSurface::Clone(*s->Surface(k));
      // Travelling back, the light enters the medium in front of surface k.
      copy->General.Glass = k > 0 ? s->Surface(k - 1)->General.Glass : STRING("1.");
      s->AddSurface(copy);
    }
  }
  s->Info.Naper = 0;
  s->Info.Dentr = 0.0;
  s->EnsureEditData();
  s->BuildElements();
  return s;
}
