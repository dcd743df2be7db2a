#include "optics/system/psf.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "foundation/fft.h"
#include "foundation/sin_cos.h"
#include "optics/system/batch_trace.h"
#include "optics/system/pupils.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_preparation.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Rays gathered before a batch trace, for each thread that traces: few
// enough that the batch's rays, lanes and results stay in the core's own
// cache while the trace takes them through the surfaces one by one, and that
// a run stops soon after a cancel.
constexpr std::size_t kRaysPerThread = 2048;
// Starting rays and phasors are cheap: a slice of fewer rays isn't worth a
// thread.
constexpr std::ptrdiff_t kMinRaysPerSlice = 512;

bool GridReady(const Mem<float>& grid, int n) { return grid.Nx() == n && grid.Ny() == n; }

// body(begin, end) over [0, count): on the pool when there is one.
template <typename Body>
void ForRange(TThreadPool* pool, std::ptrdiff_t count, std::ptrdiff_t minSlice, const Body& body) {
  if (pool)
    pool->ParallelFor(count, minSlice, body);
  else
    body(0, count);
}

// Grid nodes a thread takes at a time in the element-wise passes over a grid.
constexpr std::ptrdiff_t kNodesPerSlice = 4096;

void Zero(Mem<float>& grid, TThreadPool* pool = nullptr) {
  float* data = grid.Data();
  ForRange(pool, std::ptrdiff_t{grid.Nx()} * grid.Ny(), kNodesPerSlice,
           [&](std::ptrdiff_t from, std::ptrdiff_t to) { std::fill(data + from, data + to, 0.0f); });
}

bool Advance(TPsfContext& context) { return context.Progress ? context.Progress->Advance() : true; }

// Image position of a traced ray in the units of Discrete.
void ImagePosition(const TOpticalSystem& system, const TCurrentRay& ray, double& u, double& v) {
  if (system.Info.ImageFinite == 0) {
    u = 1000.0 * std::atan(ray.Dir[1] / ray.Dir[0]);
    v = 1000.0 * std::atan(ray.Dir[2] / ray.Dir[0]);
  } else {
    u = ray.Pos[1];
    v = ray.Pos[2];
  }
}

// The chief ray sets the eikonal reference and, on request, the PSF centre.
void TraceChiefRay(const TOpticalSystem& system, TPsfContext& context, double fieldY,
                   double fieldX, int setCentre) {
  TCurrentRay chief = MakeStartRay(system, fieldY, fieldX, 0.0, 0.0);
  TBatchResults results;
  TraceRays(system, std::span<TCurrentRay>(&chief, 1), 2, 0, nullptr, results);
  context.Reference = std::move(results.References[0]);
  if (setCentre) ImagePosition(system, chief, context.CentreU, context.CentreV);
}

// Semi-axes of the stop outline as seen in the entrance pupil.
void PupilHalfSizes(const TOpticalSystem& system, double& rY, double& rX, int& outline) {
  rY = system.Info.EntrancePupilDiameter / 2.0;
  rX = rY;
  outline = 0;
  const int stop = system.Info.StopIndex;
  if (stop < 0 || stop >= system.Count()) return;
  const TGeneralParameters& g = system.Surface(stop)->General;
  outline = g.BoundTypeExt;
  const double dextX = g.DextX == 0.0 ? g.DextY : g.DextX;
  if (g.DextY != 0.0) rX = rY * dextX / g.DextY;
}

bool Elliptic(int outline) { return outline == 0 || outline == 2; }

// Whether the pupil node at (pupilX, pupilY) lies inside the stop's outline.
bool InsidePupil(double pupilX, double pupilY, double rX, double rY, bool elliptic) {
  if (std::fabs(pupilY) > rY || std::fabs(pupilX) > rX) return false;
  return !(elliptic && pupilX * pupilX / (rX * rX) + pupilY * pupilY / (rY * rY) > 1.0);
}

// The nodes of one pupil row inside the stop are the columns h - k ... h + k
// for the largest k <= h whose node passes, or none (-1): the node at column
// c lies (c - h) * step across, and every test grows with |c - h| only
// (rounding keeps the order of products and quotients), so the nodes that
// pass form one run about the centre and a binary search finds its end.
int RowReach(double pupilY, double step, double rX, double rY, bool elliptic, int h) {
  const auto inside = [&](int k) { return InsidePupil(k * step, pupilY, rX, rY, elliptic); };
  if (!inside(0)) return -1;
  int in = 0, out = h + 1;  // inside(in) holds; out is past the grid or outside
  while (out - in > 1) {
    const int mid = in + (out - in) / 2;
    (inside(mid) ? in : out) = mid;
  }
  return in;
}

