#pragma once
// Binding of the media of a system to the glass catalogs: the refractive index
// of every medium at a wavelength, temperature and pressure, the glasses whose
// range does not cover the spectrum, the thermal adaptation of the geometry
// and the rounding of the PSF grid size.

#include <string>
#include <vector>

#include "optics/system/optics_system_fwd.h"

class TGlassCatalog;

// Each takes the glass catalogs it reads (null: none, every catalog glass is
// missing) and writes nothing but the system it is given; the forms without
// catalogs read those of the calling thread (see ThreadGlassCatalog).

// Sets the index after and before of every surface; a temperature or pressure
// of 0 keeps the system's own, any other value is stored. Returns the glass
// strings that could not be found, separated by ", "; empty when all were.
std::string ComputeSurfaceIndices(TOpticalSystem& system, const TGlassCatalog* catalogs,
                                  double wavelength, double temperature, double pressure);
std::string ComputeSurfaceIndices(TOpticalSystem& system, double wavelength,
                                  double temperature, double pressure);
// The glass names of such a list; none for an empty one.
std::vector<std::string> GlassListNames(const std::string& list);
// Catalog glasses whose tabulated range misses a wavelength of the spectrum.
std::string FindGlassesOutOfRange(const TOpticalSystem& system, const TGlassCatalog* catalogs);
std::string FindGlassesOutOfRange(const TOpticalSystem& system);
// Scales radii, glass thicknesses and coefficients from the temperature the
// geometry was last adapted to up to the system's Temperature.
void ApplyThermalExpansion(TOpticalSystem& system, const TGlassCatalog* catalogs);
void ApplyThermalExpansion(TOpticalSystem& system);
// Nd becomes the next power of two, at least 8.
void RoundNodesToPowerOfTwo(TOpticalSystem& system);
