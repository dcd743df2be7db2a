#pragma once
// The zones of a holographic element: where the order of its phase, the
// whole part of |Φ(h)|, changes between the axis and the bound, found by
// stepping the height by 0.01 and halving the step that crosses a change to
// 1e-7. Each zone has its outer height H, its width dH and the figure
// T = 1 / dH.

#include <string>
#include <vector>

#include "optics/surface/holographic_parameters.h"

struct THoeZone {
  int number;      // from 1
  double height;   // H, outer boundary
  double width;    // dH
  double density;  // T = 1 / dH
};

// The zones up to at most limit full zones, then the last, partial one up to
// the bound (left out when the last boundary is the bound). *cut is set when
// the limit stopped the scan before the bound.
std::vector<THoeZone> HoeZones(const THOEParameters& hoe, double bound, int limit, bool* cut);

// The "HOE Zones" report of the zones: a title, a ruled table, one line per
// zone.
std::string HoeZonesReport(const std::vector<THoeZone>& zones);
