#include "analysis/spot_diagram_data.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "optics/system/batch_trace.h"
#include "optics/system/glass_binding.h"
#include "optics/system/pupils.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/trace_context.h"

namespace {

// The colour of the one wavelength of a monochrome diagram.
constexpr double kSingleColor = 0.83;
// A meridional span beyond this is the untouched "no range" pair.
constexpr double kNoSpan = 1e10;
// The rays of a beam go to the pool's threads in pieces of whole lane blocks
// of the batch trace, a few pieces for each thread over the whole diagram.
constexpr std::size_t kRaysPerPiece = 64;
constexpr std::size_t kPiecesPerThread = 4;

double Sign(double v) { return v < 0.0 ? -1.0 : 1.0; }

// The image coordinates of a traced ray: positions, or angles in mrad.
void ImageCoordinates(const TCurrentRay& ray, bool angular, double& y, double& z) {
  if (angular) {
    y = 1000.0 * std::atan(ray.Dir[1] / ray.Dir[0]);
    z = 1000.0 * std::atan(ray.Dir[2] / ray.Dir[0]);
  } else {
    y = ray.Pos[1];
    z = ray.Pos[2];
  }
}

}  // namespace

int SquareRayCount(int rayCount) {
  if (rayCount < 1) return 0;
  const double s = std::sqrt(static_cast<double>(rayCount));
  const int t = static_cast<int>(s);
  if (t * t < rayCount) {
    const int u = static_cast<int>(s + 1.0);
    return u * u;
  }
  return rayCount;
}

void PrepareSpotBeams(const TOpticalSystem& system, const Mem<double>& fields, int& rayCount,
                      TBeamsPar& beams) {
  const int b = fields.Count();
  beams.Free();
  beams.NBeams = b;
  rayCount = SquareRayCount(rayCount);
  const int n = rayCount;
  if (b == 0 || !beams.Rays.Allocate(b, 1)) return;
  TPupils pupils = TPupils::Of(system.Info);
  TOpticalSystem aimed(system);
  for (int i = 0; i < b; ++i) {
    TRaysPar& set = beams.Rays[i];
    set.Field = fields[i];
    set.Beam = i;
    if (n == 0 || !set.Rays.Allocate(n, 1)) continue;
    for (int r = 0; r < n; ++r) InitRayAt(set.Rays[r], 0.0, 0.0, 0.0);
    if (i == 0) {
      // The pupils are those of the axial beam: one aiming serves all beams.
      ComputePupils(std::as_const(aimed), fields[i], 0.0, pupils);
      pupils.StoreIn(aimed.Info);
    }
    const double d = aimed.Info.EntrancePupilDiameter;
    const int rings = static_cast<int>(std::sqrt(static_cast<double>(n)) + 0.1);
    const double h = d * 0.5 / std::sqrt(static_cast<double>(n));
    const TStartRayFan fan(aimed, fields[i], 0.0);
    int next = 0;
    for (int k = 0; k < rings && next < n; ++k) {
      const double radius = k == 0 ? 0.0 : (k + 0.5) * h;
      const double a = 2.0 * std::numbers::pi / (2 * k + 1);
      for (double t = a / 2.0; t < 2.0 * std::numbers::pi && next < n; t += a)
        set.Rays[next++] = fan.Make(radius * std::cos(t), radius * std::sin(t));
    }
  }
}

double SpotColorValue(int j, int wavelengths) {
  return wavelengths == 1 ? kSingleColor : (j + 1.0) / wavelengths;
}

double SpotRmsRadius(const TSpotBeam& beam) {
  const size_t n = beam.Points.size();
  if (n == 0) return 0.0;
  double cy = 0.0, cz = 0.0;
  for (const DPOINT3& p : beam.Points) cy += p.y, cz += p.x;
  cy /= static_cast<double>(n), cz /= static_cast<double>(n);
  double sum = 0.0;
  for (const DPOINT3& p : beam.Points) sum += (p.y - cy) * (p.y - cy) + (p.x - cz) * (p.x - cz);
  return std::sqrt(sum / static_cast<double>(n));
}