// Centres the transform as the PSF grid holds it: the FFT's frequencies
// shifted to the middle and mirrored through node (n/2, n/2), so that node
// (r, c) takes frequency ((r - n/2) mod n, (c - n/2) mod n) for r, c >= 1, and
// row 0 and column 0 repeat rows and columns 1. The two mirrorings cancel in
// all but that last row and column, so the net move is a swap of the grid's
// diagonal quadrants, done once along rows.
void CentreTransform(float* grid, int n) {
  const int h = n / 2;
  for (int r = 0; r < h; ++r) {
    float* top = grid + r * n;
    float* bottom = grid + (r + h) * n;
    std::swap_ranges(top, top + h, bottom + h);
    std::swap_ranges(top + h, top + n, bottom);
  }
  std::copy_n(grid + n, n, grid);
  for (int r = 0; r < n; ++r) grid[r * n] = grid[r * n + 1];
}

// What a sampler's batches work in. A thread keeps its own from run to run:
// the batch of an all-core run is megabytes, which freshly allocated would
// cost a page fault every few kilobytes on every run.
struct TSampleScratch {
  struct TPupilPoint {
    double p1, p2;
  };
  std::vector<TPupilPoint> pupil;
  std::vector<TCurrentRay> rays;
  TBatchResults results;
  std::vector<int> nodes;  // the grid node of each ray, for the pupil function
  // Nodes of one grid row in the pupil, the rays of columns first ... last,
  // from the batch's ray slot on.
  struct TRowSpan {
    int row, first, last;
    std::size_t slot;
  };
  std::vector<TRowSpan> rows;
  std::vector<double> phases, sines, cosines;
  std::vector<double> rowSums;  // of the squared modulus, one per grid row
};

TSampleScratch& ThreadScratch() {
  thread_local TSampleScratch scratch;
  return scratch;
}

// Rays of one sampler gathered in node order, made and traced against the
// chief ray together (on the context's pool, each ray in its own slot);
// use() then sees the batch's rays and their results, to walk in order, so
// that the sums come out as from a ray-by-ray loop.
class TSampleBatch {
 public:
  TSampleBatch(const TOpticalSystem& system, const TPsfContext& context, double fieldY,
               double fieldX)
      : system_(system),
        context_(context),
        fan_(system, fieldY, fieldX),
        capacity_(kRaysPerThread *
                  static_cast<std::size_t>(context.Pool ? context.Pool->Threads() : 1)),
        pupil_(ThreadScratch().pupil),
        rays_(ThreadScratch().rays),
        results_(ThreadScratch().results) {
    pupil_.clear();
    pupil_.reserve(capacity_);
  }
  // A ray through the point (p1, p2) of the entrance pupil.
  void Add(double p1, double p2) { pupil_.push_back({p1, p2}); }
  // count rays more, whose pupil points the caller writes before the trace.
  TSampleScratch::TPupilPoint* Extend(std::size_t count) {
    pupil_.resize(pupil_.size() + count);
    return pupil_.data() + (pupil_.size() - count);
  }
  std::size_t Capacity() const { return capacity_; }
  bool Full() const { return pupil_.size() >= capacity_; }
  template <typename Use>
  void Trace(Use use) {
    if (pupil_.empty()) return;
    rays_.resize(pupil_.size());
    auto make = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
      for (std::ptrdiff_t k = from; k < to; ++k) {
        const TPupilPoint& p = pupil_[static_cast<std::size_t>(k)];
        rays_[static_cast<std::size_t>(k)] = fan_.Make(p.p1, p.p2);
      }
    };
    ForRange(context_.Pool, static_cast<std::ptrdiff_t>(pupil_.size()), kMinRaysPerSlice, make);
    TBatchOptions options;
    options.Pool = context_.Pool;
    TraceRays(system_, rays_, 3, 0, &context_.Reference, results_, options);
    use(std::span<const TCurrentRay>(rays_), std::as_const(results_));
    pupil_.clear();
  }

 private:
  using TPupilPoint = TSampleScratch::TPupilPoint;
  const TOpticalSystem& system_;
  const TPsfContext& context_;
  const TStartRayFan fan_;
  const std::size_t capacity_;
  std::vector<TPupilPoint>& pupil_;
  std::vector<TCurrentRay>& rays_;
  TBatchResults& results_;
};

