#include "optics/system/paraxial_trace.h"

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
  if (records && records->nx * records->ny != size) records->Allocate(size, 1);
  const bool record = records && records->nx * records->ny == size;

  int k = 0;
  for (int i = first;; i += step) {
    if (system.Surface(i)->TraceParaxial(ray, backward) < 0) return 0;
    if (record) records->data[k++] = IntersectionPointOf(ray);
    if (i == last) break;
  }
  if (!wasLost) {
    const TFramePoint f =
        ToSurfaceFrame(system, last, DPOINT3{ray.Pos[0], ray.Pos[1], ray.Pos[2]},
                       DPOINT3{ray.Dir[0], ray.Dir[1], ray.Dir[2]});
    ray.Pos[0] = f.Point.x, ray.Pos[1] = f.Point.y, ray.Pos[2] = f.Point.z;
    ray.Dir[0] = f.Direction.x, ray.Dir[1] = f.Direction.y, ray.Dir[2] = f.Direction.z;
    if (ray.Dir[0] == 0.0) return 0;
  }
  return 1;
}

TFramePoint ToSurfaceFrame(const TOpticalSystem& system, int i, DPOINT3 point,
                           DPOINT3 direction) {
  const TRigidTransform frame = system.Surface(i)->Frame();
  return {frame.PointToLocal(point), frame.DirectionToLocal(direction)};
}
