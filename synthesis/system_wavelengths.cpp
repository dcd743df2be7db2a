#include "synthesis/system_wavelengths.h"

#include "optics/system/optical_system.h"

std::vector<TSpectralInfo> SystemWavelengths(const TOpticalSystem& system) {
  const TOpticalSystemInformation& info = system.Info;
  const int count = info.Spectrum.Count();
  if (info.MonochromeSystem || count == 0) return {TSpectralInfo{info.LambdaW, 1.0}};
  return {info.Spectrum.Data(), info.Spectrum.Data() + count};
}
