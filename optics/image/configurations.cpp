// Configurations: variants of the edited system that share every surface but
// place the elements differently and may use other field values and
// apertures. Configuration 0 holds each element's global position, every
// other configuration the shift from it.

#include <algorithm>

#include "optics/image/system_image.h"
#include "optics/system/first_order.h"
#include "platform/system/report_sink.h"

namespace {

DPOINT3 Minus(DPOINT3 a, DPOINT3 b) {
  return DPOINT3{a.x - b.x, a.y - b.y, a.z - b.z};
}

int PointCount(const TConfigurationParameters& c) {
  return c.dXYZ.Count();
}

}  // namespace

void TSystemImage::StoreConfiguration(int i) {
  if (ConfigurationCount() == 0) Configurations.Allocate(1, 1);
  if (ConfigurationCount() == 0) return;
  if (i < 0) i = CurrentConfiguration;
  if (i >= ConfigurationCount()) i = 0;
  TConfigurationParameters& c = Configurations[i];
  c.Unit = Info.Unit;
  c.AlfaM = Info.AlfaM;
  BuildElements();
  const int n = ElementCount();
  if (PointCount(c) != n) c.dXYZ.Allocate(n, 1);
  TConfigurationParameters& base = Configurations[0];
  if (i > 0 && PointCount(base) < n) {
    // An element inserted since the base was stored stands in the base where
    // it stands now.
    const int old = PointCount(base);
    if (base.dXYZ.Resize(n, 1))
      for (int j = old; j < n; ++j) base.dXYZ[j] = Elements[j].Surface(0)->GetOrigin();
  }
  for (int j = 0; j < std::min(n, PointCount(c)); ++j) {
    const DPOINT3 p = Elements[j].Surface(0)->GetOrigin();
    if (i == 0)
      c.dXYZ[j] = p;
    else
      c.dXYZ[j] = j < PointCount(base) ? Minus(p, base.dXYZ[j]) : DPOINT3{};
  }
  c.Naper = Info.Naper;
  c.Dzr = Info.Dentr;
}

int TSystemImage::ApplyConfiguration(int i) {
  if (i < 0 || i >= ConfigurationCount()) return 0;
  if (i == CurrentConfiguration) return 1;
  const TConfigurationParameters& c = Configurations[i];
  const TConfigurationParameters& base = Configurations[0];
  Info.AlfaM = c.AlfaM;
  Info.Unit = c.Unit;
  Info.Naper = c.Naper;
  Info.Dentr = c.Dzr;
  // Lists shorter than the element list (elements inserted since they were
  // stored) move only the elements they have points for.
  const int n = std::min({ElementCount(), PointCount(c), PointCount(base)});
  for (int j = 0; j < n; ++j) {
    DPOINT3 target = base.dXYZ[j];
    if (i > 0) {
      target.x += c.dXYZ[j].x;
      target.y += c.dXYZ[j].y;
      target.z += c.dXYZ[j].z;
    }
    Elements[j].MoveTo(target.x, target.y, target.z);
  }
  CurrentConfiguration = i;
  BumpRevision();
  UpdateCharacteristics(*this, 0.0, 0.0);
  BuildElements();
  return 1;
}

void TSystemImage::InsertConfiguration(int i) {
  const int n = ConfigurationCount();
  if (i < 0 || i >= n) return;
  if (Configurations.Resize(n + 1, 1) == 0) return;
  for (int k = n; k > i + 1; --k) Configurations[k].Assign(Configurations[k - 1]);
  Configurations[i + 1].Assign(Configurations[i]);
  CurrentConfiguration = i + 1;
  BumpRevision();
  StoreConfiguration(-1);
  Modified = 1;
}

void TSystemImage::AddConfiguration() {
  const int n = ConfigurationCount();
  if (Configurations.Resize(n + 1, 1) == 0) return;
  CurrentConfiguration = n;
  BumpRevision();
  StoreConfiguration(-1);
  Modified = 1;
}

void TSystemImage::DeleteConfiguration(int i) {
  const int n = ConfigurationCount();
  if (i <= 0 || i >= n) {
    ApplyConfiguration(0);
    return;
  }
  for (int k = i; k + 1 < n; ++k) Configurations[k].Assign(Configurations[k + 1]);
  Configurations.Resize(n - 1, 1);
  // Targets are absolute, so the surfaces reach configuration i - 1 from
  // wherever they stand.
  ApplyConfiguration(i - 1);
  Modified = 1;
}

void TSystemImage::BaseConfiguration() {
  ApplyConfiguration(0);
}

void TSystemImage::NextConfiguration() {
  if (CurrentConfiguration + 1 >= ConfigurationCount())
    ReportBeep(kSimpleBeep);
  else
    ApplyConfiguration(CurrentConfiguration + 1);
}

void TSystemImage::PreviousConfiguration() {
  if (CurrentConfiguration == 0)
    ReportBeep(kSimpleBeep);
  else
    ApplyConfiguration(CurrentConfiguration - 1);
}
