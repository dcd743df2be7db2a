#pragma once
// Fills a beam set with one meridional fan of starting rays per field value,
// spanning 99 % of the entrance pupil, and traces beam sets for drawing.

#include <vector>

#include "foundation/mem.h"
#include "optics/surface/beams_par.h"
#include "optics/system/batch_trace.h"
#include "optics/system/optics_system_fwd.h"

void BuildBeamRays(TOpticalSystem& system, const Mem<double>& fields, TBeamsPar& beams);

// Every ray of every beam, beam after beam, traced with its points as
// TraceRay (mode 1, from surface 0) traces it: the traced rays in rays, their
// results and points in traced.
void TraceBeamRays(const TOpticalSystem& system, const TBeamsPar& beams,
                   std::vector<TCurrentRay>& rays, TBatchResults& traced);
