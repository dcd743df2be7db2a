#include "properties/holographic_zones.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kHeightStep = 0.01;  // mm
constexpr double kBoundaryTolerance = 1e-7;

long OrderAt(const THOEParameters& hoe, double h) { return static_cast<long>(std::fabs(hoe.PhaseAt(h))); }

}  // namespace

std::vector<THoeZone> HoeZones(const THOEParameters& hoe, double bound, int limit, bool* cut) {
  std::vector<THoeZone> zones;
  if (cut) *cut = false;
  double last = 0.0, previousHeight = 0.0;
  long previousOrder = OrderAt(hoe, 0.0);
  // Counting the steps keeps the heights free of summed rounding.
  for (long step = 1; step * kHeightStep <= bound; ++step) {
    const double h = step * kHeightStep;
    const long k = OrderAt(hoe, h);
    if (k != previousOrder) {
      double lo = previousHeight, hi = h, mid = h;
      while (std::fabs(lo - hi) > kBoundaryTolerance) {
        mid = (lo + hi) / 2.0;
        if (OrderAt(hoe, mid) == previousOrder)
          lo = mid;
        else
          hi = mid;
      }
      if (static_cast<int>(zones.size()) >= limit) {
        if (cut) *cut = true;
        return zones;
      }
      zones.push_back({static_cast<int>(zones.size()) + 1, mid, mid - last, 1.0 / (mid - last)});
      last = mid;
    }
    previousHeight = h;
    previousOrder = k;
  }
  // The last zone ends at the bound; none when a boundary lies on it.
  if (bound > last)
    zones.push_back({static_cast<int>(zones.size()) + 1, bound, bound - last, 1.0 / (bound - last)});
  return zones;
}

std::string HoeZonesReport(const std::vector<THoeZone>& zones) {
  std::string text =
      "                   HOE Zones\n"
      "+===========================================+\n"
      "| #  |      H     |   Delta H  |     T      |\n"
      "+===========================================+\n";
  for (const THoeZone& z : zones) {
    char line[128];
    std::snprintf(line, sizeof line, "|%3d | %10.3f | %10.3f | %10.3f |\n", z.number, z.height, z.width, z.density);
    text += line;
  }
  text += "+===========================================+\n\n";
  return text;
}
