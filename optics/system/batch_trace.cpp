#include "optics/system/batch_trace.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "optics/system/ray_lanes.h"
#include "optics/system/ray_trace.h"
#include "optics/system/trace_ends.h"

namespace {

// What the trace keeps for each ray besides the ray itself, lane by lane.
struct TLaneTraces {
  int Ok[kLaneBlock];
  int R[kLaneBlock];  // the last surface's outcome as the trace saw it
  int SavedStatus[kLaneBlock];
  int DrawAll[kLaneBlock];
  alignas(32) double Path[kLaneBlock];  // compared and reference traces only
  alignas(32) double Transmission[kLaneBlock];
  std::vector<TIntersectionPoint> Points[kLaneBlock];  // with Record only
};

// What a step across surface i adds to a ray's optical path (against the
// reference) and transmission.
struct TSurfaceTerms {
  int surface = 0;
  double ref = 0.0, sign = 1.0, index = 0.0;
  double tau = 0.0;
  bool refracting = true;
};

// How a block crosses one surface: the same for every block, so decided once
// a call.
enum class TKernel { Scalar, Plane, Sphere, StandardAsphere };
struct TSurfaceStep {
  TKernel kernel = TKernel::Scalar;
  bool more = false;  // the passed lanes need more than their path
  TSurfaceTerms terms;
};

// reference: the record to compare paths with (null: none); referencing:
// every ray is traced as a reference; vector: the kernels may be used.
std::vector<TSurfaceStep> SurfaceSteps(const TOpticalSystem& system,
                                       const TEikonalInfo* reference, bool referencing,
                                       bool vector) {
  std::vector<TSurfaceStep> steps(static_cast<std::size_t>(system.Count()));
  for (int i = 0; i < system.Count(); ++i) {
    const TSurface& surface = *system.Surface(i);
    TSurfaceStep& step = steps[static_cast<std::size_t>(i)];
    const TSurface::TTracePath path = surface.TracePath();
    if (vector && path == TSurface::TTracePath::Plane)
      step.kernel = TKernel::Plane;
    else if (vector && path == TSurface::TTracePath::Sphere)
      step.kernel = TKernel::Sphere;
    else if (vector && IsPlainStandardAsphere(surface))
      step.kernel = TKernel::StandardAsphere;
    step.more = referencing || surface.General.Tau != 0.0;
    TSurfaceTerms& terms = step.terms;
    terms.surface = i;
    if (reference) {
      // A reference traced on another system has no step here.
      const Mem<double>& refSteps = reference->RefSteps;
      terms.ref = i < refSteps.Nx() ? refSteps[i] : 0.0;
      terms.sign = terms.ref >= 0.0 ? 1.0 : -1.0;
      terms.index = std::fabs(surface.General.NBefore);
    }
    terms.tau = surface.General.Tau;
    terms.refracting = surface.General.NAfter / surface.General.NBefore >= 0.0;
  }
  return steps;
}

// The record of the reference ray paths are compared with, for mode.
const TEikonalInfo* ComparedWith(int mode, const TEikonalInfo* reference) {
  return std::abs(mode) == 3 ? reference : nullptr;
}

bool VectorTrace(const TBatchOptions& options) {
  return options.Vectorise && RayLaneKernelsAvailable();
}

class TBlockTrace {
 public:
  // steps: SurfaceSteps of the same system, mode, reference and options.
  TBlockTrace(const TOpticalSystem& system, int mode, const TEikonalInfo* reference,
              const TBatchOptions& options, const std::vector<TSurfaceStep>& steps,
              TBatchResults& results)
      : system_(system),
        mode_(mode),
        reference_(ComparedWith(mode, reference)),
        referencing_(std::abs(mode) == 2),
        record_(options.Record),
        drawAllSystem_(system.Info.DrawAllRays),
        vector_(VectorTrace(options)),
        steps_(steps),
        results_(results) {}

  // Rays [begin, end), at most kLaneBlock of them, with their results in the
  // same slots of the results.
  void Trace(std::span<TCurrentRay> rays, int first, std::size_t begin);

