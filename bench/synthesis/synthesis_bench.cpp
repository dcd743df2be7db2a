// Image synthesis: the isoplanar image from spectra already on disk, the
// whole isoplanar run with its PSFs, the node PSFs of a real image, and the
// continuous-spectrum colour composition.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/random_numbers.h"
#include "synthesis/colour_image.h"
#include "synthesis/diffraction_point.h"
#include "synthesis/distortion_grid.h"
#include "synthesis/isoplanar_image.h"
#include "synthesis/mira_objects.h"
#include "synthesis/node_psfs.h"
#include "synthesis/real_image.h"
#include "synthesis/real_layer_cache.h"
#include "synthesis/synthesis_progress.h"
#include "synthesis/psf_stage.h"
#include "synthesis/test_image.h"
#include "tests/optics/system/system_builder.h"

namespace {

constexpr double kFocus = 100.0;
constexpr double kSemi = 5.0;

std::unique_ptr<TOpticalSystem> Mirror(int fields) {
  auto system = MakeSystem({{-50, 0, "", 20}, {kFocus, -2 * kFocus, "refl", kSemi, 1.0}, {0, 0, "", 20}});
  TOpticalSystemInformation& info = system->Info;
  info.MonochromeSystem = 0;
  info.Spectrum.Allocate(3, 1);
  info.Spectrum[0] = {0.4358, 1.0};
  info.Spectrum[1] = {0.5461, 1.0};
  info.Spectrum[2] = {0.7, 1.0};
  info.AlfaM.Allocate(fields, 1);
  for (int i = 0; i < fields; ++i) info.AlfaM[i] = 0.01 * i;
  PrepareSystem(*system, 0.5461, 1, 0);
  return system;
}

void SetUp(TTestImage& run, int n) {
  run.SetMatrixSize(n);
  run.pixelSize = 0.5e-3;
  run.savedDiscrete = run.pixelSize;
  run.fieldSize = n * run.pixelSize;
}

void BM_IsoplanarFromSpectra(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto system = Mirror(1);
  TTestImage run;
  SetUp(run, n);
  TDiffractionPoint point(run);
  TTestPSF psf(run, *system);
  point.CalculateSpectrum();
  psf.CalculateSpectrum();
  TTestObject total(run, "Total");
  TRandomStream random;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        CalculateIsoplanarImage(run, {&point, &psf, nullptr, 0.0}, TDetectorParameters(), random, total));
}
BENCHMARK(BM_IsoplanarFromSpectra)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_IsoplanarWholeRun(benchmark::State& state) {
  auto system = Mirror(1);
  TTestImage run;
  SetUp(run, 256);
  for (auto _ : state) {
    TDiffractionPoint point(run);
    TTestPSF psf(run, *system);
    TTestObject total(run, "Total");
    TRandomStream random;
    benchmark::DoNotOptimize(
        CalculateIsoplanarImage(run, {&point, &psf, nullptr, 0.0}, TDetectorParameters(), random, total));
  }
}
BENCHMARK(BM_IsoplanarWholeRun)->Unit(benchmark::kMillisecond);

void BM_NodePsfs(benchmark::State& state) {
  auto system = Mirror(5);
  TTestImage run;
  SetUp(run, 256);
  TQuietProgress progress;
  for (auto _ : state) {
    TNodePsfSet nodes;
    benchmark::DoNotOptimize(CalculatePSFNodes(*system, run, run.psfThreshold, nodes, progress));
  }
}
BENCHMARK(BM_NodePsfs)->Unit(benchmark::kMillisecond);

