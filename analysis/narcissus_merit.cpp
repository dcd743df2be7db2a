#include "analysis/narcissus_merit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/mem.h"
#include "optics/surface/intersection_point.h"
#include "optics/system/paraxial_trace.h"
#include "optics/system/start_rays.h"

namespace {

constexpr double kNoLimit = 1e18;
// Heights closer to the axis than this say nothing about the aperture.
constexpr double kAxisHeight = 1e-7;
// A forward ray that ends farther off the axis than this (mm) is not focused.
constexpr double kFocusTolerance = 0.001;
// Radii below this count as flat when the reflected slope is formed.
constexpr double kFlatRadius = 0.0001;

// One paraxial trace from surface first to last: the local height and the
// local direction of the ray at every surface it reached.
struct TLocalRecord {
  double y = 0.0;
  double axial = 1.0;
  double meridional = 0.0;
  bool reached = false;
};

std::vector<TLocalRecord> TraceLocal(const TOpticalSystem& system, TCurrentRay ray, int first,
                                     int last) {
  const int n = system.Count();
  if (last < 0 || last >= n) last = n - 1;
  std::vector<TLocalRecord> out(static_cast<size_t>(std::max(0, last - first + 1)));
  if (out.empty() || ray.Code == RayInvalidStart) return out;
  Mem<TIntersectionPoint> records;
  records.Allocate(static_cast<int>(out.size()), 1);
  if (records.Count() != static_cast<int>(out.size())) return out;
  // Records a failed trace never reached keep the end marker.
  for (int i = 0; i < records.Nx(); ++i) records[i].x = EndOfPoints;
  TracePartial(system, ray, first, last, &records);
  for (size_t i = 0; i < out.size(); ++i) {
    const TIntersectionPoint& p = records[i];
    if (IsEndOfPoints(p) || !std::isfinite(p.y)) continue;
    const TFramePoint f = ToSurfaceFrame(system, first + static_cast<int>(i), {p.x, p.y, p.z},
                                         {p.l, p.m, p.n});
    out[i] = {f.Point.y, f.Direction.x, f.Direction.y, true};
  }
  return out;
}

// The smallest |DextY / y| over the records, surface first + i for record i.
double SmallestRatio(const TOpticalSystem& system, const std::vector<TLocalRecord>& records,
                     int first, double limit) {
  for (size_t i = 0; i < records.size(); ++i) {
    const TLocalRecord& r = records[i];
    if (!r.reached || std::fabs(r.y) <= kAxisHeight) continue;
    const double dext = system.Surface(first + static_cast<int>(i))->General.DextY;
    limit = std::min(limit, std::fabs(dext / r.y));
  }
  return limit;
}

}  // namespace

double NarcissusMerit(const TOpticalSystem& system, int k) {
  const int n = system.Count();
  if (n < 2) return 0.0;
  k = std::min(k, n);
  const double h = system.Info.EntrancePupilDiameter * 0.5;

  // The forward aperture ray, parallel to the axis at the pupil's rim.
  const TCurrentRay forward = MakeStartRayToSurface(system, 0, h, 0.0, h, 0.0, 0);
  std::vector<TLocalRecord> path = TraceLocal(system, forward, 0, n - 1);

  // A finite object throws the ray off the axis at the image: aim it instead
  // at the axial image point, found with a probe ray from the object's centre.
  const TLocalRecord& end = path.back();
  if (end.reached && std::fabs(end.y) > kFocusTolerance) {
    const TCurrentRay probe = MakeStartRayAtSurface(system, 0, 0.0, 0.0, -std::atan(1.0), 0.0);
    const std::vector<TLocalRecord> probed = TraceLocal(system, probe, 0, n - 1);
    const double yp = probed.back().y;
    if (probed.back().reached && yp != 0.0) {
      const double c = 1.0 / (-yp / end.y);
      path = TraceLocal(system, MakeStartRayAtSurface(system, 0, h, 0.0, -std::atan(c), 0.0), 0,
                        n - 1);
    }
  }
  const double f = SmallestRatio(system, path, 0, kNoLimit);

  double sum = 0.0;
  for (int j = 0; j < k; ++j) {
    const TGeneralParameters& g = system.Surface(j)->General;
    if (g.NBefore == g.NAfter || g.IsMirror()) continue;
    // The uncorrected forward ray up to the reflecting surface.
    const std::vector<TLocalRecord> to = TraceLocal(system, forward, 0, j);
    double r = SmallestRatio(system, to, 0, kNoLimit);
    const TLocalRecord& at = to.back();
    if (!at.reached || at.axial == 0.0) continue;
    // Paraxial reflection: the slope turns over and gains 2y/R.
    double t = at.meridional / at.axial;
    if (std::fabs(g.R) > kFlatRadius) t += 2.0 * at.y / g.R;
    const TCurrentRay back = MakeStartRayAtSurface(system, j, at.y, 0.0, std::atan(-t), 0.0);
    if (j + 1 < n) r = SmallestRatio(system, TraceLocal(system, back, j + 1, n - 1), j + 1, r);
    sum += r * r / (f * f);
  }
  return (sum * 60.0) * 0.01;
}
