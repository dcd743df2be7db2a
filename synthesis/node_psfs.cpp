#include "synthesis/node_psfs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/progress_times.h"
#include "foundation/thread_pool.h"
#include "optics/system/psf.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_preparation.h"
#include "synthesis/distortion_grid.h"
#include "synthesis/synthesis_progress.h"
#include "synthesis/system_wavelengths.h"
#include "synthesis/test_image.h"

TPsfWindow FindPSFWindow(const Mem<float>& psf, float threshold) {
  const int nx = psf.Nx(), ny = psf.Ny();
  float most = 0.0f;
  for (int i = 0; i < nx * ny; ++i) most = std::max(most, psf[i]);
  const float level = most * threshold;
  TPsfWindow w{nx, ny, -1, -1};
  for (int r = 0; r < ny; ++r)
    for (int c = 0; c < nx; ++c)
      if (psf[r * nx + c] >= level) {
        w.left = std::min(w.left, c);
        w.right = std::max(w.right, c);
        w.top = std::min(w.top, r);
        w.bottom = std::max(w.bottom, r);
      }
  w.left = std::max(w.left, 0);
  w.top = std::max(w.top, 0);
  w.right = std::min(w.right, nx - 1);
  w.bottom = std::min(w.bottom, ny - 1);
  return w;
}

namespace {

// One node: the PSF of field value p at wavelength line on a copy of the
// system, cropped and written as record. 1 when written.
int ComputeNode(const TOpticalSystem& system, const TTestImage& run, const TPsfSampling& sampling,
                float threshold, int p, int k, const TSpectralInfo& line, TFileData& record) {
  const int n = sampling.Nd;
  const double field = system.Info.AlfaM[p];
  TOpticalSystem copy(system);
  sampling.SetInto(copy);
  copy.Info.MonochromeSystem = 1;
  PrepareSystem(copy, line.wavelength, 1, 0);
  if (copy.Info.Discrete == 0.0) ComputeDiffractionSampling(copy);
  TTraceContext context(copy);
  TCurrentRay chief = MakeStartRay(copy, field, 0.0, 0.0, 0.0);
  chief.Status = 1;
  TraceRay(copy, context, chief, 1, nullptr, 0);
  const bool angular = copy.Info.ImageFinite == 0;
  if (!copy.PsfReal.Allocate(n, n) || !copy.PsfImag.Allocate(n, n)) return 0;
  if (ComputePSF(copy, field, 0.0, 1) != 1) return 0;
  const Mem<float>& psf = copy.PsfReal;
  const TPsfWindow win = FindPSFWindow(psf, threshold);
  const int w = win.right - win.left + 1, h = win.bottom - win.top + 1;
  Mem<float> crop;
  if (!crop.Allocate(w, h)) return 0;
  record.peakX = w / 2;
  record.peakY = h / 2;
  float peak = 0.0f;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const float v = psf[(win.top + y) * n + win.left + x];
      crop[y * w + x] = v;
      if (v > peak) peak = v, record.peakX = x, record.peakY = y;
    }
  record.name = run.work.File("psf" + std::to_string(101 + p + 100 * k) + ".img");
  record.wavelength = static_cast<float>(line.wavelength);
  record.weight = static_cast<float>(line.weight);
  record.step = static_cast<float>(copy.Info.Discrete);
  record.originX = n / 2 - win.left;
  record.originY = n / 2 - win.top;
  record.fieldY = angular ? std::atan(chief.Dir[1] / chief.Dir[0]) * 1000.0 : chief.Pos[1];
  record.fieldX = angular ? std::atan(chief.Dir[2] / chief.Dir[0]) * 1000.0 : chief.Pos[2];
  return record.Write(crop);
}

// The node computation's sampling: the run's grid side, node spacing and
// method, never the edited system's.
TPsfSampling RunSampling(const TOpticalSystem& system, const TTestImage& run) {
  TPsfSampling sampling = TPsfSampling::Of(system);
  sampling.Nd = run.matrixSize;
  sampling.Discrete = run.savedDiscrete;
  sampling.Difrac = run.savedDifrac;
  return sampling;
}

}  // namespace

