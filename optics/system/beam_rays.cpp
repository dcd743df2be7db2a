#include "optics/system/beam_rays.h"

#include "optics/system/pupils.h"
#include "optics/system/start_rays.h"

namespace {

constexpr double kFanWidth = 0.99;  // of the entrance pupil diameter

}  // namespace

void BuildBeamRays(TOpticalSystem& system, const Mem<double>& fields, TBeamsPar& beams) {
  const int count = fields.Count();
  beams.Free();
  beams.NBeams = count;
  if (count == 0 || !beams.Rays.Allocate(count, 1)) return;
  if (beams.NRays < 1) beams.NRays = 1;
  const int n = beams.NRays;
  for (int i = 0; i < count; ++i) {
    const double field = fields[i];
    ComputePupils(system, field, 0.0);
    const double diameter = kFanWidth * system.Info.EntrancePupilDiameter;
    const double step = n > 1 ? diameter / (n - 1) : 0.0;
    const double top = n > 1 ? diameter * 0.5 : 0.0;
    TRaysPar& beam = beams.Rays[i];
    beam.ObjectDx = system.Count() > 0 ? system.Surface(0)->General.Dx : 0.0;
    beam.Field = field;
    if (!beam.Rays.Allocate(n, 1)) continue;
    for (int j = 0; j < n; ++j)
      beam.Rays[j] = MakeStartRay(system, field, 0.0, top - j * step, 0.0);
  }
}

void TraceBeamRays(const TOpticalSystem& system, const TBeamsPar& beams,
                   std::vector<TCurrentRay>& rays, TBatchResults& traced) {
  rays.clear();
  for (int b = 0; b < beams.Rays.Count(); ++b) {
    const Mem<TCurrentRay>& beam = beams.Rays[b].Rays;
    rays.insert(rays.end(), beam.Data(), beam.Data() + beam.Count());
  }
  TBatchOptions options;
  options.Record = true;
  TraceRays(system, rays, 1, 0, nullptr, traced, options);
}