void ComputeSpotDiagram(const TOpticalSystem& system, TSpotParameters& record, int scaleMode,
                        TSpotDiagramData& out, TThreadPool* pool) {
  out = TSpotDiagramData{};
  const TOpticalSystemInformation& info = system.Info;
  out.Angular = info.ImageFinite == 0;
  const int spectrum = info.Spectrum.Count();
  const int w = info.MonochromeSystem == 0 ? spectrum : 1;
  out.Wavelengths = w;

  int n = record.Nray;
  TBeamsPar beams(1);
  // The main wavelength's indices for the start rays and the chief rays.
  TOpticalSystem main(system);
  ComputeSurfaceIndices(main, info.LambdaW, 0.0, 0.0);
  if (system.Count() >= 2) PrepareSpotBeams(main, info.AlfaM, n, beams);
  out.RaysPerBeam = n;
  const int b = beams.Rays.Count();
  out.Beams.resize(static_cast<size_t>(b));

  if (scaleMode != CM_SCALE_FIXED && scaleMode != CM_SCALE_KEEP) scaleMode = CM_SCALE_AUTO;
  if (record.Mmax < record.Mmin) scaleMode = CM_SCALE_AUTO;
  if (scaleMode == CM_SCALE_AUTO) {
    record.Mmin = record.Smin = kNoRangeMin;
    record.Mmax = record.Smax = kNoRangeMax;
  }
  const bool widen = scaleMode != CM_SCALE_FIXED;

  // One working copy per wavelength, with its indices.
  std::vector<TOpticalSystem> atWave;
  atWave.reserve(static_cast<size_t>(w));
  for (int j = 0; j < w && b > 0; ++j) {
    atWave.emplace_back(main);
    if (info.MonochromeSystem == 0)
      ComputeSurfaceIndices(atWave.back(), info.Spectrum[j].wavelength, 0.0, 0.0);
  }

  // The chief rays first, then the rays of every beam and wavelength: each
  // keeps its own spot point, so the result doesn't depend on how the work
  // is shared out.
  std::vector<int> rayCount(static_cast<size_t>(b), 0);
  for (int i = 0; i < b; ++i) {
    TSpotBeam& beam = out.Beams[static_cast<size_t>(i)];
    const TRaysPar& set = beams.Rays[i];
    beam.Field = set.Field;
    const int count = set.Rays.Count();
    if (count == 0) continue;
    TTraceContext context(main);
    TCurrentRay chief = set.Rays[0];
    chief.Status = 1;
    // A chief ray that doesn't reach the image gives no reference: a spot
    // drawn round where its trace stopped would be meaningless.
    if (TraceRay(main, context, chief, 1, nullptr, 0) != 1 || chief.Dir[0] == 0.0) {
      beam.ChiefLost = true;
      continue;
    }
    ImageCoordinates(chief, out.Angular, beam.ChiefY, beam.ChiefZ);
    rayCount[static_cast<size_t>(i)] = count;
  }
  // Each task's rays go in pieces of whole lane blocks, and all the pieces
  // of all the tasks make one job of the pool, so that a few beams of a few
  // thousand rays keep every core busy. Every ray is traced alone and the
  // pieces' points join in task and ray order, so the pieces change no bit.
  const int tasks = b * w;
  const int threads = pool ? pool->Threads() : 1;
  std::size_t total = 0;
  for (int t = 0; t < tasks; ++t) total += static_cast<size_t>(rayCount[static_cast<size_t>(t / w)]);
  const std::size_t piece =
      std::max<std::size_t>(kRaysPerPiece, total / (static_cast<size_t>(threads) * kPiecesPerThread) /
                                               kRaysPerPiece * kRaysPerPiece);
  struct TPiece {
    int task;
    std::size_t begin, end;  // rays of the task
  };
  std::vector<TPiece> pieces;
  for (int t = 0; t < tasks; ++t) {
    const auto count = static_cast<size_t>(rayCount[static_cast<size_t>(t / w)]);
    for (std::size_t r = 0; r < count; r += piece) pieces.push_back({t, r, std::min(count, r + piece)});
  }
  // Each piece keeps the points of its rays that passed, in ray order.
  std::vector<std::vector<DPOINT3>> points(pieces.size());
  auto trace = [&](std::ptrdiff_t first, std::ptrdiff_t last) {
    std::vector<TCurrentRay> rays;
    TBatchResults traced;
    for (std::ptrdiff_t k = first; k < last; ++k) {
      const TPiece& p = pieces[static_cast<size_t>(k)];
      const int i = p.task / w, j = p.task % w;
      const TRaysPar& set = beams.Rays[i];
      const TSpotBeam& beam = out.Beams[static_cast<size_t>(i)];
      const double c = SpotColorValue(j, w);
      rays.assign(set.Rays.Data() + p.begin, set.Rays.Data() + p.end);
      for (TCurrentRay& r : rays) r.Status = 0;
      TraceRays(atWave[static_cast<size_t>(j)], rays, 1, 0, nullptr, traced);
      std::vector<DPOINT3>& mine = points[static_cast<size_t>(k)];
      mine.reserve(rays.size());
      for (std::size_t r = 0; r < rays.size(); ++r) {
        if (traced.Passed[r] != 1) continue;
        double y, z;
        ImageCoordinates(rays[r], out.Angular, y, z);
        mine.push_back({z - beam.ChiefZ, y - beam.ChiefY, c});
      }
    }
  };
  const std::ptrdiff_t jobs = static_cast<std::ptrdiff_t>(pieces.size());
  if (pool)
    pool->ParallelFor(jobs, 1, trace);
  else
    trace(0, jobs);
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    TSpotBeam& beam = out.Beams[static_cast<size_t>(pieces[k].task / w)];
    for (const DPOINT3& p : points[k]) {
      beam.Points.push_back(p);
      if (widen) {
        record.Mmin = std::min(record.Mmin, p.y);
        record.Mmax = std::max(record.Mmax, p.y);
        record.Smin = std::min(record.Smin, p.x);
        record.Smax = std::max(record.Smax, p.x);
      }
    }
  }

  // Symmetric ranges, in every mode.
  const double a = std::max(std::fabs(record.Smin), std::fabs(record.Smax));
  const double bm = std::max(std::fabs(record.Mmin), std::fabs(record.Mmax));
  record.Smax = Sign(record.Smax) * a;
  record.Smin = Sign(record.Smin) * a;
  if (record.Smin == record.Smax) record.Smin = -record.Smax;
  record.Mmax = bm;
  record.Mmin = -bm;

  // Without any point the ranges are the untouched "none" pair: the boxes
  // are then centred on the chief ray.
  const bool noneS = !(record.Smax - record.Smin >= 0.0) || record.Smax - record.Smin > kNoSpan;
  const bool noneM = record.Mmax - record.Mmin > kNoSpan;
  const double spanS = noneS ? 0.0 : record.Smax - record.Smin;
  const double spanM = noneM ? 0.0 : record.Mmax - record.Mmin;
  double side = 1.1 * std::max(spanS, spanM);
  if (side == 0.0) side = 1.0;
  out.Side = side;
  out.SpanM = spanM;
  out.Zlo = noneS ? -side / 2.0 : record.Smin - (side - spanS) / 2.0;
  out.Zhi = noneS ? side / 2.0 : record.Smax + (side - spanS) / 2.0;
  out.Ylo = noneM ? -side / 2.0 : record.Mmin - (side - spanM) / 2.0;
  out.Yhi = noneM ? side / 2.0 : record.Mmax + (side - spanM) / 2.0;
}
