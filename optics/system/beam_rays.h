#pragma once
// Fills a beam set with one meridional fan of starting rays per field value,
// spanning 99 % of the entrance pupil.

#include "foundation/mem.h"
#include "optics/surface/beams_par.h"
#include "optics/system/optical_system.h"

void BuildBeamRays(TOpticalSystem& system, const Mem<double>& fields, TBeamsPar& beams);