 private:
  // The block's rays into the lanes, and what the trace keeps beside them.
  void Start(int count);
  void Surface(int i);
  // The trace's decision after surface i gave the lane its result.
  void After(const TSurface& surface, int i, int j);
  void Passed(const TSurfaceTerms& terms, int j);
  // The step's path added to the lanes marked in passed.
  void AddPathOfPassedLanes(const TSurfaceTerms& terms, const int* passed, int count);
  // The reference step and the transmission: Passed without the path.
  void Rest(const TSurfaceTerms& terms, int j);
  void Record(int j, const TCurrentRay& ray) {
    if (record_) trace_.Points[j].push_back(IntersectionPointOf(ray));
  }
  // A lane that stops is finished at once: the kernels may then write over
  // every lane that is not live.
  void Stop(int j, int i, int r) {
    trace_.R[j] = r;
    lanes_.Live[j] = 0;
    --live_;
    Finish(j, i);
  }
  // The ray of lane j handed back in the frame of the last surface it was
  // traced on; last -1: the lane is there already, or none was traced.
  void Finish(int j, int last);
  void HandOverPoints(int j, std::size_t slot);
  // The lanes still live after the last surface.
  void FinishLive(int count);
  // The same where nothing but the rays and their results is handed back.
  void FinishPlainLive(int count);

