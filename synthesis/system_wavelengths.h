#pragma once
// The wavelengths a synthesis forms layers at: the working wavelength with
// weight 1 for a monochrome system, else the system's list with its weights.

#include <vector>

#include "foundation/element_records.h"
#include "optics/system/optics_system_fwd.h"

std::vector<TSpectralInfo> SystemWavelengths(const TOpticalSystem& system);
