#include "synthesis/real_image.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/progress_times.h"
#include "foundation/thread_pool.h"
#include "optics/system/optical_system.h"
#include "platform/system/report_sink.h"
#include "synthesis/aperiodical_filter.h"
#include "synthesis/distortion_grid.h"
#include "synthesis/node_psfs.h"
#include "synthesis/real_layer_cache.h"
#include "synthesis/synthesis_progress.h"
#include "synthesis/test_image.h"
#include "synthesis/test_object.h"

namespace {

// Fixed, so that sums never depend on the threads: rows per block, and
// blocks formed side by side between two looks at Escape.
constexpr int kBlockRows = 4;
constexpr int kBatchBlocks = 64;
// Cells of the block images' extra row that take the dropped PSF cells.
constexpr int kSinkCells = 64;

double Radius(const TFileData& d) { return std::sqrt(d.fieldY * d.fieldY + d.fieldX * d.fieldX); }

// The w x h window of m whose first cell is (left, top), zeros outside m.
bool Align(const Mem<float>& m, int left, int top, int w, int h, Mem<float>& out) {
  if (out.Nx() != w || out.Ny() != h) {
    if (!out.Allocate(w, h)) return false;
  }
  std::fill(out.Data(), out.Data() + static_cast<std::size_t>(w) * h, 0.0f);
  const int from = std::max(0, -left), to = std::min(w, m.Nx() - left);
  for (int y = std::max(0, -top); y < std::min(h, m.Ny() - top) && from < to; ++y)
    std::copy(m.Data() + static_cast<std::size_t>(top + y) * m.Nx() + left + from,
              m.Data() + static_cast<std::size_t>(top + y) * m.Nx() + left + to,
              out.Data() + static_cast<std::size_t>(y) * w + from);
  return true;
}

// For every row of the two planes (of one size), the columns [from, to)
// outside which both are 0; from = to for a row of zeros.
void LitSpans(const Mem<float>& a, const Mem<float>& b, std::vector<int>& from,
              std::vector<int>& to) {
  const int w = a.Nx(), h = a.Ny();
  from.assign(static_cast<std::size_t>(h), 0);
  to.assign(static_cast<std::size_t>(h), 0);
  for (int y = 0; y < h; ++y) {
    const float* pa = a.Data() + static_cast<std::size_t>(y) * w;
    const float* pb = b.Data() + static_cast<std::size_t>(y) * w;
    const auto lit = [&](int x) { return pa[x] != 0.0f || pb[x] != 0.0f; };
    int first = 0, last = w;
    while (first < last && !lit(first)) ++first;
    while (last > first && !lit(last - 1)) --last;
    from[static_cast<std::size_t>(y)] = first;
    to[static_cast<std::size_t>(y)] = last;
  }
}

bool Load(const TFileData& record, TFileData& header, Mem<float>& slot) {
  header = record;
  return header.Read(slot) == 1;
}

int RoundHalfAway(float v) { return static_cast<int>(v + (v < 0.0f ? -0.5f : 0.5f)); }

// Per-pixel rows of the turned PSF's cell positions and weighted values,
// kept between pixels.
struct TTurnRows {
  std::vector<float> column, row;  // c + di g and di s, per PSF column i
  std::vector<float> value;        // e x p of one PSF row
  std::vector<int> cell;           // its image cell, or the sink
};

// Narrows [from, to) to the columns i whose a + (i - o) k can round into
// [0, n), with a cell to spare against the rounding of single precision;
// the cells kept are still checked one by one. perK is 1 / k, or 0 when k
// is 0.
void NarrowSpan(double a, double perK, int o, int n, int& from, int& to) {
  const double lo = -1.0, hi = n;
  if (perK == 0.0) {
    if (a < lo || a > hi) to = from;
    return;
  }
  double d0 = (lo - a) * perK, d1 = (hi - a) * perK;
  if (d0 > d1) std::swap(d0, d1);
  const double limit = 2.0 * (to + 2);
  d0 = std::clamp(d0 + o, -limit, limit);
  d1 = std::clamp(d1 + o, -limit, limit);
  from = std::max(from, static_cast<int>(std::floor(d0)) - 1);
  to = std::min(to, static_cast<int>(std::ceil(d1)) + 2);
}

// Adds e x psf, turned by (g, s) about its origin, into image with the origin
// on pixel (c, r) of the W x H image: cell (i, j) goes to c + di g - dj s,
// r + dj g + di s, each rounded half away from zero; cells off the image
// are dropped. The psf is the blend a + (b - a) t of two aligned planes,
// formed cell by cell here rather than in a raster of its own. Both
// positions move monotonically along a PSF row, so the cells of a row that
// land on the image are one span, found first; within it cells that are
// dropped (0, or off the image by a hair) go to one of kSinkCells cells past
// the image, so that the adding runs without a branch and such cells side by
// side don't wait on each other. Each PSF row's cells are added in column
// order, as one at a time would. What it calls is inlined into each version:
// a call from AVX2 code into code built without it costs a state change
// every time, and the span search runs twice a PSF row.
[[gnu::target_clones("avx2", "default"), gnu::flatten]] void AddTurnedPSF(
    const float* a, const float* b, const int* rowFrom, const int* rowTo, float t,
    const TFileData& header, int c, int r, float g, float s, double e, TTurnRows& turn, int W,
    int H, float* image) {
  const int w = header.width;
  const int sink = W * H;  // the extra rows, at least kSinkCells cells
  turn.column.resize(static_cast<std::size_t>(w));
  turn.row.resize(static_cast<std::size_t>(w));
  turn.value.resize(static_cast<std::size_t>(w));
  turn.cell.resize(static_cast<std::size_t>(w));
  float* cx = turn.column.data();
  float* sy = turn.row.data();
  float* value = turn.value.data();
  int* cell = turn.cell.data();
  for (int i = 0; i < w; ++i) {
    const float di = static_cast<float>(i - header.originX);
    cx[i] = c + di * g;
    sy[i] = di * s;
  }
  // A weight that single precision holds whole times a cell is exact in
  // double precision, so rounding that product to single is the single
  // product itself: the same bits at half the work.
  const float ef = static_cast<float>(e);
  const bool singleWeight = static_cast<double>(ef) == e;
  const double perG = g == 0.0f ? 0.0 : 1.0 / static_cast<double>(g);
  const double perS = s == 0.0f ? 0.0 : 1.0 / static_cast<double>(s);
  for (int j = 0; j < header.height; ++j) {
    const float* pa = a + static_cast<std::size_t>(j) * w;
    const float* pb = b + static_cast<std::size_t>(j) * w;
    const float dj = static_cast<float>(j - header.originY);
    const float djs = dj * s, ry = r + dj * g;
    int from = rowFrom[j], to = rowTo[j];
    if (from >= to) continue;
    NarrowSpan(static_cast<double>(c) - static_cast<double>(djs), perG, header.originX, W, from, to);
    NarrowSpan(ry, perS, header.originX, H, from, to);
    // No short cuts in the tests, so that the loop runs on vector lanes.
    for (int i = from; i < to; ++i) {
      const float p = pa[i] + (pb[i] - pa[i]) * t;
      const int x = RoundHalfAway(cx[i] - djs), y = RoundHalfAway(ry + sy[i]);
      const bool in = (p != 0.0f) & (static_cast<unsigned>(x) < static_cast<unsigned>(W)) &
                      (static_cast<unsigned>(y) < static_cast<unsigned>(H));
      value[i] = singleWeight ? ef * p : static_cast<float>(e * static_cast<double>(p));
      cell[i] = in ? y * W + x : sink + (i & (kSinkCells - 1));
    }
    for (int i = from; i < to; ++i) image[cell[i]] += value[i];
  }
}

// Brings the cache to the two nodes that bracket image point (u, v) at
// wavelength row k, both aligned on the blend's extent at their interpolated
// peak: header gets that extent and origin, t the blend weight. 0 when the
// point lies outside the span of the nodes or a raster cannot be read.
int PrepareNodePair(const Mem<TFileData>& nodes, int k, double u, double v, TNodePsfCache& cache,
                    TFileData& header, float& t) {
  const int n = nodes.Nx();
  if (n == 0 || k >= nodes.Ny()) return 0;
  const TFileData* row = nodes.Data() + static_cast<std::size_t>(k) * n;
  const double rho = std::sqrt(u * u + v * v);
  int kept = -1;
  double best = 1e20, d = 0.0;
  for (int p = 0; p < n; ++p) {
    const double dp = rho - Radius(row[p]);
    if (std::fabs(dp) < best) best = std::fabs(dp), kept = p, d = dp;
  }
  if (kept < 0) return 0;
  const int lower = d < 0.0 ? kept - 1 : kept;
  const int upper = lower + 1;
  // Outside the span of the nodes the system forms no image to blend.
  if (lower < 0 || upper >= n) return 0;
  const bool sameWavelength = k == cache.wavelength;
  if (lower != cache.lower || !sameWavelength) {
    if (!Load(row[lower], cache.a, cache.slotA)) return 0;
    cache.lower = lower;
    cache.aligned = false;
  }
  if (upper != cache.upper || !sameWavelength) {
    if (!Load(row[upper], cache.b, cache.slotB)) return 0;
    cache.upper = upper;
    cache.aligned = false;
  }
  cache.wavelength = k;
  const TFileData& A = cache.a;
  const TFileData& B = cache.b;
  // The blend runs along the first field axis, on which the nodes lie;
  // two nodes at one height leave nothing to interpolate.
  const double ya = std::fabs(A.fieldY), yb = std::fabs(B.fieldY);
  const double td = yb == ya ? 0.0 : (rho - ya) / (yb - ya);
  const int x0 = std::min(-A.originX, -B.originX);
  const int x1 = std::max(-A.originX + A.width - 1, -B.originX + B.width - 1);
  const int y0 = std::min(-A.originY, -B.originY);
  const int y1 = std::max(-A.originY + A.height - 1, -B.originY + B.height - 1);
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  header.width = w;
  header.height = h;
  header.originX = -x0;
  header.originY = -y0;
  const int dax = A.peakX - A.originX, day = A.peakY - A.originY;
  const int dbx = B.peakX - B.originX, dby = B.peakY - B.originY;
  const int sx = static_cast<int>(dax + (dbx - dax) * td), sy = static_cast<int>(day + (dby - day) * td);
  if (!cache.aligned || sx != cache.sx || sy != cache.sy) {
    if (!Align(cache.slotA, A.originX + x0 + dax - sx, A.originY + y0 + day - sy, w, h,
               cache.alignedA) ||
        !Align(cache.slotB, B.originX + x0 + dbx - sx, B.originY + y0 + dby - sy, w, h,
               cache.alignedB))
      return 0;
    LitSpans(cache.alignedA, cache.alignedB, cache.rowFrom, cache.rowTo);
    cache.aligned = true;
    cache.sx = sx;
    cache.sy = sy;
  }
  t = static_cast<float>(td);
  return 1;
}

// Image pixel (c, r) at (u, v), the object point (x, y) the grid maps it to
// for layer k and the object's brightness e there.
struct TPixelPoint {
  double u = 0.0, v = 0.0, x = 0.0, y = 0.0, e = 0.0;
};

TPixelPoint PixelPoint(const TDistortionGrid& grid, TTestObject& object, int k, double h, int c, int r) {
  TPixelPoint p;
  p.u = (c - object.centreX) * h;
  p.v = (object.centreY - r) * h;
  grid.ImageToObject(k, p.u, p.v, p.x, p.y);
  p.e = object.Value(k, p.x, p.y);
  return p;
}

void AddRaster(TRealLayerInputs& inputs, const Mem<float>& m) {
  inputs.Add(m.Nx());
  inputs.Add(m.Ny());
  inputs.Add(m.Data(), static_cast<std::size_t>(m.Nx()) * m.Ny());
}

// Everything the layers are accumulated from. 0 when a resampled node
// raster cannot be read.
int LayerInputs(const TDistortionGrid& grid, const Mem<TFileData>& nodes,
                const Mem<TFileData>& resampled, TTestObject& object, double h,
                TRealLayerInputs& inputs) {
  const int W = object.width, H = object.height, L = resampled.Ny();
  for (double d : {static_cast<double>(W), static_cast<double>(H), static_cast<double>(object.centreX),
                   static_cast<double>(object.centreY), h, grid.nodeStep,
                   static_cast<double>(grid.Wavelengths()), static_cast<double>(resampled.Nx()),
                   static_cast<double>(L)})
    inputs.Add(d);
  for (int k = 0; k < grid.Wavelengths(); ++k) {
    AddRaster(inputs, grid.objectY[k]);
    AddRaster(inputs, grid.objectX[k]);
  }
  for (int i = 0; i < resampled.Nx() * resampled.Ny(); ++i) {
    TFileData d = resampled[i];
    Mem<float> cells;
    if (d.Read(cells) != 1) return 0;
    for (double v : {static_cast<double>(d.originX), static_cast<double>(d.originY),
                     static_cast<double>(d.peakX), static_cast<double>(d.peakY), d.fieldX, d.fieldY,
                     static_cast<double>(d.step)})
      inputs.Add(v);
    AddRaster(inputs, cells);
  }
  std::vector<double> brightness(static_cast<std::size_t>(W) * H);
  for (int k = 0; k < L; ++k) {
    inputs.Add(nodes[k * nodes.Nx()].wavelength);
    inputs.Add(nodes[k * nodes.Nx()].weight);
    TThreadPool::Shared().ParallelFor(H, 1, [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
      for (std::ptrdiff_t r = begin; r < end; ++r)
        for (int c = 0; c < W; ++c)
          brightness[static_cast<std::size_t>(r) * W + c] =
              PixelPoint(grid, object, k, h, c, static_cast<int>(r)).e;
    });
    for (double e : brightness) inputs.Add(e);
  }
  return 1;
}

}  // namespace