  const TOpticalSystem& system_;
  const int mode_;
  const TEikonalInfo* reference_;
  const bool referencing_;  // |mode| 2: every ray is traced as a reference
  const bool record_;
  const int drawAllSystem_;
  const bool vector_;
  const std::vector<TSurfaceStep>& steps_;  // surface by surface
  TBatchResults& results_;
  std::span<TCurrentRay> rays_;  // the block's rays
  std::size_t begin_ = 0;        // the slot of its first ray in the results
  TRayLanes lanes_;
  TLaneTraces trace_;
  int live_ = 0;
  int lastTraced_ = -1;
  TEikonalInfo* references_[kLaneBlock];  // |mode| 2: each lane's record
};

void TBlockTrace::Start(int count) {
  TLaneTraces& t = trace_;
  if (vector_) {
    GatherLanes(rays_.data(), count, lanes_);
  } else {
    for (int j = 0; j < count; ++j) lanes_.Store(j, rays_[static_cast<std::size_t>(j)]);
  }
  // Padding lanes are never live: they start on a harmless ray, which the
  // kernels then write over as over every lane that is not live.
  for (int j = count; j < lanes_.Count; ++j) lanes_.Store(j, TCurrentRay{});
  if (referencing_) {
    for (int j = 0; j < count; ++j) {
      // A reference ray is traced with draw-all and keeps the flag.
      references_[j] = &results_.References[begin_ + static_cast<std::size_t>(j)];
      references_[j]->Start(system_, 1);
      lanes_.Status[j] = 1;
    }
  }
  if (record_) {
    for (int j = 0; j < count; ++j) {
      t.Points[j].clear();
      t.Points[j].reserve(static_cast<std::size_t>(system_.Count()) + 1);
    }
  }
  // The rest lane by lane, in loops without branches that the compiler runs
  // in vector lanes. For an object at infinity the optical path starts at
  // the plane through the origin across the ray; only a compared or a
  // reference trace reads it.
  if (reference_ || referencing_) {
    if (system_.Info.ObjectFinite == 0) {
      for (int j = 0; j < lanes_.Count; ++j)
        t.Path[j] = lanes_.Px[j] * lanes_.Dx[j] + lanes_.Py[j] * lanes_.Dy[j] +
                    lanes_.Pz[j] * lanes_.Dz[j];
    } else {
      std::fill_n(t.Path, lanes_.Count, 0.0);
    }
  }
  const int drawAll = drawAllSystem_ != 0;
  for (int j = 0; j < lanes_.Count; ++j) {
    const int status = lanes_.Status[j];
    t.Ok[j] = 1;
    t.R[j] = 1;
    t.Transmission[j] = 1.0;
    t.SavedStatus[j] = status;
    // A ray's own trace-all flag turns draw-all on for its trace; draw-all
    // carries every ray on.
    t.DrawAll[j] = (status != 0) | drawAll;
    lanes_.Status[j] = status | (drawAll & (status == 0));
    lanes_.Live[j] = j < count;
  }
}

void TBlockTrace::After(const TSurface& surface, int i, int j) {
  TLaneTraces& t = trace_;
  int r = lanes_.Result[j];
  t.Ok[j] = t.Ok[j] && r == 1;
  if (lanes_.LostSurface[j] == 0 && r != 1) lanes_.LostSurface[j] = r == -2 ? -i : i;

  // A ray that fails a bound was carried to its hit point only under
  // draw-all; without, it is recorded where it was.
  if (r == 1 || r == -1 || r == -2) {
    if (record_) Record(j, lanes_.Ray(j));
    if (t.DrawAll[j]) r = 1;
  } else {
    // Tubes are walked only with EnablePipe, which takes the one-ray trace.
    if (surface.Pipe || r == -4 || !t.DrawAll[j]) return Stop(j, i, r);
    if (record_) Record(j, lanes_.Ray(j));
    if (r == 0) return Stop(j, i, r);
    r = 1;
  }
  if (r != 1) return Stop(j, i, r);
  Passed(steps_[static_cast<std::size_t>(i)].terms, j);
}

void TBlockTrace::AddPathOfPassedLanes(const TSurfaceTerms& terms, const int* passed,
                                       int count) {
  // Every lane's sum is formed and the passed ones kept by a bitwise blend
  // rather than a conditional: the compiler then runs the loop in vector
  // lanes, as it may not start a floating-point operation that the source
  // performs only under a condition.
  for (int j = 0; j < count; ++j) {
    const double kept = trace_.Path[j];
    const double longer = kept + (lanes_.Step[j] - terms.ref) * terms.sign * terms.index;
    const std::uint64_t keep = passed[j] ? 0 : ~std::uint64_t{0};
    trace_.Path[j] = std::bit_cast<double>((std::bit_cast<std::uint64_t>(longer) & ~keep) |
                                           (std::bit_cast<std::uint64_t>(kept) & keep));
  }
}

void TBlockTrace::Passed(const TSurfaceTerms& terms, int j) {
  if (reference_) trace_.Path[j] += (lanes_.Step[j] - terms.ref) * terms.sign * terms.index;
  Rest(terms, j);
}

inline void TBlockTrace::Rest(const TSurfaceTerms& terms, int j) {
  TLaneTraces& t = trace_;
  const double step = lanes_.Step[j];
  if (referencing_ && terms.surface < references_[j]->RefSteps.Nx())
    references_[j]->RefSteps[terms.surface] = step;
  if (terms.tau != 0.0) {
    if (terms.refracting)
      t.Transmission[j] *= std::pow(10.0, -std::fabs(step * terms.tau));
    else
      t.Transmission[j] *= terms.tau;
  }
}

void TBlockTrace::Surface(int i) {
  const TSurface& surface = *system_.Surface(i);
  const TSurfaceStep& step = steps_[static_cast<std::size_t>(i)];
  const int count = lanes_.Count;
  int stopped = -1;  // live lanes the surface didn't pass, where a kernel counted them
  switch (step.kernel) {
    case TKernel::Plane:
      stopped = TracePlaneLanes(surface, lanes_);
      break;
    case TKernel::Sphere:
      stopped = TraceSphereLanes(surface, lanes_);
      break;
    case TKernel::StandardAsphere:
      stopped = TraceStandardAsphereLanes(surface, lanes_);
      break;
    case TKernel::Scalar:
      for (int j = 0; j < count; ++j)
        if (lanes_.Live[j]) lanes_.TraceLane(surface, j);
      break;
  }
  if (record_) {
    for (int j = 0; j < count; ++j)
      if (lanes_.Live[j]) After(surface, i, j);
    return;
  }
  // A lane that passed needs nothing of the trace's decision but its path:
  // a loop without branches over the whole block, the others picked out.
  if (stopped == 0 && !reference_ && !step.more) return;
  int passed[kLaneBlock];
  int others = 0;
  for (int j = 0; j < count; ++j) {
    passed[j] = lanes_.Live[j] & (lanes_.Result[j] == 1);
    others += lanes_.Live[j] & !passed[j];
  }
  if (reference_) AddPathOfPassedLanes(step.terms, passed, count);
  if (others == 0 && !step.more) return;
  for (int j = 0; j < count; ++j) {
    if (!lanes_.Live[j]) continue;
    if (!passed[j])
      After(surface, i, j);
    else if (step.more)
      Rest(step.terms, j);
  }
}

inline void TBlockTrace::Finish(int j, int last) {
  const TLaneTraces& t = trace_;
  const std::size_t slot = begin_ + static_cast<std::size_t>(j);
  TBatchResults& results = results_;
  TCurrentRay& ray = rays_[static_cast<std::size_t>(j)];
  ray = lanes_.Ray(j);
  if (mode_ > 0 && last >= 0) HandBackInFrame(*system_.Surface(last), ray);
  if (reference_) {
    results.Opd[slot] = PathDifference(system_.Info, *reference_, ray, t.Path[j]);
    results.Transmission[slot] = t.Transmission[j];
  }
  if (referencing_) EndReference(*references_[j], ray, t.Path[j]);
  ray.Status = t.SavedStatus[j];
  results.Passed[slot] = (drawAllSystem_ || ray.Status) && t.R[j] == 1 ? 1 : t.Ok[j];
  if (record_) HandOverPoints(j, slot);
}

void TBlockTrace::HandOverPoints(int j, std::size_t slot) {
  const std::vector<TIntersectionPoint>& recorded = trace_.Points[j];
  Mem<TIntersectionPoint>& points = results_.Points[slot];
  const int n = static_cast<int>(recorded.size()) + 1;
  if (points.Allocate(n, 1)) {
    std::copy(recorded.begin(), recorded.end(), points.Data());
    points[n - 1].x = EndOfPoints;
  }
}

void TBlockTrace::Trace(std::span<TCurrentRay> rays, int first, std::size_t begin) {
  rays_ = rays;
  begin_ = begin;
  const int count = static_cast<int>(rays.size());
  lanes_.Count = (count + kLaneGroup - 1) / kLaneGroup * kLaneGroup;
  Start(count);
  live_ = count;
  const int surfaces = system_.Count();
  lastTraced_ = -1;
  for (int i = first < 0 ? 0 : first; i < surfaces && live_ > 0; ++i) {
    Surface(i);
    lastTraced_ = i;
  }
  FinishLive(count);
}

void TBlockTrace::FinishLive(int count) {
  // The lanes still live passed the last surface traced. An untilted frame
  // differs from the global axes by its origin alone, so they go back into
  // it together, as HandBackInFrame takes each ray there.
  int last = lastTraced_;
  if (mode_ > 0 && last >= 0 && !system_.Surface(last)->Tilted) {
    const TGeneralParameters& g = system_.Surface(last)->General;
    const double dx = g.Dx, dy = g.Dy, dz = g.Dz;
    for (int j = 0; j < count; ++j) {
      lanes_.Px[j] -= dx;
      lanes_.Py[j] -= dy;
      lanes_.Pz[j] -= dz;
    }
    last = -1;
  }
  const bool handBack = mode_ > 0 && last >= 0;
  if (!handBack && !reference_ && !referencing_ && !record_) {
    FinishPlainLive(count);
    return;
  }
  for (int j = 0; j < count; ++j)
    if (lanes_.Live[j]) Finish(j, last);
}

void TBlockTrace::FinishPlainLive(int count) {
  // Finish without a frame, a path or points to hand back: the rays written
  // whole from the lanes, run of live lanes by run, with the flags that
  // decide their results read once.
  const TLaneTraces& t = trace_;
  int* passed = results_.Passed.data() + begin_;
  const bool drawAll = drawAllSystem_ != 0;
  for (int j = 0; j < count; ++j) {
    if (!lanes_.Live[j]) continue;
    lanes_.Status[j] = t.SavedStatus[j];
    passed[j] = (drawAll || t.SavedStatus[j]) && t.R[j] == 1 ? 1 : t.Ok[j];
  }
  TCurrentRay* rays = rays_.data();
  for (int j = 0; j < count;) {
    if (!lanes_.Live[j]) {
      ++j;
      continue;
    }
    int end = j + 1;
    while (end < count && lanes_.Live[end]) ++end;
    if (vector_) {
      ScatterLanes(lanes_, j, end, rays);
    } else {
      for (int k = j; k < end; ++k) rays[k] = lanes_.Ray(k);
    }
    j = end;
  }
}

// The walk of a ray along a lens tube goes wall by wall, so systems that
// walk their tubes take the one-ray trace, ray by ray.
void TraceOneByOne(const TOpticalSystem& system, std::span<TCurrentRay> rays, int mode, int first,
                   const TEikonalInfo* reference, TBatchResults& results,
                   const TBatchOptions& options) {
  const int absMode = std::abs(mode);
  const bool compared = absMode == 3 && reference != nullptr;
  auto body = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
    TTraceContext context(system);
    if (compared) context.Eikonal = *reference;
    for (std::ptrdiff_t b = from; b < to; ++b) {
      const std::size_t k = static_cast<std::size_t>(b);
      if (absMode == 2) context.Eikonal = TEikonalInfo{};
      Mem<TIntersectionPoint>* points = options.Record ? &results.Points[k] : nullptr;
      results.Passed[k] = TraceRay(system, context, rays[k], mode, points, first);
      if (compared) {
        results.Opd[k] = context.Eikonal.Opd;
        results.Transmission[k] = context.Eikonal.Transmission;
      }
      if (absMode == 2) results.References[k] = context.Eikonal;
    }
  };
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(rays.size());
  if (options.Pool)
    options.Pool->ParallelFor(n, kLaneBlock, body);
  else
    body(0, n);
}

}  // namespace

