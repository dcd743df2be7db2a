#pragma once
// The system ray trace: one real ray from the object plane through every
// surface to the image plane, with its status, its recorded points, its
// optical path against a reference ray and its transmission.
//
// mode: |mode| 1 a plain trace, 2 the reference ray of a wavefront, 3 a ray
// compared with that reference (the optical path difference and transmission
// go to the eikonal record). mode > 0 hands the final ray back in the frame of the
// last surface traced, mode < 0 in global coordinates.
// points (may be null) receives one record per surface reached and an end
// record whose x is the largest double.
// Result: 1 when the ray passed every surface (or, under draw-all, reached the
// end), else 0.

#include "foundation/mem.h"
#include "optics/surface/current_ray.h"
#include "optics/surface/intersection_point.h"
#include "optics/system/optics_system_fwd.h"
#include "optics/system/trace_context.h"

// Reads the system only; the eikonal record, the draw-all switch and the
// scratch ray are the context's. Reentrant with one context per thread.
int TraceRay(const TOpticalSystem& system, TTraceContext& context, TCurrentRay& ray, int mode,
             Mem<TIntersectionPoint>* points, int first);

// The same with the system's own eikonal record and draw-all switch.
int TraceRay(TOpticalSystem& system, TCurrentRay& ray, int mode,
             Mem<TIntersectionPoint>* points, int first);
