#pragma once
// First-order trace between any two surfaces, forwards or backwards: each
// surface is replaced by its tangent plane with the surface's power.

#include "foundation/mem.h"
#include "foundation/points.h"
#include "optics/surface/current_ray.h"
#include "optics/surface/intersection_point.h"
#include "optics/system/optics_system_fwd.h"

// Carries the ray from surface first to surface last (last < 0: the image
// surface); last < first traces backwards with the indices exchanged. records
// (may be null) receive the ray after every step, in global coordinates. The
// ray ends in the frame of surface last unless it was lost on entry.
// Returns 1, or 0 when a step fails or the ray ends with a zero x-direction.
int TracePartial(const TOpticalSystem& system, TCurrentRay& ray, int first, int last,
                 Mem<TIntersectionPoint>* records);

// Each ray k from surface first[k] to last, without records, as TracePartial
// carries it (its result in results[k]); all first[k] lie on the same side
// of last. The rays go side by side, surface by surface, so that their chains
// of one surface after another overlap in the processor.
void TracePartialSideBySide(const TOpticalSystem& system, TCurrentRay* rays, const int* first,
                            int count, int last, int* results);

struct TFramePoint {
  DPOINT3 Point;
  DPOINT3 Direction;
};

// A global point and direction in the frame of surface i.
TFramePoint ToSurfaceFrame(const TOpticalSystem& system, int i, DPOINT3 point,
                           DPOINT3 direction);