std::vector<double> TNodePsfSet::Basis(const TOpticalSystem& system, const TTestImage& run,
                                       float threshold) {
  const TOpticalSystemInformation& info = system.Info;
  const TPsfSampling sampling = RunSampling(system, run);
  std::vector<double> basis = {static_cast<double>(system.Revision()),
                               static_cast<double>(sampling.Nd),
                               sampling.Discrete,
                               static_cast<double>(sampling.Difrac),
                               static_cast<double>(threshold),
                               static_cast<double>(info.MonochromeSystem),
                               info.LambdaW,
                               static_cast<double>(info.ImageFinite)};
  for (int i = 0; i < info.AlfaM.Count(); ++i) basis.push_back(info.AlfaM[i]);
  for (const TSpectralInfo& line : SystemWavelengths(system)) {
    basis.push_back(line.wavelength);
    basis.push_back(line.weight);
  }
  return basis;
}

bool TNodePsfSet::ValidFor(const TOpticalSystem& system, const TTestImage& run, float threshold) const {
  if (!valid_ || directory_ != run.work.Path() || basis_ != Basis(system, run, threshold)) return false;
  for (int i = 0; i < records.Count(); ++i)
    if (!std::filesystem::exists(records[i].name.c_str())) return false;
  return true;
}

int CalculatePSFNodes(const TOpticalSystem& system, TTestImage& run, float threshold,
                      TNodePsfSet& nodes, TSynthesisProgress& progress, TThreadPool& pool) {
  if (nodes.ValidFor(system, run, threshold)) return 1;
  nodes.Invalidate();
  nodes.cancelled_ = false;
  const TPsfSampling sampling = RunSampling(system, run);
  const std::vector<TSpectralInfo> lines = SystemWavelengths(system);
  const int W = static_cast<int>(lines.size());
  const int F = system.Info.AlfaM.Count();
  if (F == 0 || !nodes.records.Allocate(F, W)) return 0;
  const int count = F * W, n = sampling.Nd;
  const int rows = n * count;
  progress.SetRange(0, rows);
  TProgressPolling polling(progress);
  const auto escaped = [&nodes] {
    nodes.cancelled_ = true;
    return 0;
  };
  if (!progress.SetValue(0)) return escaped();
  const auto start = std::chrono::steady_clock::now();
  // As many nodes side by side as there are threads; every node writes only
  // its own record, so the batches never change a result.
  const int batch = std::max(1, pool.Threads());
  std::vector<int> ok(static_cast<std::size_t>(count), 0);
  for (int first = 0; first < count; first += batch) {
    const int size = std::min(batch, count - first);
    pool.ParallelFor(size, 1, [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
      for (std::ptrdiff_t b = begin; b < end; ++b) {
        // Field values outer, wavelengths inner, as the files are numbered.
        const int i = first + static_cast<int>(b);
        const int p = i / W, k = i % W;
        ok[static_cast<std::size_t>(i)] =
            ComputeNode(system, run, sampling, threshold, p, k, lines[k], nodes.records[k * F + p]);
      }
    });
    for (int i = first; i < first + size; ++i)
      if (!ok[static_cast<std::size_t>(i)]) return 0;
    const int done = (first + size) * n;
    if (!progress.SetValue(done)) return escaped();
    const int elapsed = static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count());
    progress.SetText(ProgressTimesText("PSF nodes", elapsed, static_cast<int>(static_cast<double>(elapsed) / done * rows)));
  }
  nodes.basis_ = TNodePsfSet::Basis(system, run, threshold);
  nodes.directory_ = run.work.Path();
  nodes.valid_ = true;
  return 1;
}