int InterpolateNodePSF(const Mem<TFileData>& nodes, int k, double u, double v,
                       TNodePsfCache& cache, Mem<float>& psf, TFileData& header) {
  float t = 0.0f;
  if (!PrepareNodePair(nodes, k, u, v, cache, header, t)) return 0;
  const int w = header.width, h = header.height;
  if (psf.Nx() != w || psf.Ny() != h) {
    if (!psf.Allocate(w, h)) return 0;
  }
  const float* a = cache.alignedA.Data();
  const float* b = cache.alignedB.Data();
  float* out = psf.Data();
  const std::size_t cells = static_cast<std::size_t>(w) * h;
  for (std::size_t i = 0; i < cells; ++i) out[i] = a[i] + (b[i] - a[i]) * t;
  return 1;
}

int AccumulateRealLayer(const TDistortionGrid& grid, const Mem<TFileData>& nodes, int k,
                        TTestObject& object, double h, Mem<float>& image,
                        const std::function<bool(int)>& afterRows, TThreadPool& pool) {
  const int W = object.width, H = object.height;
  if (!image.Allocate(W, H)) return 0;
  const int blocks = (H + kBlockRows - 1) / kBlockRows;
  std::vector<Mem<float>> outs(kBatchBlocks);
  for (int first = 0; first < blocks; first += kBatchBlocks) {
    const int count = std::min(kBatchBlocks, blocks - first);
    std::vector<int> ok(static_cast<std::size_t>(count), 1);
    pool.ParallelFor(count, 1, [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
      for (std::ptrdiff_t b = begin; b < end; ++b) {
        Mem<float>& out = outs[b];
        if (!out.Allocate(W, H + (kSinkCells + W - 1) / W)) {
          ok[b] = 0;
          continue;
        }
        TNodePsfCache cache;
        TFileData header;
        TTurnRows turn;
        const int r0 = (first + static_cast<int>(b)) * kBlockRows, r1 = std::min(r0 + kBlockRows, H);
        for (int r = r0; r < r1; ++r) {
          for (int c = 0; c < W; ++c) {
            const TPixelPoint p = PixelPoint(grid, object, k, h, c, r);
            if (p.e == 0.0) continue;
            float t = 0.0f;
            if (!PrepareNodePair(nodes, k, p.u, p.v, cache, header, t)) continue;
            const double phi = p.x == 0.0 && p.y == 0.0 ? 0.0 : std::atan2(p.x, -p.y);
            const float g = static_cast<float>(std::cos(phi)), s = static_cast<float>(std::sin(phi));
            AddTurnedPSF(cache.alignedA.Data(), cache.alignedB.Data(), cache.rowFrom.data(),
                         cache.rowTo.data(), t, header, c, r, g, s, p.e, turn, W, H, out.Data());
          }
        }
      }
    });
    if (std::find(ok.begin(), ok.end(), 0) != ok.end()) return 0;
    // Each image row sums the blocks in block order, whichever thread runs it.
    pool.ParallelFor(H, kBlockRows, [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
      for (int b = 0; b < count; ++b) {
        const float* from = outs[b].Data();
        for (std::ptrdiff_t i = begin * W; i < end * W; ++i) image[i] += from[i];
      }
    });
    if (afterRows && !afterRows(std::min((first + count) * kBlockRows, H))) return 0;
  }
  return 1;
}