struct TOrderResult {
  double total = 0.0;   // T: the PSF's sum before scaling
  bool scaled = false;  // rays were launched and energy arrived
  bool cancelled = false;
};

// One diffraction order: the sampler, the transform and the scale times the
// order's efficiency.
TOrderResult OrderPsf(const TOpticalSystem& system, TPsfContext& context, double fieldY,
                      double fieldX, int setCentre, double efficiency) {
  TOrderResult result;
  const int n = context.Settings.Nd;
  const PsfSampleSummary summary =
      context.Settings.Difrac == 1 ? SamplePupilFunction(system, context, fieldY, fieldX, setCentre)
                                   : SampleRayDensity(system, context, fieldY, fieldX, setCentre);
  if (summary.rays < 0) {
    result.cancelled = true;
    return result;
  }
  float* real = context.Real.Data();
  double t;
  if (context.Settings.Difrac == 1) {
    if (!FFT2D(n, n, real, context.Imag.Data(), 0, context.Pool)) return result;
    const float* imag = context.Imag.Data();
    // The squared modulus and the sum of each row, both on the pool; the
    // rows' sums then added in row order, so that the total has the same
    // bits for any number of threads.
    std::vector<double>& rowSums = ThreadScratch().rowSums;
    rowSums.resize(static_cast<std::size_t>(n));
    ForRange(context.Pool, n, std::max(1, static_cast<int>(kNodesPerSlice) / n),
             [&](std::ptrdiff_t from, std::ptrdiff_t to) {
               for (std::ptrdiff_t r = from; r < to; ++r) {
                 double sum = 0.0;
                 for (std::ptrdiff_t i = r * n; i < (r + 1) * n; ++i) {
                   const double re = real[i], im = imag[i];
                   real[i] = static_cast<float>(re * re + im * im);
                   sum += static_cast<double>(real[i]);
                 }
                 rowSums[static_cast<std::size_t>(r)] = sum;
               }
             });
    t = 0.0;
    for (const double sum : rowSums) t += sum;
    CentreTransform(real, n);
  } else {
    t = summary.transmittance;
  }
  if (summary.rays != 0 && t != 0.0) {
    const double spacing = context.Settings.Discrete;
    const double scale =
        summary.transmittance / summary.rays / t / (spacing * spacing) * efficiency;
    const float factor = static_cast<float>(scale);
    ForRange(context.Pool, std::ptrdiff_t{n} * n, kNodesPerSlice,
             [&](std::ptrdiff_t from, std::ptrdiff_t to) {
               for (std::ptrdiff_t i = from; i < to; ++i) real[i] *= factor;
             });
    result.scaled = true;
  }
  result.total = t;
  return result;
}

// Runs a context form on the system's own grids, centre and settings with
// the caller's progress run, and stores what the system keeps of the run.
template <typename Run>
auto OnSystemGrids(TOpticalSystem& system, int setCentre, TPsfProgressRun* progress, Run run) {
  TPsfContext context(system);
  context.Progress = progress;
  // A run that traces no chief ray leaves the system's record as it was.
  context.Reference = system.Eikonal;
  context.Real = std::move(system.PsfReal);
  context.Imag = std::move(system.PsfImag);
  const auto result = run(context);
  system.PsfReal = std::move(context.Real);
  system.PsfImag = std::move(context.Imag);
  if (setCentre) {
    system.Info.PsfCentreU = context.CentreU;
    system.Info.PsfCentreV = context.CentreV;
  }
  system.Eikonal = std::move(context.Reference);
  return result;
}

}  // namespace

TPsfSettings TPsfSettings::Of(const TOpticalSystemInformation& info) {
  TPsfSettings s;
  s.Nd = info.Nd;
  s.Difrac = info.Difrac;
  s.IdealPupil = info.IdealPupil;
  s.Discrete = info.Discrete;
  s.PupilNodeStep = info.PupilNodeStep;
  return s;
}

