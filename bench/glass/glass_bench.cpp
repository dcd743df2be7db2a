// Glass look-ups and index evaluations in a catalog of 100 glasses: the
// look-up by name should take under 1 µs, an index in air under 100 ns.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "optics/glass/glass_catalog.h"
#include "tools/catalog_builder/catalog_writer.h"

namespace {

constexpr int kGlasses = 100;

std::string GlassName(int i) {
  return "BENCH-" + std::to_string(1000 + i);
}

// A catalog of Sellmeier glasses with thermal data, written once per run.
const std::filesystem::path& CatalogFolder() {
  static const std::filesystem::path folder = [] {
    const auto dir = std::filesystem::temp_directory_path() / "bench_glass";
    std::filesystem::create_directories(dir);
    std::vector<TGlassRow> rows;
    for (int i = 0; i < kGlasses; ++i) {
      TGlassRow row;
      row.Name = GlassName(i);
      TBaseRecord& r = row.Record;
      r.FormulaType = 2;
      r.LambdaMin = 0.3;
      r.LambdaMax = 2.5;
      const double c[] = {1.0 + 0.005 * i, 0.006, 0.23, 0.02, 1.01, 103.56};
      for (int k = 0; k < 6; ++k) r.C[k] = c[k];
      r.DnDTA = 16.0F;
      r.DnDTB = 1.0F;
      rows.push_back(row);
    }
    std::string error;
    if (!WriteCatalog(rows, (dir / "bench.dgc").string(), error))
      std::fprintf(stderr, "%s\n", error.c_str());
    return dir;
  }();
  return folder;
}

void BM_CreateGlassInfo(benchmark::State& state) {
  TGlassCatalog catalog(CatalogFolder().c_str(), "bench");
  std::vector<std::string> names;
  for (int i = 0; i < kGlasses; ++i) names.push_back(GlassName(i));
  std::size_t i = 0;
  for (auto _ : state) {
    auto glass = catalog.CreateGlassInfo(names[i].c_str());
    benchmark::DoNotOptimize(glass);
    if (++i == names.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateGlassInfo);

// The look-up that system preparation uses: by catalog name, through the
// locked cache, leaving the current catalog alone.
void BM_CreateGlassInfoByCatalog(benchmark::State& state) {
  const TGlassCatalog catalog(CatalogFolder().c_str(), "bench");
  std::vector<std::string> names;
  for (int i = 0; i < kGlasses; ++i) names.push_back(GlassName(i));
  std::size_t i = 0;
  for (auto _ : state) {
    auto glass = catalog.CreateGlassInfo("bench", names[i].c_str());
    benchmark::DoNotOptimize(glass);
    if (++i == names.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateGlassInfoByCatalog)->Threads(1)->Threads(4);

void BM_GetIndexInAir(benchmark::State& state) {
  TGlassCatalog catalog(CatalogFolder().c_str(), "bench");
  const auto glass = catalog.CreateGlassInfo(GlassName(42).c_str());
  double lambda = 0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(glass->GetIndexInAir(lambda, 25.0, 740.0));
    lambda = lambda < 1.5 ? lambda + 0.001 : 0.5;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIndexInAir);

}  // namespace

BENCHMARK_MAIN();
