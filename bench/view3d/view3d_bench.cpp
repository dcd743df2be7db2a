#include <benchmark/benchmark.h>

#include "view3d/drv3d.h"

namespace {

void BM_ClearDepthBuffer550x410(benchmark::State& state) {
  TDrv3D driver(550, 410);
  for (auto _ : state) {
    driver.Clear(RGB(0, 0, 90));
    benchmark::DoNotOptimize(driver.GetBits());
  }
}
BENCHMARK(BM_ClearDepthBuffer550x410);

}  // namespace

BENCHMARK_MAIN();
