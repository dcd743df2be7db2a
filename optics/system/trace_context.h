#pragma once
// TTraceContext: the state one trace works in, kept apart from the traced
// system so that any number of traces may run on one const system at once,
// each with its own context.

#include "optics/surface/current_ray.h"
#include "optics/system/optical_system.h"

struct TTraceContext {
  // The reference ray of a wavefront (mode 2) and the optical path and
  // transmission of the last ray compared with it (mode 3).
  TEikonalInfo Eikonal;
  // Carry rays on past the surfaces that would stop them; the system's
  // "DrawAllRays" unless the caller says otherwise.
  int DrawAllRays = 0;
  // The ray as it was before the current surface, for the walk along a tube.
  TCurrentRay SavedRay;

  TTraceContext() = default;
  explicit TTraceContext(const TOpticalSystem& system) : DrawAllRays(system.Info.DrawAllRays) {}
};
