#pragma once
// TraceRays: many rays of one system traced at once, each with exactly the
// bits TraceRay gives it alone: its status words, position, direction, step,
// result, points and, against a reference, its optical path difference and
// transmission. Rays go in blocks through one surface at a time; untilted
// planes, spheres and standard aspheres take vector kernels where the
// processor has them, every other surface and the rare rays a kernel can't
// finish take the scalar surface routine. A system that walks its lens tubes
// (EnablePipe) takes the one-ray trace ray by ray. The system is only read, so
// any number of batches may run on one system at once.

#include <span>
#include <vector>

#include "foundation/mem.h"
#include "foundation/thread_pool.h"
#include "optics/surface/current_ray.h"
#include "optics/surface/intersection_point.h"
#include "optics/system/optics_system_fwd.h"

struct TBatchOptions {
  TThreadPool* Pool = nullptr;  // null: all on the calling thread
  bool Record = false;          // per-ray intersection records, as TraceRay's points
  bool Vectorise = true;        // false: the scalar surface routines throughout
};

struct TBatchResults {
  std::vector<int> Passed;           // TraceRay's result for each ray
  std::vector<double> Opd;           // |mode| 3: optical path difference, mm
  std::vector<double> Transmission;  // |mode| 3: product of the surface transmissions
  std::vector<TEikonalInfo> References;  // |mode| 2: the record each ray leaves as a reference
  std::vector<Mem<TIntersectionPoint>> Points;  // with Record
};

// rays are traced in place. mode as TraceRay's: |mode| 2 traces every ray
// as a reference and gives each its own eikonal record in References; with
// |mode| 3, reference is the record of the reference ray (null: no optical
// path). first as TraceRay's.
void TraceRays(const TOpticalSystem& system, std::span<TCurrentRay> rays, int mode, int first,
               const TEikonalInfo* reference, TBatchResults& results,
               const TBatchOptions& options = {});
