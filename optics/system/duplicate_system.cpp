#include "optics/system/duplicate_system.h"

#include "optics/system/optical_system.h"
#include "optics/system/system_preparation.h"

int DuplicateSystem(TOpticalSystem& target, const TOpticalSystem& source) {
  if (&target == &source) return PrepareSystem(target, 0.0, 1, 1) >= 0 ? 1 : 0;
  const STRING name = target.Name;
  target = source;
  if (source.Name.empty()) target.Name = name;
  target.Info.LoadedFlag = 1;
  return PrepareSystem(target, 0.0, 1, 1) >= 0 ? 1 : 0;
}
