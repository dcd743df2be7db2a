#include "synthesis/real_image.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/thread_pool.h"
#include "optics/system/optical_system.h"
#include "platform/system/report_sink.h"
#include "synthesis/aperiodical_filter.h"
#include "synthesis/distortion_grid.h"
#include "synthesis/node_psfs.h"
#include "synthesis/synthesis_progress.h"
#include "synthesis/test_image.h"
#include "synthesis/test_object.h"

namespace {

// Fixed, so that sums never depend on the threads: rows per block, and
// blocks formed side by side between two looks at Escape.
constexpr int kBlockRows = 4;
constexpr int kBatchBlocks = 64;

double Radius(const TFileData& d) { return std::sqrt(d.fieldY * d.fieldY + d.fieldX * d.fieldX); }

// The w x h window of m whose first cell is (left, top), zeros outside m.
bool Align(const Mem<float>& m, int left, int top, int w, int h, Mem<float>& out) {
  if (out.nx != w || out.ny != h) {
    if (!out.Allocate(w, h)) return false;
  }
  std::fill(out.data, out.data + static_cast<std::size_t>(w) * h, 0.0f);
  const int from = std::max(0, -left), to = std::min(w, m.nx - left);
  for (int y = std::max(0, -top); y < std::min(h, m.ny - top) && from < to; ++y)
    std::copy(m.data + static_cast<std::size_t>(top + y) * m.nx + left + from,
              m.data + static_cast<std::size_t>(top + y) * m.nx + left + to,
              out.data + static_cast<std::size_t>(y) * w + from);
  return true;
}

bool Load(const TFileData& record, TFileData& header, Mem<float>& slot) {
  header = record;
  return header.Read(slot) == 1;
}

int RoundHalfAway(float v) { return static_cast<int>(v + (v < 0.0f ? -0.5f : 0.5f)); }

// Per-pixel rows of the turned PSF's cell positions, kept between pixels.
struct TTurnRows {
  std::vector<float> column, row;  // c + di g and di s, per PSF column i
  std::vector<int> ix, iy;
};

// Adds e x psf, turned by (g, s) about its origin, into out with the origin
// on pixel (c, r): cell (i, j) goes to c + di g - dj s, r + dj g + di s,
// each rounded half away from zero; cells off the image are dropped.
void AddTurnedPSF(const Mem<float>& psf, const TFileData& header, int c, int r, float g, float s,
                  double e, TTurnRows& turn, Mem<float>& out) {
  const int w = header.width, W = out.nx, H = out.ny;
  turn.column.resize(static_cast<std::size_t>(w));
  turn.row.resize(static_cast<std::size_t>(w));
  turn.ix.resize(static_cast<std::size_t>(w));
  turn.iy.resize(static_cast<std::size_t>(w));
  float* cx = turn.column.data();
  float* sy = turn.row.data();
  int* ix = turn.ix.data();
  int* iy = turn.iy.data();
  for (int i = 0; i < w; ++i) {
    const float di = static_cast<float>(i - header.originX);
    cx[i] = c + di * g;
    sy[i] = di * s;
  }
  for (int j = 0; j < header.height; ++j) {
    const float* p = psf.data + static_cast<std::size_t>(j) * w;
    const float dj = static_cast<float>(j - header.originY);
    const float djs = dj * s, ry = r + dj * g;
    for (int i = 0; i < w; ++i) {
      ix[i] = RoundHalfAway(cx[i] - djs);
      iy[i] = RoundHalfAway(ry + sy[i]);
    }
    for (int i = 0; i < w; ++i)
      if (p[i] != 0.0f && ix[i] >= 0 && ix[i] < W && iy[i] >= 0 && iy[i] < H)
        out.data[iy[i] * W + ix[i]] += static_cast<float>(e * static_cast<double>(p[i]));
  }
}

}  // namespace

int InterpolateNodePSF(const Mem<TFileData>& nodes, int k, double u, double v,
                       TNodePsfCache& cache, Mem<float>& psf, TFileData& header) {
  const int n = nodes.nx;
  if (n == 0 || k >= nodes.ny) return 0;
  const TFileData* row = nodes.data + static_cast<std::size_t>(k) * n;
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
  const double t = yb == ya ? 0.0 : (rho - ya) / (yb - ya);
  const int x0 = std::min(-A.originX, -B.originX);
  const int x1 = std::max(-A.originX + A.width - 1, -B.originX + B.width - 1);
  const int y0 = std::min(-A.originY, -B.originY);
  const int y1 = std::max(-A.originY + A.height - 1, -B.originY + B.height - 1);
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  if (psf.nx != w || psf.ny != h) {
    if (!psf.Allocate(w, h)) return 0;
  }
  header.width = w;
  header.height = h;
  header.originX = -x0;
  header.originY = -y0;
  const int dax = A.peakX - A.originX, day = A.peakY - A.originY;
  const int dbx = B.peakX - B.originX, dby = B.peakY - B.originY;
  const int sx = static_cast<int>(dax + (dbx - dax) * t), sy = static_cast<int>(day + (dby - day) * t);
  if (!cache.aligned || sx != cache.sx || sy != cache.sy) {
    if (!Align(cache.slotA, A.originX + x0 + dax - sx, A.originY + y0 + day - sy, w, h,
               cache.alignedA) ||
        !Align(cache.slotB, B.originX + x0 + dbx - sx, B.originY + y0 + dby - sy, w, h,
               cache.alignedB))
      return 0;
    cache.aligned = true;
    cache.sx = sx;
    cache.sy = sy;
  }
  const float tf = static_cast<float>(t);
  const float* a = cache.alignedA.data;
  const float* b = cache.alignedB.data;
  float* out = psf.data;
  const std::size_t cells = static_cast<std::size_t>(w) * h;
  for (std::size_t i = 0; i < cells; ++i) out[i] = a[i] + (b[i] - a[i]) * tf;
  return 1;
}

