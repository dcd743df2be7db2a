#include "editor/chief_ray_warning.h"

#include <cstdio>

#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/trace_context.h"

namespace {

// The object plane and the image plane: a ray needs both to be traced.
constexpr int kLeastSurfaces = 2;

}  // namespace

std::string ChiefRayWarning(const TOpticalSystem& system) {
  if (system.Count() < kLeastSurfaces) return {};
  const TOpticalSystemInformation& info = system.Info;
  for (int i = 0; i < info.AlfaM.Count(); ++i) {
    const double field = info.AlfaM[i];
    TCurrentRay chief = MakeStartRay(system, field, 0.0, 0.0, 0.0);
    // The beam is drawn only as far as it gets: a lost ray stops.
    TTraceContext context(system);
    context.DrawAllRays = 0;
    if (TraceRay(system, context, chief, 1, nullptr, 0) == 1) continue;
    char text[80];
    std::snprintf(text, sizeof text, "Chief ray in beam %g does not pass!", field);
    return text;
  }
  return {};
}
