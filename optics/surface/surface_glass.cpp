// TSurface::SetGlass: the index of the medium behind the surface at one
// wavelength.

#include <cmath>
#include <cstdlib>

#include "optics/surface/surface.h"

namespace {

// A bare number outside this range is not a refractive index.
constexpr double kLowestIndex = 1.0;
constexpr double kHighestIndex = 10.0;

}  // namespace

int TSurface::SetGlass(double wavelength, double /*a*/, double /*b*/) {
  const STRING& glass = General.Glass;
  double index = 1.0;
  int found = 0;
  if (glass.find('_') == std::string::npos) {
    const double value = std::atof(glass.c_str());
    if (std::fabs(value) < kLowestIndex || std::fabs(value) > kHighestIndex) {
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
