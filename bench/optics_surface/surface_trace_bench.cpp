// Ray-surface operations per second of TSurface::TraceRay on the shapes the
// system trace meets most: a sphere and an even (standard) asphere.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "optics/surface/surface.h"

namespace {

// A fan of rays across the aperture, refreshed from this copy every pass so
// that each operation traces a fresh ray.
std::vector<TCurrentRay> Fan(int n, double height) {
  std::vector<TCurrentRay> rays(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double y = height * (2.0 * i / (n - 1) - 1.0);
    const double z = 0.3 * height * std::sin(i);
    InitRayAt(rays[static_cast<std::size_t>(i)], -5.0, y, z);
    TCurrentRay& r = rays[static_cast<std::size_t>(i)];
    const double m = -0.01 * std::cos(i), len = std::sqrt(1.0 + m * m);
    r.Dir[0] = 1.0 / len;
    r.Dir[1] = m / len;
    r.Dir[2] = 0.0;
  }
  return rays;
}

void Prepare(TSurface& s, bool tilted) {
  s.General.DextY = 20.0;
  s.General.NBefore = 1.0;
  s.General.NAfter = 1.5168;
  if (tilted) s.SetAngles(0.01, 0.02, 0.03);
}

void Run(benchmark::State& state, TSurface& surface) {
  const std::vector<TCurrentRay> fan = Fan(1024, 15.0);
  std::vector<TCurrentRay> rays = fan;
  for (auto _ : state) {
    state.PauseTiming();
    rays = fan;
    state.ResumeTiming();
    for (TCurrentRay& ray : rays) benchmark::DoNotOptimize(surface.TraceRay(ray));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(rays.size()));
}

void BM_Sphere(benchmark::State& state) {
  TSurface s;
  s.SetRadius(50.0);
  Prepare(s, state.range(0) != 0);
  Run(state, s);
}

void BM_EvenAsphere(benchmark::State& state) {
  const double c[5] = {1.0 / 50.0, -0.8, 1e-5, -2e-8, 3e-11};
  TSurface s;
  s.SetAspheric(ShapeAsphereStandard, c, 5);
  Prepare(s, state.range(0) != 0);
  Run(state, s);
}

}  // namespace

BENCHMARK(BM_Sphere)->Arg(0)->Arg(1)->ArgName("tilted");
BENCHMARK(BM_EvenAsphere)->Arg(0)->Arg(1)->ArgName("tilted");
BENCHMARK_MAIN();
