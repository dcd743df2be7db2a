#include "optics/system/ray_trace.h"

#include <cmath>
#include <utility>

#include "optics/surface/pipe_surface.h"
#include "optics/system/trace_ends.h"

namespace {

constexpr int kPointCapacity = 200;
// A ray caught between the walls of a tube is given up after this many
// reflections, as if the wall had absorbed it.
constexpr int kMaxWallReflections = 10000;

class PointRecorder {
 public:
  explicit PointRecorder(Mem<TIntersectionPoint>* points) : points_(points) {
    if (!points_) return;
    points_->Allocate(0, 0);
    if (!points_->Allocate(kPointCapacity, 1)) points_ = nullptr;
  }

  void MarkUnreached() {
    if (Room()) (*points_)[count_].x = EndOfPoints;
  }

  void Record(const TCurrentRay& ray) {
    if (Room()) (*points_)[count_++] = IntersectionPointOf(ray);
  }

  void End() {
    MarkUnreached();
    if (points_ && count_ < points_->Nx()) ++count_;
    if (points_) points_->Resize(count_, count_ > 0 ? 1 : 0);
  }

 private:
  // Grows the list when a long system or a tube walk fills it.
  bool Room() {
    if (!points_) return false;
    if (count_ < points_->Nx()) return true;
    return points_->Resize(points_->Nx() * 2, 1) != 0;
  }

  Mem<TIntersectionPoint>* points_;
  int count_ = 0;
};

double Dot(const double a[3], const double b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

int TraceRay(const TOpticalSystem& system, TTraceContext& context, TCurrentRay& ray, int mode,
             Mem<TIntersectionPoint>* points, int first) {
  const TOpticalSystemInformation& info = system.Info;
  TEikonalInfo& eikonal = context.Eikonal;
  TCurrentRay& savedRay = context.SavedRay;
  const int absMode = mode < 0 ? -mode : mode;
  if (absMode == 2) {
    eikonal.Start(system, 1);
    ray.Status = 1;
  } else if (absMode == 3) {
    eikonal.Reset(1);
  }

  double path = info.ObjectFinite == 0 ? Dot(ray.Pos, ray.Dir) : 0.0;
  double transmission = 1.0;
  PointRecorder recorder(points);

  // A ray that asks to be traced whole is carried on as under draw-all; under
  // draw-all or with tubes every ray asks so while it runs.
  const int savedStatus = ray.Status;
  const bool drawAll = ray.Status != 0 || context.DrawAllRays != 0;
  if (ray.Status == 0 && (info.EnablePipe || context.DrawAllRays)) ray.Status = 1;
  const bool enablePipe = info.EnablePipe != 0;

  const int count = system.Count();
  int ok = 1;
  int r = RayPassed;
  int last = -1;
  for (int i = first; i < count; ++i) {
    const TSurface& surface = *system.Surface(i);
    last = i;
    recorder.MarkUnreached();
    if (enablePipe) savedRay = ray;
    r = surface.TraceRay(ray);
    ok = ok && r == RayPassed;
    if (ray.LostSurface == 0 && r != RayPassed)
      ray.LostSurface = r == RayInsideObscuration ? -i : i;

    if (r == RayPassed || (!enablePipe && (r == RayOutsideBound || r == RayInsideObscuration))) {
      recorder.Record(ray);
      if (drawAll) r = RayPassed;
    } else if (!surface.Pipe) {
      if (r == RayNoIntersection || !drawAll) break;
      recorder.Record(ray);
      if (r == RayStopped) break;
      r = RayPassed;
    } else {
      if (!enablePipe ||
          !(r == RayOutsideBound || r == RayTotalReflection || r == RayNoIntersection))
        break;
      const TPipeSurface& tube = *surface.Pipe;
      double walked = 0.0;
      const int losingSurface = ray.LostSurface;
      ray = savedRay;
      ray.LostSurface = losingSurface;
      for (int reflections = 0;; ++reflections) {
        const int p = reflections < kMaxWallReflections ? tube.TraceRay(ray) : RayStopped;
        if (p == RayStopped) {
          r = RayStopped;
          break;
        }
        walked += ray.Step;
        recorder.Record(ray);
        if (p == RayNoIntersection || p == RayPassed) {
          r = surface.TraceRay(ray);
          ok = ok && r == RayPassed;
          walked += ray.Step;
          ray.Step = walked;
          recorder.Record(ray);
          break;
        }
        ray.Code = RayPassed;
      }
      if (r == RayStopped) {
        recorder.MarkUnreached();
        break;
      }
      if (r != RayPassed) {
        const double shift = tube.General.DextY / 3.0;
        for (int c = 0; c < 3; ++c) ray.Pos[c] += shift * ray.Dir[c];
        recorder.Record(ray);
        break;
      }
    }
    if (r != RayPassed) break;

    if (absMode == 2) {
      if (i < eikonal.RefSteps.Nx()) eikonal.RefSteps[i] = ray.Step;
    } else if (absMode == 3) {
      // A reference traced on another system has no step here.
      const double ref = i < eikonal.RefSteps.Nx() ? eikonal.RefSteps[i] : 0.0;
      path += (ray.Step - ref) * (ref >= 0.0 ? 1.0 : -1.0) * std::fabs(surface.General.NBefore);
    }
    const double tau = surface.General.Tau;
    if (tau != 0.0) {
      if (surface.General.NAfter / surface.General.NBefore >= 0.0)
        transmission *= std::pow(10.0, -std::fabs(ray.Step * tau));
      else
        transmission *= tau;
    }
  }
  recorder.End();

  if (mode > 0 && last >= 0) HandBackInFrame(*system.Surface(last), ray);

  if (absMode == 2) {
    EndReference(eikonal, ray, path);
  } else if (absMode == 3) {
    eikonal.Opd = PathDifference(info, eikonal, ray, path);
    eikonal.Transmission = transmission;
  }

  ray.Status = savedStatus;
  if ((context.DrawAllRays || ray.Status) && r == RayPassed) return 1;
  return ok;
}

int TraceRay(TOpticalSystem& system, TCurrentRay& ray, int mode,
             Mem<TIntersectionPoint>* points, int first) {
  TTraceContext context(system);
  // Only a wavefront trace reads or writes the eikonal record.
  const bool wavefront = mode != 1 && mode != -1;
  if (wavefront) context.Eikonal = std::move(system.Eikonal);
  const int result = TraceRay(std::as_const(system), context, ray, mode, points, first);
  if (wavefront) system.Eikonal = std::move(context.Eikonal);
  system.Info.DrawAllRays = context.DrawAllRays;
  return result;
}