TPsfContext::TPsfContext(const TOpticalSystem& system)
    : Settings(TPsfSettings::Of(system.Info)),
      CentreU(system.Info.PsfCentreU),
      CentreV(system.Info.PsfCentreV) {}

bool TPsfContext::SizeGrids() {
  const int n = Settings.Nd;
  if (GridReady(Real, n) && GridReady(Imag, n)) return true;
  return Real.Allocate(n, n) && Imag.Allocate(n, n);
}

PsfSampleSummary SamplePupilFunction(const TOpticalSystem& system, TPsfContext& context,
                                     double fieldY, double fieldX, int setCentre) {
  PsfSampleSummary summary;
  const int n = context.Settings.Nd;
  if (!GridReady(context.Real, n) || !GridReady(context.Imag, n)) return summary;
  const int h = n / 2;
  TraceChiefRay(system, context, fieldY, fieldX, setCentre);
  double rY, rX;
  int outline;
  PupilHalfSizes(system, rY, rX, outline);
  const double step = context.Settings.PupilNodeStep;
  const double waves = 1000.0 / system.Info.LambdaW;
  const bool ideal = context.Settings.IdealPupil != 0;
  Zero(context.Real, context.Pool);
  Zero(context.Imag, context.Pool);
  TSampleBatch batch(system, context, fieldY, fieldX);
  TSampleScratch& scratch = ThreadScratch();
  std::vector<int>& nodes = scratch.nodes;
  nodes.clear();
  auto use = [&](std::span<const TCurrentRay>, const TBatchResults& results) {
    const std::size_t count = results.Passed.size();
    // Every ray has a node of its own, so the rays write the grids on any
    // thread; the phasor e^(i 2 pi W), W the ray's optical path difference
    // in waves, comes from one vectorised sine and cosine sweep a slice.
    scratch.phases.resize(count);
    scratch.sines.resize(count);
    scratch.cosines.resize(count);
    // Locals, so that the stores into the grids can't be taken to change them.
    float* real = context.Real.Data();
    float* imag = context.Imag.Data();
    ForRange(context.Pool, static_cast<std::ptrdiff_t>(count), kMinRaysPerSlice,
             [&](std::ptrdiff_t from, std::ptrdiff_t to) {
               const std::size_t b = static_cast<std::size_t>(from), e = static_cast<std::size_t>(to);
               double* phases = scratch.phases.data();
               double* sines = scratch.sines.data();
               double* cosines = scratch.cosines.data();
               if (!ideal) {
                 for (std::size_t k = b; k < e; ++k) phases[k] = 2.0 * kPi * results.Opd[k] * waves;
                 SinCos(phases + b, sines + b, cosines + b, e - b);
               }
               for (std::size_t k = b; k < e; ++k) {
                 if (results.Passed[k] != 1) continue;
                 const double a = results.Transmission[k];
                 const int node = nodes[k];
                 real[node] = ideal ? 1.0f : static_cast<float>(a * cosines[k]);
                 imag[node] = ideal ? 0.0f : static_cast<float>(a * sines[k]);
               }
             });
    // The sum in ray order, as a ray-by-ray loop forms it.
    double transmittance = summary.transmittance;
    for (std::size_t k = 0; k < count; ++k)
      if (results.Passed[k] == 1) transmittance += results.Transmission[k];
    summary.transmittance = transmittance;
  };
  // The rows are gathered in order, for the progress and a cancel to see
  // them one by one; their rays are then made on every thread, each in its
  // own slot, before they are traced together.
  std::vector<TSampleScratch::TRowSpan>& rows = scratch.rows;
  rows.clear();
  std::size_t pending = 0;
  auto trace = [&] {
    TSampleScratch::TPupilPoint* points = batch.Extend(pending);
    nodes.resize(pending);
    ForRange(context.Pool, static_cast<std::ptrdiff_t>(rows.size()),
             std::max<std::ptrdiff_t>(1, kMinRaysPerSlice / n),
             [&](std::ptrdiff_t from, std::ptrdiff_t to) {
               for (std::ptrdiff_t r = from; r < to; ++r) {
                 const TSampleScratch::TRowSpan& span = rows[static_cast<std::size_t>(r)];
                 const double pupilY = (h - span.row) * step;
                 std::size_t k = span.slot;
                 for (int c = span.first; c <= span.last; ++c, ++k) {
                   points[k] = {pupilY, (c - h) * step};
                   nodes[k] = span.row * n + c;
                 }
               }
             });
    batch.Trace(use);
    rows.clear();
    pending = 0;
  };
  for (int i = 0; i < n; ++i) {
    if (!Advance(context)) {
      summary.rays = -1;
      return summary;
    }
    const double pupilY = (h - i) * step;
    if (std::fabs(pupilY) > rY) continue;
    const int reach = RowReach(pupilY, step, rX, rY, Elliptic(outline), h);
    if (reach < 0) continue;
    const int first = h - reach, last = std::min(h + reach, n - 1);
    summary.rays += last - first + 1;
    rows.push_back({i, first, last, pending});
    pending += static_cast<std::size_t>(last - first + 1);
    if (pending >= batch.Capacity()) trace();
  }
  trace();
  return summary;
}