TRealImageResult CalculateRealImage(const TOpticalSystem& system, TTestImage& run,
                                    TTestObject& object, TTestObject& total, TNodePsfSet& nodeSet,
                                    TRealLayerCache& kept, TSynthesisProgress& progress) {
  TRealImageResult result;
  TDistortionGrid grid;
  if (!TraceDistortionGrid(system, run, grid)) return result;
  run.customObject = object.name == "Custom object" ? 1 : 0;
  if (object.state < 1) object.Calculate();
  const int W = object.width, H = object.height, D = std::max(W, H);
  if (D <= 0) return result;
  total.width = W;
  total.height = H;
  run.objectPixelSize = run.objectFieldSize / D;
  const double h = run.imageFieldSize / D;
  if (!CalculatePSFNodes(system, run, run.psfThreshold, nodeSet, progress)) {
    result.cancelled = nodeSet.Cancelled() ? 1 : 0;
    return result;
  }
  const Mem<TFileData>& nodes = nodeSet.records;
  Mem<TFileData> resampled;
  if (!ResampleNodePSFs(nodes, grid, run.objectPixelSize, resampled)) return result;
  double x = 0.0, y = 0.0;
  grid.ImageToObject(0, 0.0, nodes[0].step, x, y);
  if (std::fabs(y) / run.objectPixelSize > 1.0) {
    ReportBeep(0xFFFFFFFF);
    if (!AskYesNo("        Size of PSF is too large!\n   Advice: calculate izoplanar image.\n\n"
                  "Do you want to continue calculating of non izoplanar image?",
                  "Warning")) {
      result.cancelled = 1;
      return result;
    }
  }
  TRealLayerInputs inputs;
  if (!LayerInputs(grid, nodes, resampled, object, h, inputs)) return result;
  const int L = resampled.Ny();
  const int total_rows = H * L;
  progress.SetRange(0, total_rows);
  TProgressPolling polling(progress);
  if (!progress.SetValue(0)) {
    result.cancelled = 1;
    return result;
  }
  Mem<TFileData> layers;
  if (!layers.Allocate(L, 1)) return result;
  const auto writeLayer = [&](int k, const Mem<float>& image) {
    TFileData& record = layers[k];
    record.name = run.work.File("img" + std::to_string(k) + ".img");
    record.wavelength = nodes[k * nodes.Nx()].wavelength;
    record.weight = nodes[k * nodes.Nx()].weight;
    return record.Write(image) == 1;
  };
  if (const std::vector<Mem<float>>* done = kept.Find(inputs)) {
    for (int k = 0; k < L; ++k)
      if (!writeLayer(k, (*done)[static_cast<std::size_t>(k)])) return result;
    total.files = std::move(layers);
    result.ok = 1;
    return result;
  }
  std::vector<Mem<float>> images(static_cast<std::size_t>(L));
  const auto start = std::chrono::steady_clock::now();
  TAperiodicalFilter smoothing(1.0, 2.0);
  for (int k = 0; k < L; ++k) {
    Mem<float>& image = images[static_cast<std::size_t>(k)];
    bool escaped = false;
    const auto afterRows = [&](int rows) {
      const int done = k * H + rows;
      if (!progress.SetValue(done)) {
        escaped = true;
        return false;
      }
      const int elapsed = static_cast<int>(
          std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start)
              .count());
      const int estimate = static_cast<int>(static_cast<double>(elapsed) / done * total_rows);
      progress.SetText(ProgressTimesText("Image", elapsed, static_cast<int>(smoothing.Step(estimate))));
      return true;
    };
    if (!AccumulateRealLayer(grid, resampled, k, object, h, image, afterRows)) {
      result.cancelled = escaped ? 1 : 0;
      return result;
    }
    if (!writeLayer(k, image)) return result;
  }
  kept.Keep(std::move(inputs), std::move(images));
  total.files = std::move(layers);
  result.ok = 1;
  return result;
}