void TraceRays(const TOpticalSystem& system, std::span<TCurrentRay> rays, int mode, int first,
               const TEikonalInfo* reference, TBatchResults& results,
               const TBatchOptions& options) {
  const std::size_t n = rays.size();
  results.Passed.assign(n, 0);
  const bool compared = std::abs(mode) == 3 && reference != nullptr;
  results.Opd.assign(compared ? n : 0, 0.0);
  results.Transmission.assign(compared ? n : 0, 1.0);
  results.References.assign(std::abs(mode) == 2 ? n : 0, TEikonalInfo{});
  results.Points.clear();
  if (options.Record) results.Points.resize(n);
  const std::ptrdiff_t blocks = static_cast<std::ptrdiff_t>((n + kLaneBlock - 1) / kLaneBlock);
  if (system.Info.EnablePipe) {
    TraceOneByOne(system, rays, mode, first, reference, results, options);
    return;
  }
  const std::vector<TSurfaceStep> steps = SurfaceSteps(
      system, ComparedWith(mode, reference), std::abs(mode) == 2, VectorTrace(options));
  auto body = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
    // One block tracer per slice: its lanes are several kilobytes.
    auto tracer =
        std::make_unique<TBlockTrace>(system, mode, reference, options, steps, results);
    for (std::ptrdiff_t b = from; b < to; ++b) {
      const std::size_t begin = static_cast<std::size_t>(b) * kLaneBlock;
      const std::size_t size = std::min<std::size_t>(kLaneBlock, n - begin);
      tracer->Trace(rays.subspan(begin, size), first, begin);
    }
  };
  if (options.Pool)
    options.Pool->ParallelFor(blocks, 1, body);
  else
    body(0, blocks);
}