int ResamplePSFToObjectPixels(const TFileData& node, TFileData& out, double q, double pix) {
  TFileData source = node;
  Mem<float> S;
  if (!source.Read(S) || pix <= 0.0) return 0;
  const std::string imc = out.name;
  out = source;
  out.name = imc;
  out.step = static_cast<float>(pix);
  const float m = static_cast<float>(q / pix);
  int cx = static_cast<int>(S.Nx() * m + 0.5f), cy = static_cast<int>(S.Ny() * m + 0.5f);
  if (cx == 0) cx = 1;
  if (cy == 0) cy = 1;
  if (cx % 2 == 0) ++cx;
  if (cy % 2 == 0) ++cy;
  Mem<float> D;
  if (!D.Allocate(cx, cy)) return 0;
  // trunc(origin / size * new size) in exact integers: in floating point an
  // origin that maps onto a whole cell can fall just short of it.
  auto scaled = [](int origin, int size, int newSize) {
    const long long product = static_cast<long long>(origin) * newSize;
    return static_cast<int>(product / size);  // truncates toward zero like the rule
  };
  const int ox = scaled(source.originX, S.Nx(), cx);
  const int oy = scaled(source.originY, S.Ny(), cy);
  out.originX = ox;
  out.originY = oy;
  // Object pixel `origin` is centred on the PSF's origin: it spans offsets
  // -pix/2 up to (not including) +pix/2. Truncating after the origin is
  // added would put the PSF's centre on a pixel's edge instead, moving the
  // image half a pixel (a whole one for the cells just before the origin).
  if (q >= pix) {
    const double half = q * 0.5;
    // First and last pixel that the sample [lo, hi) reaches.
    const auto first = [pix](double lo) { return static_cast<int>(std::floor(lo / pix + 0.5)); };
    const auto last = [pix](double hi) { return static_cast<int>(std::ceil(hi / pix + 0.5)) - 1; };
    for (int sx = 0; sx < S.Nx(); ++sx)
      for (int sy = 0; sy < S.Ny(); ++sy) {
        int i0 = ox + first((sx - source.originX) * q - half);
        int i1 = ox + last((sx - source.originX) * q + half);
        int j0 = oy + first((sy - source.originY) * q - half);
        int j1 = oy + last((sy - source.originY) * q + half);
        i0 = std::max(i0, 0);
        j0 = std::max(j0, 0);
        if (i0 >= cx || i1 < 0 || j0 >= cy || j1 < 0) continue;
        i1 = std::min(i1, cx - 1);
        j1 = std::min(j1, cy - 1);
        const float v = S.At(sx, sy);
        for (int i = i0; i <= i1; ++i)
          for (int j = j0; j <= j1; ++j) D[j * cx + i] += v;
      }
  } else {
    for (int dx = -source.originX; dx < S.Nx() - source.originX; ++dx)
      for (int dy = -source.originY; dy < S.Ny() - source.originY; ++dy) {
        // The scaled offset rounded half away from zero, then the origin.
        const float sxs = dx >= 0 ? 1.0f : -1.0f, sys = dy >= 0 ? 1.0f : -1.0f;
        const int i = std::clamp(ox + static_cast<int>(dx * m + sxs * 0.5f), 0, cx - 1);
        const int j = std::clamp(oy + static_cast<int>(dy * m + sys * 0.5f), 0, cy - 1);
        D[j * cx + i] += S.At(source.originX + dx, (source.originY + dy));
      }
  }
  float best = 0.0f;
  for (int i = 0; i < cx; ++i)
    for (int j = 0; j < cy; ++j)
      if (D[j * cx + i] > best) best = D[j * cx + i], out.peakX = i, out.peakY = j;
  return out.Write(D);
}

int ResampleNodePSFs(const Mem<TFileData>& nodes, const TDistortionGrid& grid, double pix,
                     Mem<TFileData>& resampled) {
  if (!resampled.Allocate(nodes.Nx(), nodes.Ny())) return 0;
  const int count = nodes.Count();
  std::vector<int> ok(static_cast<std::size_t>(count), 0);
  TThreadPool::Shared().ParallelFor(count, 1, [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
    for (std::ptrdiff_t i = begin; i < end; ++i) {
      const TFileData& node = nodes[i];
      double x = 0.0, y = 0.0;
      grid.ImageToObject(0, 0.0, node.step, x, y);
      std::string imc = node.name;
      imc.replace(imc.size() - 4, 4, ".imc");
      resampled[i].name = imc;
      ok[static_cast<std::size_t>(i)] =
          ResamplePSFToObjectPixels(node, resampled[i], std::fabs(y), pix);
    }
  });
  for (int v : ok)
    if (!v) return 0;
  return 1;
}
