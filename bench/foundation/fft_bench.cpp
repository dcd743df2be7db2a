// FFT2D forward on complex float rasters against FFTW, one thread, in place:
// on the same split layout (real and imaginary arrays), and in FFTW's normal
// use, interleaved complex numbers (fftwf_plan_dft_2d). Prints the ratios of
// our time to FFTW's for every size after the runs. The three run in turn
// for each size, five times unless --benchmark_repetitions says otherwise,
// and the medians count, so that the load of a shared machine distorts the
// ratio as little as it can. FFT2D on the shared pool, as the PSF runs it,
// follows.

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "foundation/fft.h"
#include "foundation/thread_pool.h"

namespace {

void Fill(std::vector<float>& re, std::vector<float>& im) {
  unsigned s = 12345;
  for (std::size_t i = 0; i < re.size(); ++i) {
    s = s * 1664525u + 1013904223u;
    re[i] = static_cast<float>(s >> 8) / static_cast<float>(1u << 24) - 0.5f;
    im[i] = static_cast<float>(s & 0xFFFF) / 65536.0f - 0.5f;
  }
}

void BM_FFT2D(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<float> re(static_cast<std::size_t>(n) * n), im(re.size());
  Fill(re, im);
  for (auto _ : state) {
    FFT2D(n, n, re.data(), im.data(), 0);
    benchmark::DoNotOptimize(re.data());
    benchmark::ClobberMemory();
  }
}

// As a PSF of that side takes it: the lines shared over every core.
void BM_FFT2DAllCores(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<float> re(static_cast<std::size_t>(n) * n), im(re.size());
  Fill(re, im);
  for (auto _ : state) {
    FFT2D(n, n, re.data(), im.data(), 0, &TThreadPool::Shared());
    benchmark::DoNotOptimize(re.data());
    benchmark::ClobberMemory();
  }
}

void BM_FFTW(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<float> re(static_cast<std::size_t>(n) * n), im(re.size());
  fftw_iodim dims[2] = {{n, n, n}, {n, 1, 1}};
  // Split arrays in place; (re, im) in that order is the forward transform.
  fftwf_plan plan = fftwf_plan_guru_split_dft(2, dims, 0, nullptr, re.data(), im.data(), re.data(),
                                              im.data(), FFTW_MEASURE);
  Fill(re, im);
  for (auto _ : state) {
    fftwf_execute_split_dft(plan, re.data(), im.data(), re.data(), im.data());
    benchmark::DoNotOptimize(re.data());
    benchmark::ClobberMemory();
  }
  fftwf_destroy_plan(plan);
}

// FFTW's own layout: real and imaginary part of each element side by side.
void BM_FFTWInterleaved(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::size_t size = static_cast<std::size_t>(n) * n;
  auto* data = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * size));
  fftwf_plan plan = fftwf_plan_dft_2d(n, n, data, data, FFTW_FORWARD, FFTW_MEASURE);
  std::vector<float> re(size), im(size);
  Fill(re, im);
  for (std::size_t i = 0; i < size; ++i) {
    data[i][0] = re[i];
    data[i][1] = im[i];
  }
  for (auto _ : state) {
    fftwf_execute(plan);
    benchmark::DoNotOptimize(data);
    benchmark::ClobberMemory();
  }
  fftwf_destroy_plan(plan);
  fftwf_free(data);
}

constexpr int kSides[] = {64, 256, 1024};
constexpr int kPoolSides[] = {128, 256};
constexpr int kRepetitions = 5;

// Keeps the time per iteration of every run, to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        times_[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
  }
  void PrintRatios() const {
    for (int n : kSides) {
      const auto ours = times_.find("BM_FFT2D/" + std::to_string(n));
      const auto split = times_.find("BM_FFTW/" + std::to_string(n));
      const auto interleaved = times_.find("BM_FFTWInterleaved/" + std::to_string(n));
      if (ours == times_.end()) continue;
      if (split != times_.end())
        std::printf("FFT2D / FFTW split       at %4d x %-4d: %.2f\n", n, n,
                    ours->second / split->second);
      if (interleaved != times_.end())
        std::printf("FFT2D / FFTW interleaved at %4d x %-4d: %.2f\n", n, n,
                    ours->second / interleaved->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  for (int n : kSides)
    for (const auto& [name, function] :
         {std::pair<const char*, void (*)(benchmark::State&)>{"BM_FFT2D", BM_FFT2D},
          {"BM_FFTW", BM_FFTW},
          {"BM_FFTWInterleaved", BM_FFTWInterleaved}})
      benchmark::RegisterBenchmark(name, function)
          ->Arg(n)
          ->DisplayAggregatesOnly(true)
          ->Unit(benchmark::kMicrosecond);
  for (int n : kPoolSides)
    benchmark::RegisterBenchmark("BM_FFT2DAllCores", BM_FFT2DAllCores)
        ->Arg(n)
        ->DisplayAggregatesOnly(true)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
  // Repetitions unless the command line sets them.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=" + std::to_string(kRepetitions);
  if (std::none_of(args.begin(), args.end(), [](const char* a) {
        return std::string(a).starts_with("--benchmark_repetitions");
      }))
    args.insert(args.begin() + 1, repetitions.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
