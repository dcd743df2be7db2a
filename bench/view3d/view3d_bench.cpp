#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/image/system_image.h"
#include "platform/system/program_directory.h"
#include "platform/testing/run_queue.h"
#include "view3d/windows/graphics3d.h"
#include "view3d/windows/scene_builder.h"
#include "view3d/windows/software_rasteriser.h"

namespace {

void BM_ClearDepthBuffer550x410(benchmark::State& state) {
  TDrv3D driver(550, 410);
  for (auto _ : state) {
    driver.ClearDepth();
    benchmark::DoNotOptimize(driver.DepthAt(3, 3));
  }
}
BENCHMARK(BM_ClearDepthBuffer550x410)->Unit(benchmark::kMicrosecond);

// The picture and its depths, as every drawing starts.
void BM_ClearPicture550x410(benchmark::State& state) {
  TDrv3D driver(550, 410);
  for (auto _ : state) {
    driver.Clear(RGB(0, 0, 90));
    benchmark::DoNotOptimize(driver.GetBits());
  }
}
BENCHMARK(BM_ClearPicture550x410)->Unit(benchmark::kMicrosecond);

// One picture of the double Gauss with its beams in a viewer of 550 × 410:
// the picture cleared, every solid and every ray painted.
void BM_ViewerFrameDoubleGauss(benchmark::State& state) {
  static TGlassCatalog catalog(GlassCatalogDirectory().c_str(), "misc");
  SetProgramGlassCatalog(&catalog);
  TSystemImage system;
  system.Read((ProgramDirectory() + "/os/double_gauss.os").c_str(), 1);
  system.BuildElements(1);
  TOpticalViewer3DForEdit2D* viewer = ShowViewer3D(nullptr, &system, nullptr, true);
  RunUntilIdle();
  if (state.range(0) == 2) viewer->SendMessage(WM_COMMAND, 802, 0);  // fine quality
  for (auto _ : state) viewer->Redraw();
  viewer->Destroy();
  delete viewer;
  SetProgramGlassCatalog(nullptr);
}
BENCHMARK(BM_ViewerFrameDoubleGauss)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// "Solid Axonom" of a Gaussian bump into 450 × 450 at the grid's quality.
void BM_PlotSolidAxonom(benchmark::State& state) {
  const int n = 256;
  std::vector<float> values(static_cast<std::size_t>(n) * n);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      values[static_cast<std::size_t>(j) * n + i] =
          static_cast<float>(std::exp(-((i - n / 2.0) * (i - n / 2.0) + (j - n / 2.0) * (j - n / 2.0)) / 800.0));
  TGraphics3D* plot = ShowGraphics3D(nullptr, "Bench", TPoint(0, 0), TSize(450, 450), values.data(), n, 1.0, 1.0,
                                     0.0, 1, static_cast<int>(state.range(0)));
  RunUntilIdle();
  for (auto _ : state) plot->DrawSolidAxonom();
  plot->Destroy();
  delete plot;
}
BENCHMARK(BM_PlotSolidAxonom)->Arg(128)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
