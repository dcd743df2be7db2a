#include "animation/system_pose.h"

#include "optics/image/system_image.h"
#include "optics/system/surface_placement.h"

void TSystemPose::Take(const TSystemImage& system) {
  positions.clear();
  orientations.clear();
  elementPositions.clear();
  for (int i = 0; i < system.Count(); ++i) {
    positions.push_back(GetSurfacePosition(system, i, 0, 1));
    orientations.push_back(GetSurfaceOrientation(system, i, 0, 1));
  }
  for (int e = 0; e < system.ElementCount(); ++e) elementPositions.push_back(system.Elements.data[e].Position);
  fields = system.Info.AlfaM;
  nray = system.Beams.NRays;
  taken = true;
}

void TSystemPose::Put(TSystemImage& system) const {
  if (!taken) return;
  system.Info.AlfaM = fields;
  system.Beams.Reset(nray, -1);
  if (static_cast<int>(positions.size()) != system.Count()) return;
  for (int i = 0; i < system.Count(); ++i) {
    SetSurfaceOrientation(system, i, 0, system.Surface(i)->GetOrigin(), orientations[std::size_t(i)], 1);
    const DPOINT3 p = positions[std::size_t(i)];
    SetSurfacePosition(system, i, 0, p.x, p.y, p.z, 1);
  }
  if (static_cast<int>(elementPositions.size()) == system.ElementCount())
    for (int e = 0; e < system.ElementCount(); ++e) system.Elements.data[e].Position = elementPositions[std::size_t(e)];
}