void BM_ContinuousColour(benchmark::State& state) {
  TTestImage run;
  const int n = 512;
  TColorImage image;
  const float lambdas[3] = {0.4358f, 0.5461f, 0.7f};
  for (int l = 0; l < 3; ++l) {
    Mem<float> raster;
    raster.Allocate(n, n);
    for (int i = 0; i < n * n; ++i) raster[i] = static_cast<float>((i * (l + 3)) % 97);
    TFileData layer;
    layer.wavelength = lambdas[l];
    image.AddLayer(layer, &raster, run.work.Path());
  }
  for (auto _ : state) benchmark::DoNotOptimize(image.Compose(kNaturalColors | kContinuousSpectrum));
}
BENCHMARK(BM_ContinuousColour)->Unit(benchmark::kMillisecond);


void BM_RealImage(benchmark::State& state) {
  auto system = Mirror(5);
  TTestImage run;
  SetUp(run, 256);
  run.realImage = 1;
  for (auto _ : state) {
    TRadialMira mira(run);
    TTestObject total(run, "Total");
    TQuietProgress progress;
    TNodePsfSet nodes;
    TRealLayerCache layers;
    benchmark::DoNotOptimize(CalculateRealImage(*system, run, mira, total, nodes, layers, progress).ok);
  }
}
BENCHMARK(BM_RealImage)->Unit(benchmark::kMillisecond);

// A second run with nothing changed: the node PSFs and the layers are still
// valid and kept.
void BM_RealImageSecondRun(benchmark::State& state) {
  auto system = Mirror(5);
  TTestImage run;
  SetUp(run, 256);
  run.realImage = 1;
  TNodePsfSet nodes;
  TRealLayerCache layers;
  TRadialMira mira(run);
  TQuietProgress progress;
  {
    TTestObject first(run, "Total");
    CalculateRealImage(*system, run, mira, first, nodes, layers, progress);
  }
  for (auto _ : state) {
    TTestObject total(run, "Total");
    benchmark::DoNotOptimize(CalculateRealImage(*system, run, mira, total, nodes, layers, progress).ok);
  }
}
BENCHMARK(BM_RealImageSecondRun)->Unit(benchmark::kMillisecond);

// One layer of the real image accumulated on one thread, the node PSFs and
// the distortion grid made beforehand: the cost of the pixels' turned PSFs
// alone, free of the machine's load on other cores.
void BM_RealLayerOneThread(benchmark::State& state) {
  auto system = Mirror(5);
  TTestImage run;
  SetUp(run, 256);
  run.realImage = 1;
  TDistortionGrid grid;
  TRadialMira mira(run);
  TNodePsfSet nodes;
  TQuietProgress progress;
  Mem<TFileData> resampled;
  if (!TraceDistortionGrid(*system, run, grid) || mira.Calculate() != 1) {
    state.SkipWithError("no distortion grid or object");
    return;
  }
  const int n = std::max(mira.width, mira.height);
  run.objectPixelSize = run.objectFieldSize / n;
  if (!CalculatePSFNodes(*system, run, run.psfThreshold, nodes, progress) ||
      !ResampleNodePSFs(nodes.records, grid, run.objectPixelSize, resampled)) {
    state.SkipWithError("no node PSFs");
    return;
  }
  TThreadPool one(1);
  Mem<float> image;
  const int layer = static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        AccumulateRealLayer(grid, resampled, layer, mira, run.imageFieldSize / n, image, {}, one));
}
// Layer 0 (0.4358 µm) has the smallest PSFs, layer 2 (0.7 µm) the largest.
BENCHMARK(BM_RealLayerOneThread)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// The whole isoplanar run at N = 1024 with three layers; the counter is the
// process's peak resident memory afterwards.
void BM_IsoplanarLargeRunMemory(benchmark::State& state) {
  auto system = Mirror(1);
  TTestImage run;
  SetUp(run, 1024);
  for (auto _ : state) {
    TRadialMira mira(run);
    TTestPSF psf(run, *system);
    TTestObject total(run, "Total");
    TRandomStream random;
    benchmark::DoNotOptimize(
        CalculateIsoplanarImage(run, {&mira, &psf, nullptr, 0.0}, TDetectorParameters(), random, total));
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_IsoplanarLargeRunMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
