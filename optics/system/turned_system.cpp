#include "optics/system/turned_system.h"

#include <cmath>
#include <vector>

#include "optics/system/pupils.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"

namespace {

constexpr double kDegreesPerRadian = 57.295779513093144;
constexpr double kNegligibleField = 1e-10;

}  // namespace

void MakeTurnedSystem(TOpticalSystem& system) {
  TOpticalSystemInformation& info = system.Info;
  const int fields = info.AlfaM.Count();
  int kept = 0;
  for (int i = 0; i < fields; ++i) {
    const double f = info.AlfaM[i];
    system.BumpRevision();
    ComputePupils(system, f, 0.0);
    TCurrentRay chief = MakeStartRay(system, f, 0.0, 0.0, 0.0);
    chief.Status = 1;
    TraceRay(system, chief, 1, nullptr, 0);
    if (chief.Code == RayStopped || chief.Code == RayTotalReflection ||
        chief.Code == RayNoIntersection)
      continue;
    double value = info.ImageFinite == 0
                       ? std::atan(chief.Dir[1] / chief.Dir[0]) * kDegreesPerRadian
                       : chief.Pos[1];
    if (std::fabs(value) < kNegligibleField) value = 0.0;
    info.AlfaM[kept++] = value;
  }
  if (kept == 0) {
    info.AlfaM.Allocate(1, 1);
    if (info.AlfaM.Nx() > 0) info.AlfaM[0] = 0.0;
  } else {
    info.AlfaM.Resize(kept, 1);
  }
  info.Unit = info.ImageFinite ? 2 : 0;

  // Each surface of the reversed system takes the medium that lay in front of
  // it, skipping a mirror, whose medium is the one before it.
  const int count = system.Count();
  std::vector<TSurface*> reversed;
  reversed.reserve(count);
  for (int i = count - 1; i >= 0; --i) {
    TSurface* copy = new TSurface();
    copy->CopyOpticalData(*system.Surface(i));
    if (i > 0) {
      const TSurface& before = *system.Surface(i - 1);
      if (!before.General.IsMirror())
        copy->General.Glass = before.General.Glass;
      else
        copy->General.Glass = i >= 2 ? system.Surface(i - 2)->General.Glass : STRING("1.");
    }
    reversed.push_back(copy);
  }
  for (int i = 0; i < count; ++i) {
    system.Surface(i)->CopyOpticalData(*reversed[i]);
    delete reversed[i];
  }
  system.BumpRevision();

  info.TurnSystem = 1 - info.TurnSystem;
  const int object = info.ObjectFinite;
  info.ObjectFinite = info.ImageFinite;
  info.ImageFinite = object;
  info.Naper = count + 1 - info.Naper;
  info.Dentr = info.ExitPupilDiameter;
}
