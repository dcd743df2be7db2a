// SinCos against the C library's sin and cos on the phases of a pupil
// function: a batch of 2048 arguments over some hundred radians, as the PSF
// sampler takes them.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "foundation/sin_cos.h"

namespace {

constexpr int kBatch = 2048;
constexpr double kPhaseRange = 300.0;  // radians, about fifty waves

std::vector<double> Phases() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> uniform(-kPhaseRange, kPhaseRange);
  std::vector<double> x(kBatch);
  for (double& v : x) v = uniform(random);
  return x;
}

void BM_SinCos(benchmark::State& state) {
  const std::vector<double> x = Phases();
  std::vector<double> s(x.size()), c(x.size());
  for (auto _ : state) {
    SinCos(x.data(), s.data(), c.data(), x.size());
    benchmark::DoNotOptimize(s.data());
    benchmark::DoNotOptimize(c.data());
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_SinCos);

void BM_LibrarySinCos(benchmark::State& state) {
  const std::vector<double> x = Phases();
  std::vector<double> s(x.size()), c(x.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < x.size(); ++i) {
      s[i] = std::sin(x[i]);
      c[i] = std::cos(x[i]);
    }
    benchmark::DoNotOptimize(s.data());
    benchmark::DoNotOptimize(c.data());
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_LibrarySinCos);

}  // namespace

BENCHMARK_MAIN();
