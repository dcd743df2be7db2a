#include "tools/catalog_builder/reference_temperature.h"

#include "optics/glass/glass_info.h"

namespace {

constexpr double kNormalPressure = 760.0;  // mm Hg

}  // namespace

bool AtOtherTemperature(const TMakerGlass& glass) { return glass.ReferenceT != kCatalogReferenceT; }

bool TakenToCatalogTemperature(const TMakerGlass& glass) {
  return AtOtherTemperature(glass) && glass.Thermal.has_value();
}

double MakerIndexAtCatalogTemperature(const TMakerGlass& glass, double lambda) {
  const double n = MakerIndex(glass, lambda);
  if (n == 0.0 || !TakenToCatalogTemperature(glass)) return n;
  const double absolute = n * AirIndex(lambda, glass.ReferenceT, kNormalPressure) +
                          MakerAbsoluteIndexChange(glass, lambda, kCatalogReferenceT);
  return absolute / AirIndex(lambda, kCatalogReferenceT, kNormalPressure);
}
