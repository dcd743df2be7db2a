// Evaluation of the merit functions and iterations of the optimiser on the
// double Gauss. Goals: one evaluation of 3 beams x 3 wavelengths x 3 rays
// under 100 µs with the image surface kept and under 1 ms with the best image
// plane; one iteration of 20 variables under 20 ms with the derivative probes
// on one thread and under 5 ms with them spread over the cores; progress
// shown on a run of thousands of operands costing under 5 % of its time.

#include <benchmark/benchmark.h>

#include <string>

#include "foundation/thread_pool.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/image/system_image.h"
#include "optics/system/system_preparation.h"
#include "optimization/system_optimization_problem.h"
#include "platform/system/program_directory.h"

namespace {

TGlassCatalog& Catalog() {
  static TGlassCatalog catalog(GlassCatalogDirectory().c_str(), "misc");
  SetProgramGlassCatalog(&catalog);
  return catalog;
}

// The double Gauss with polychrome transverse aberrations of three rays per
// beam and a focal-length target, and its twenty variables: every radius and
// the thicknesses of the surfaces 1 to 9.
struct TDoubleGaussProblem {
  explicit TDoubleGaussProblem(int imageSurface, int rays = 3) {
    Catalog();
    const std::string path = ProgramDirectory() + "/os/double_gauss.os";
    system.Read(path.c_str(), 1);
    PrepareSystem(system, 0.0, 1, 0);
    variables.SetSystem(&system);
    functions.SetSystem(&system);
    functions.PolychromeOptimization = 1;
    functions.SettingImageSurfaceType = imageSurface;
    for (int b = 0; b < functions.BeamCount(); ++b) functions.Record(0, b).NrayInBeam = rays;
    functions.Rebuild();
    for (int b = 0; b < functions.BeamCount(); ++b) {
      TFunctionsParameters& p = functions.Record(0, b);
      for (int k = 0; k < p.AberT.Count(); ++k) p.AberT[k] = {0.0, 1.0, 0.0};
      for (int k = 0; k < p.Focus.Nx(); ++k) p.Focus[k] = {100.0, 1.0, 0.0};
    }
    functions.BuildIndex();
    functions.CheckAbort = [] { return 1; };
    for (int s = 1; s <= 11; ++s) Add("R", s, -1e10, 1e10);
    for (int s = 1; s <= 9; ++s) Add("T", s, 0.0, 1e10);
    variables.ReadValues();
  }
  void Add(const char* type, int surface, double left, double right) {
    TParameterDescription p;
    p.Type = type;
    p.Surf = surface;
    p.Left = left;
    p.Right = right;
    variables.Add(p);
  }
  TSystemImage system;
  TOptimizationParameters variables;
  TOptimizationFunctions functions;
};

void BM_EvaluateDoubleGauss(benchmark::State& state) {
  TDoubleGaussProblem problem(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(problem.functions.Evaluate());
  state.counters["operands"] = problem.functions.GetNumberOfFunctions();
}
BENCHMARK(BM_EvaluateDoubleGauss)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// Iterations of 20 variables from the same start, on 1 thread or on every core.
void BM_IterationDoubleGauss(benchmark::State& state) {
  const int threads = state.range(0) == 0 ? TThreadPool::Shared().Threads()
                                          : static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    TDoubleGaussProblem problem(0);
    TRuvOptz optimizer(problem.variables.Count(), problem.functions.GetNumberOfFunctions());
    optimizer.Variables = &problem.variables;
    optimizer.Functions = &problem.functions;
    optimizer.Threads = threads;
    optimizer.Init();
    state.ResumeTiming();
    benchmark::DoNotOptimize(optimizer.Iterate());
  }
  state.counters["threads"] = threads;
}
BENCHMARK(BM_IterationDoubleGauss)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The share of a run's time that its progress texts take: one iteration
// with 61 rays per beam (thousands of operands) shown through a sink that
// formats nothing, against one that keeps every text as the viewer would.
class TKeptProgress : public TOptimizationProgress {
 public:
  void SetText(int id, const std::string& text) override { texts[id % 16] = text; }
  void SetGauge(int position) override { gauge = position; }
  std::string texts[16];
  int gauge = 0;
};

void BM_IterationWithProgress(benchmark::State& state) {
  TKeptProgress progress;
  for (auto _ : state) {
    state.PauseTiming();
    TDoubleGaussProblem problem(0, 61);
    TRuvOptz optimizer(problem.variables.Count(), problem.functions.GetNumberOfFunctions());
    optimizer.Variables = &problem.variables;
    optimizer.Functions = &problem.functions;
    optimizer.Progress = state.range(0) ? &progress : nullptr;
    optimizer.Init();
    state.ResumeTiming();
    benchmark::DoNotOptimize(optimizer.Iterate());
  }
  state.counters["shown"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_IterationWithProgress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
