#include "optics/system/paraxial_trace.h"

#include "optics/system/optical_system.h"

#include <algorithm>

namespace {

// Rays traced together: enough chains to keep the dividers busy, few enough
// to stay in registers and the first cache.
constexpr int kSideBySideRays = 8;

int ClampSurface(int i, int n) { return i < 0 ? 0 : i >= n ? n - 1 : i; }

// The end of a partial trace at surface last: the ray into that surface's
// frame unless it was lost on entry. 0 when it ends with a zero x-direction.
int EndPartial(const TOpticalSystem& system, TCurrentRay& ray, int last, bool wasLost) {
  if (wasLost) return 1;
  const TFramePoint f = ToSurfaceFrame(system, last, DPOINT3{ray.Pos[0], ray.Pos[1], ray.Pos[2]},
                                       DPOINT3{ray.Dir[0], ray.Dir[1], ray.Dir[2]});
  ray.Pos[0] = f.Point.x, ray.Pos[1] = f.Point.y, ray.Pos[2] = f.Point.z;
  ray.Dir[0] = f.Direction.x, ray.Dir[1] = f.Direction.y, ray.Dir[2] = f.Direction.z;
  return ray.Dir[0] == 0.0 ? 0 : 1;
}

}  // namespace

int TracePartial(const TOpticalSystem& system, TCurrentRay& ray, int first, int last,
                 Mem<TIntersectionPoint>* records) {
  const int n = system.Count();
  if (n == 0) return 0;
  const bool wasLost = ray.Code < 0;
  if (last < 0) last = n - 1;
  if (last >= n) last = n - 1;
  if (first < 0) first = 0;
  if (first >= n) first = n - 1;
  const int backward = last < first;
  const int step = backward ? -1 : 1;
  const int size = (backward ? first - last : last - first) + 1;
  if (records && records->Count() != size) records->Allocate(size, 1);
  const bool record = records && records->Count() == size;

  int k = 0;
  for (int i = first;; i += step) {
    if (system.Surface(i)->TraceParaxial(ray, backward) < 0) return 0;
    if (record) (*records)[k++] = IntersectionPointOf(ray);
    if (i == last) break;
  }
  return EndPartial(system, ray, last, wasLost);
}

void TracePartialSideBySide(const TOpticalSystem& system, TCurrentRay* rays, const int* first,
                            int count, int last, int* results) {
  const int n = system.Count();
  if (n == 0) {
    for (int k = 0; k < count; ++k) results[k] = 0;
    return;
  }
  last = ClampSurface(last < 0 ? n - 1 : last, n);
  constexpr int kTracing = -1;
  for (int base = 0; base < count; base += kSideBySideRays) {
    const int m = std::min(count - base, kSideBySideRays);
    TCurrentRay* r = rays + base;
    int* result = results + base;
    int start[kSideBySideRays];
    bool wasLost[kSideBySideRays];
    // The walk begins at the start farthest from last, and each ray joins it
    // at its own; a ray that starts at last crosses it forwards, as
    // TracePartial has it.
    int lowest = last, highest = last;
    for (int k = 0; k < m; ++k) {
      start[k] = ClampSurface(first[base + k], n);
      lowest = std::min(lowest, start[k]);
      highest = std::max(highest, start[k]);
      wasLost[k] = r[k].Code < 0;
      result[k] = kTracing;
    }
    const bool backward = highest > last;
    const int step = backward ? -1 : 1;
    for (int i = backward ? highest : lowest;; i += step) {
      const TSurface& surface = *system.Surface(i);
      for (int k = 0; k < m; ++k) {
        if (result[k] != kTracing || (backward ? i > start[k] : i < start[k])) continue;
        if (surface.TraceParaxial(r[k], start[k] > last) < 0) result[k] = 0;
      }
      if (i == last) break;
    }
    for (int k = 0; k < m; ++k)
      if (result[k] == kTracing) result[k] = EndPartial(system, r[k], last, wasLost[k]);
  }
}

TFramePoint ToSurfaceFrame(const TOpticalSystem& system, int i, DPOINT3 point,
                           DPOINT3 direction) {
  const TRigidTransform frame = system.Surface(i)->Frame();
  return {frame.PointToLocal(point), frame.DirectionToLocal(direction)};
}
