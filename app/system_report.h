#pragma once
// The report the workbench prints on standard output when it starts: the
// system's first-order characteristics and, for every field, where the chief
// ray lands and how a meridional fan of real rays reaches the image.

#include "optics/system/optics_system_fwd.h"

void PrintSystemReport(TOpticalSystem& system);