PsfSampleSummary SampleRayDensity(const TOpticalSystem& system, TPsfContext& context,
                                  double fieldY, double fieldX, int setCentre) {
  PsfSampleSummary summary;
  const int n = context.Settings.Nd;
  if (!GridReady(context.Real, n)) return summary;
  const int h = n / 2;
  TraceChiefRay(system, context, fieldY, fieldX, setCentre);
  double rY, rX;
  int outline;
  PupilHalfSizes(system, rY, rX, outline);
  const double radius = Elliptic(outline) ? rY : std::sqrt(rX * rX + rY * rY);
  const double dr = radius / n;
  const double spacing = context.Settings.Discrete;
  const double centreU = context.CentreU, centreV = context.CentreV;
  Zero(context.Real, context.Pool);
  TSampleBatch batch(system, context, fieldY, fieldX);
  auto use = [&](std::span<const TCurrentRay> rays, const TBatchResults& results) {
    for (std::size_t k = 0; k < rays.size(); ++k) {
      if (results.Passed[k] != 1) continue;
      double u, v;
      ImagePosition(system, rays[k], u, v);
      const long row = h + std::lround((centreU - u) / spacing);
      const long column = h + std::lround((v - centreV) / spacing);
      if (row < 0 || row >= n || column < 0 || column >= n) continue;
      const double a = results.Transmission[k];
      context.Real[row * n + column] += static_cast<float>(a);
      summary.transmittance += a;
    }
  };
  for (int k = 0; k < n; ++k) {
    if (!Advance(context)) {
      summary.rays = -1;
      return summary;
    }
    const double r = k == 0 ? 0.0 : (k + 0.5) * dr;
    const int count = 2 * k + 1;
    for (int j = 0; j < count; ++j) {
      const double phi = (j + 0.5) * 2.0 * kPi / count;
      ++summary.rays;
      batch.Add(r * std::cos(phi), r * std::sin(phi));
    }
    if (batch.Full()) batch.Trace(use);
  }
  batch.Trace(use);
  return summary;
}

int ComputePSF(const TOpticalSystem& system, TPsfContext& context, double fieldY, double fieldX,
               int setCentre) {
  const int n = context.Settings.Nd;
  if (!GridReady(context.Real, n) || !GridReady(context.Imag, n)) return 0;
  const TOrderResult order = OrderPsf(system, context, fieldY, fieldX, setCentre, 1.0);
  return order.cancelled || order.total == 0.0 ? 0 : 1;
}

PsfSampleSummary SamplePupilFunction(TOpticalSystem& system, double fieldY, double fieldX,
                                     int setCentre, TPsfProgressRun* progress) {
  return OnSystemGrids(system, setCentre, progress, [&](TPsfContext& context) {
    return SamplePupilFunction(std::as_const(system), context, fieldY, fieldX, setCentre);
  });
}

PsfSampleSummary SampleRayDensity(TOpticalSystem& system, double fieldY, double fieldX,
                                  int setCentre, TPsfProgressRun* progress) {
  return OnSystemGrids(system, setCentre, progress, [&](TPsfContext& context) {
    return SampleRayDensity(std::as_const(system), context, fieldY, fieldX, setCentre);
  });
}

