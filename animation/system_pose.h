#pragma once
// What the animations change in a system, taken before they start and put
// back exactly when they end: every surface's global place and orientation,
// the elements' reference positions, the field list and the rays per beam
// of the drawn beams.

#include <vector>

#include "foundation/mem.h"
#include "foundation/points.h"

class TSystemImage;

class TSystemPose {
 public:
  void Take(const TSystemImage& system);
  // Nothing when the system's surfaces are no longer those taken.
  void Put(TSystemImage& system) const;
  bool Empty() const { return !taken; }
  void Forget() { taken = false; }

 private:
  bool taken = false;
  std::vector<DPOINT3> positions, orientations, elementPositions;
  Mem<double> fields;
  int nray = 0;
};
