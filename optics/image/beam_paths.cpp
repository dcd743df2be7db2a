#include "optics/image/beam_paths.h"

#include <cstdint>
#include <utility>

#include "optics/image/system_image.h"
#include "optics/system/beam_rays.h"

namespace {

constexpr TPathColor kBeamColors[] = {0x00FFFF, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0xFF8080};
constexpr int kBeamColorCount = sizeof(kBeamColors) / sizeof(kBeamColors[0]);
// The trace marks the surfaces a ray never reached with this x.
constexpr double kUnreached = 1.797693e+308;

// Beam sets owned by the system are built from its own field list; others
// bring their fields with them.
constexpr std::intptr_t kSystemOwned = 1;

}  // namespace

TPathColor BeamColor(int beam) {
  return kBeamColors[beam % kBeamColorCount];
}

TBeamPaths TSystemImage::TraceBeams(TBeamsPar& beams) {
  TBeamPaths result;
  if (ElementCount() == 0) return result;
  Mem<double>& fields = Info.AlfaM;
  if (beams.Owner == kSystemOwned) {
    if (fields.Count() == 0 && fields.Allocate(1, 1)) fields[0] = 0.0;
    beams.Reset(beams.NRays, Info.ObjectFinite == 0 ? 0 : 1);
    BuildBeamRays(*this, fields, beams);
  } else {
    // The owner built these rays; they are traced as they are.
    const int cells = beams.Rays.Count();
    if (fields.Allocate(cells > 0 ? cells : 1, 1))
      for (int b = 0; b < fields.Nx(); ++b)
        fields[b] = cells > 0 ? beams.Rays[b].Field : 0.0;
  }

  const int cells = beams.Rays.Count();
  result.Beams = cells;
  std::vector<TCurrentRay> traced;
  TBatchResults trace;
  TraceBeamRays(*this, beams, traced, trace);
  std::size_t k = 0;
  for (int b = 0; b < cells; ++b) {
    const Mem<TCurrentRay>& rays = beams.Rays[b].Rays;
    for (int r = 0; r < rays.Count(); ++r, ++k) {
      const TCurrentRay& ray = traced[k];
      const int passed = trace.Passed[k];
      const Mem<TIntersectionPoint>& points = trace.Points[k];
      ++result.Rays;
      TRayPath path;
      for (int i = 0; i < points.Count() && points[i].x < kUnreached; ++i)
        path.Points.push_back(DPOINT{points[i].x, points[i].y});
      if (path.Points.size() < 2) {
        ++result.Lost;
        continue;
      }
      if (passed != 1) ++result.Lost;
      if (passed != 1 && !Info.DrawAllRays && !Info.EnablePipe) continue;
      path.Color = BeamColor(b);
      path.PenStyle = ray.Code == 1 ? kPassedRayPen : kStoppedRayPen;
      result.Paths.push_back(std::move(path));
    }
  }
  return result;
}
