#pragma once
// The printed tables of a system: its surfaces (radius, glass, thickness,
// diameters, what else they carry), the coefficients of its aspheric
// surfaces, and the places and inclinations of all surfaces, as ruled text
// lines the report printer draws with real lines.

#include <string>

#include "optics/system/optics_system_fwd.h"

std::string SystemReportText(const TOpticalSystem& system);
