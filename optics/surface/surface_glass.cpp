// TSurface::SetGlass: the index of the medium behind the surface at one
// wavelength.

#include <cmath>
#include <cstdlib>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/glass_name.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/surface/surface.h"
#include "platform/system/report_sink.h"

namespace {

// A bare number outside this range is not a refractive index.
constexpr double kLowestIndex = 1.0;
constexpr double kHighestIndex = 10.0;

}  // namespace

int TSurface::SetGlass(double wavelength, double a, double b) {
  const STRING& glass = General.Glass;
  const STRING catalogName = CatalogNameOf(glass);
  double index = 1.0;
  int found = 0;
  if (!catalogName.empty()) {
    const std::unique_ptr<TGlassInfo> info = FindProgramCatalogGlass(glass.c_str());
    const double value = info ? info->GetIndexInAir(wavelength, a, b) : 0.0;
    // Negative: the wavelength lies outside the glass's range. Zero: the glass
    // has no index there at all, which counts as a missing glass rather than
    // a medium of index 0.
    if (value != 0.0) {
      index = std::fabs(value);
      found = 1;
      if (value < 0.0) ReportBeep(kDefaultBeep);
    }
  } else {
    const double value = std::atof(glass.c_str());
    // Written as "not inside" so that "nan" is refused as well.
    if (!(std::fabs(value) >= kLowestIndex && std::fabs(value) <= kHighestIndex)) {
      found = General.IsMirror() ? 1 : 0;
    } else {
      index = value;
      found = 1;
    }
  }
  if (index > 0.0 && General.NAfter < 0.0) index = -index;
  General.NAfter = index;
  if (Hoe != nullptr) Hoe->WaveFactor = wavelength / Hoe->Wlh;
  return found;
}