int ComputePSF(TOpticalSystem& system, double fieldY, double fieldX, int setCentre,
               TPsfProgressRun* progress) {
  ComputePupils(system, fieldY, fieldX);
  const int n = system.Info.Nd;
  if (!GridReady(system.PsfReal, n) || !GridReady(system.PsfImag, n)) return 0;

  // A holographic surface's diffraction order is a surface parameter, so the
  // order loop runs here, on the system, setting each order in turn.
  THOEParameters* hoe = nullptr;
  for (int i = 0; i < system.Count() && !hoe; ++i) hoe = system.Surface(i)->Hoe;
  const int bound = hoe ? system.Info.HoeOrderBound : 0;
  const int savedOrder = hoe ? hoe->pD : 0;
  Mem<float> orderSum;
  if (bound != 0) {
    if (!orderSum.Allocate(n, n)) return 0;
    Zero(orderSum);
  }
  return OnSystemGrids(system, setCentre, progress, [&](TPsfContext& context) {
    const int savedDifrac = context.Settings.Difrac;
    double total = 0.0;
    for (int k = -bound; k <= bound; ++k) {
      double efficiency = 1.0;
      if (bound != 0) {
        const int quantum = hoe->Quantum;
        const int order = savedOrder + k * quantum;
        // Order 0 of a phase grating carries no deflected light in this model.
        if (order == 0 || quantum == 0) continue;
        hoe->pD = order;
        const double x = kPi * order / quantum;
        efficiency = std::sin(x) / x;
        efficiency *= efficiency;
        // Side orders are always sampled geometrically.
        context.Settings.Difrac = k == 0 ? savedDifrac : 0;
      }
      const TOrderResult result =
          OrderPsf(std::as_const(system), context, fieldY, fieldX, setCentre, efficiency);
      if (hoe) hoe->pD = savedOrder;
      if (result.cancelled) return 0;
      if (bound != 0 && result.scaled)
        for (int i = 0; i < n * n; ++i) orderSum[i] += context.Real[i];
      total += result.total;
    }
    if (total == 0.0) return 0;
    if (bound != 0)
      for (int i = 0; i < n * n; ++i) context.Real[i] = orderSum[i];
    return 1;
  });
}

bool ComputePolychromaticPSF(TOpticalSystem& system, double fieldY, double fieldX,
                             TPsfProgressRun* progress) {
  TOpticalSystemInformation& info = system.Info;
  // Preparation rounds Nd to a power of two, so the grids are sized after it.
  PrepareSystem(system, info.LambdaW, 1, 1);
  const int n = info.Nd;
  if (!system.PsfReal.Allocate(n, n) || !system.PsfImag.Allocate(n, n)) return false;
  if (info.MonochromeSystem) return ComputePSF(system, fieldY, fieldX, 1, progress) == 1;

  const double savedLambda = info.LambdaW;
  const Mem<TSpectralInfo>& spectrum = info.Spectrum;
  const int lines = spectrum.Count();
  double weighted = 0.0, weights = 0.0;
  for (int i = 0; i < lines; ++i) {
    weighted += spectrum[i].wavelength * spectrum[i].weight;
    weights += spectrum[i].weight;
  }
  if (weights != 0.0) PrepareSystem(system, weighted / weights, 1, 1);
  {
    // Every wavelength shares the centre of the mean one.
    TPsfContext chief(system);
    TraceChiefRay(system, chief, fieldY, fieldX, 1);
    info.PsfCentreU = chief.CentreU;
    info.PsfCentreV = chief.CentreV;
    system.Eikonal = std::move(chief.Reference);
  }

  // The running weighted sum of the wavelengths done so far.
  Mem<float> sum;
  bool result = false;
  if (sum.Allocate(n, n)) {
    Zero(sum);
    for (int i = 0; i < lines; ++i) {
      const TSpectralInfo line = spectrum[i];
      PrepareSystem(system, line.wavelength, 1, 1);
      if (ComputePSF(system, fieldY, fieldX, 0, progress) != 1) continue;
      result = true;
      for (int k = 0; k < n * n; ++k)
        sum[k] += static_cast<float>(static_cast<double>(system.PsfReal[k]) * line.weight);
    }
    if (result)
      for (int k = 0; k < n * n; ++k) system.PsfReal[k] = sum[k];
  }
  info.LambdaW = savedLambda;
  PrepareSystem(system, 0.0, 1, 1);
  return result;
}