int AccumulateRealLayer(const TDistortionGrid& grid, const Mem<TFileData>& nodes, int k,
                        TTestObject& object, double h, Mem<float>& image,
                        const std::function<bool(int)>& afterRows, TThreadPool& pool) {
  const int W = object.width, H = object.height;
  const int cx = object.centreX, cy = object.centreY;
  if (!image.Allocate(W, H)) return 0;
  const int blocks = (H + kBlockRows - 1) / kBlockRows;
  std::vector<Mem<float>> outs(kBatchBlocks);
  for (int first = 0; first < blocks; first += kBatchBlocks) {
    const int count = std::min(kBatchBlocks, blocks - first);
    std::vector<int> ok(static_cast<std::size_t>(count), 1);
    pool.ParallelFor(count, 1, [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
      for (std::ptrdiff_t b = begin; b < end; ++b) {
        Mem<float>& out = outs[b];
        if (!out.Allocate(W, H)) {
          ok[b] = 0;
          continue;
        }
        TNodePsfCache cache;
        Mem<float> psf;
        TFileData header;
        TTurnRows turn;
        const int r0 = (first + static_cast<int>(b)) * kBlockRows, r1 = std::min(r0 + kBlockRows, H);
        for (int r = r0; r < r1; ++r) {
          const double v = (cy - r) * h;
          for (int c = 0; c < W; ++c) {
            const double u = (c - cx) * h;
            double x = 0.0, y = 0.0;
            grid.ImageToObject(k, u, v, x, y);
            const double e = object.Value(k, x, y);
            if (e == 0.0) continue;
            if (!InterpolateNodePSF(nodes, k, u, v, cache, psf, header)) continue;
            const double phi = x == 0.0 && y == 0.0 ? 0.0 : std::atan2(x, -y);
            const float g = static_cast<float>(std::cos(phi)), s = static_cast<float>(std::sin(phi));
            AddTurnedPSF(psf, header, c, r, g, s, e, turn, out);
          }
        }
      }
    });
    for (int b = 0; b < count; ++b) {
      if (!ok[b]) return 0;
      for (int i = 0; i < W * H; ++i) image.data[i] += outs[b].data[i];
    }
    if (afterRows && !afterRows(std::min((first + count) * kBlockRows, H))) return 0;
  }
  return 1;
}

namespace {

std::string TimeLine(int elapsed, int estimate) {
  char text[96];
  std::snprintf(text, sizeof text, "Image. Times: elapsed- %02d:%02d, estimated- %02d:%02d",
                elapsed / 60, elapsed % 60, estimate / 60, estimate % 60);
  return text;
}

}  // namespace

TRealImageResult CalculateRealImage(const TOpticalSystem& system, TTestImage& run,
                                    TTestObject& object, TTestObject& total, TNodePsfSet& nodeSet,
                                    TSynthesisProgress& progress) {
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
  grid.ImageToObject(0, 0.0, nodes.data[0].step, x, y);
  if (std::fabs(y) / run.objectPixelSize > 1.0) {
    ReportBeep(0xFFFFFFFF);
    if (!AskYesNo("        Size of PSF is too large!\n   Advice: calculate izoplanar image.\n\n"
                  "Do you want to continue calculating of non izoplanar image?",
                  "Warning")) {
      result.cancelled = 1;
      return result;
    }
  }
  const int L = resampled.ny;
  const int total_rows = H * L;
  progress.SetRange(0, total_rows);
  TProgressPolling polling(progress);
  if (!progress.SetValue(0)) {
    result.cancelled = 1;
    return result;
  }
  Mem<TFileData> layers;
  if (!layers.Allocate(L, 1)) return result;
  const auto start = std::chrono::steady_clock::now();
  TAperiodicalFilter smoothing(1.0, 2.0);
  for (int k = 0; k < L; ++k) {
    Mem<float> image;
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
      progress.SetText(TimeLine(elapsed, static_cast<int>(smoothing.Step(estimate))));
      return true;
    };
    if (!AccumulateRealLayer(grid, resampled, k, object, h, image, afterRows)) {
      result.cancelled = escaped ? 1 : 0;
      return result;
    }
    TFileData& record = layers.data[k];
    record.name = run.work.File("img" + std::to_string(k) + ".img");
    record.wavelength = nodes.data[k * nodes.nx].wavelength;
    record.weight = nodes.data[k * nodes.nx].weight;
    if (!record.Write(image)) return result;
  }
  total.files = std::move(layers);
  result.ok = 1;
  return result;
}
