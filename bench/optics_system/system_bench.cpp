// The system ray trace, one ray at a time and batched, and the point spread
// function on the example systems, printed side by side. Goals: the batch
// trace of a 10,000-ray beam through the double Gauss at 100 million
// ray-surfaces per second on one core, 30 million through even aspheres, and
// all cores at least 6 times one core; ComputePSF of the double Gauss at Nd
// 256 in under 10 ms on one core; a copy of the double Gauss in memory in under
// 20 µs. System files: a file of a thousand surfaces that each claim a thousand
// zones, and a system of ten surfaces with a thousand zones each, saved and
// read back (a 1.9 MB file), each in well under a second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "foundation/thread_pool.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/image/system_image.h"
#include "optics/system/batch_trace.h"
#include "optics/system/psf.h"
#include "optics/system/pupils.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/system_file.h"
#include "optics/system/system_preparation.h"
#include "platform/system/program_directory.h"
#include "platform/system/temporary_directory.h"

namespace {

constexpr int kBeamSide = 100;  // a beam of 100 x 100 = 10,000 rays

TGlassCatalog& Catalog() {
  static TGlassCatalog catalog(GlassCatalogDirectory().c_str(), "misc");
  SetProgramGlassCatalog(&catalog);
  return catalog;
}

// False when the example system can't be read: without it every rate would be
// of an empty system.
bool Open(TOpticalSystem& system, const char* name) {
  Catalog();
  const std::string path = ProgramDirectory() + "/os/" + name + ".os";
  return ReadSystemFile(system, path.c_str(), 1) == 1;
}

// Every spherical surface of a system turned into the even asphere of the
// same vertex radius, with a conic and three higher terms.
void MakeEvenAspheres(TOpticalSystem& system) {
  for (int i = 1; i + 1 < system.Count(); ++i) {
    TSurface& s = *system.Surface(i);
    if (s.General.R == 0.0) continue;
    const double c[] = {1.0 / s.General.R, -0.5, 1e-7, -2e-10, 3e-13};
    s.SetAspheric(5, c, 5);
  }
  PrepareSystem(system, 0.0, 1, 0);
}

// Starting rays of one field over a square grid of the entrance pupil.
std::vector<TCurrentRay> Beam(TOpticalSystem& system, double field) {
  ComputePupils(system, field, 0.0);
  const double d = system.Info.EntrancePupilDiameter;
  std::vector<TCurrentRay> rays;
  for (int i = 0; i < kBeamSide; ++i)
    for (int j = 0; j < kBeamSide; ++j)
      rays.push_back(MakeStartRay(system, field, 0.0, d * ((i + 0.5) / kBeamSide - 0.5) * 0.99,
                                  d * ((j + 0.5) / kBeamSide - 0.5) * 0.99));
  return rays;
}

void TraceBeam(benchmark::State& state, TOpticalSystem& system) {
  const std::vector<TCurrentRay> beam = Beam(system, system.Info.AlfaM[1]);
  long long surfaces = 0;
  for (auto _ : state) {
    for (const TCurrentRay& start : beam) {
      TCurrentRay ray = start;
      TraceRay(system, ray, 1, nullptr, 0);
      surfaces += ray.LostSurface == 0 ? system.Count() : std::abs(ray.LostSurface) + 1;
      benchmark::DoNotOptimize(ray.Pos[1]);
    }
  }
  state.counters["ray_surfaces_per_s"] =
      benchmark::Counter(static_cast<double>(surfaces), benchmark::Counter::kIsRate);
}

// pool null: one core.
void TraceBeamBatched(benchmark::State& state, TOpticalSystem& system, TThreadPool* pool) {
  const std::vector<TCurrentRay> beam = Beam(system, system.Info.AlfaM[1]);
  std::vector<TCurrentRay> rays;
  TBatchResults results;
  TBatchOptions options;
  options.Pool = pool;
  for (auto _ : state) {
    // Restoring the starting rays is a serial copy, no part of the trace:
    // timed, it would cap the all-core rate as the trace gets faster.
    state.PauseTiming();
    rays = beam;
    state.ResumeTiming();
    TraceRays(system, rays, 1, 0, nullptr, results, options);
    benchmark::DoNotOptimize(rays.data());
  }
  // Every iteration traces the same beam to the same bits, so its
  // ray-surfaces are counted once, outside the timed loop: counting them
  // there would add a serial pass to the all-core runs.
  long long surfaces = 0;
  for (const TCurrentRay& ray : rays)
    surfaces += ray.LostSurface == 0 ? system.Count() : std::abs(ray.LostSurface) + 1;
  state.counters["ray_surfaces_per_s"] = benchmark::Counter(
      static_cast<double>(surfaces) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

// The beam other programs time: a 100 x 100 grid of the entrance pupil kept
// inside its circle, 7,860 rays, the size of one beam of a spot diagram or a
// fan. Ray-surfaces are counted without the object surface, as they count.
std::vector<TCurrentRay> CircularBeam(TOpticalSystem& system, double field) {
  ComputePupils(system, field, 0.0);
  const double d = system.Info.EntrancePupilDiameter;
  std::vector<TCurrentRay> rays;
  for (int i = 0; i < kBeamSide; ++i)
    for (int j = 0; j < kBeamSide; ++j) {
      const double u = (i + 0.5) / kBeamSide - 0.5, v = (j + 0.5) / kBeamSide - 0.5;
      if (u * u + v * v > 0.25) continue;
      rays.push_back(MakeStartRay(system, field, 0.0, d * u * 0.99, d * v * 0.99));
    }
  return rays;
}

// pool null: one core. Wall-clock time with a pool, so that the rate
// compares with one core's.
void TraceCircularBeam(benchmark::State& state, const char* name, TThreadPool* pool) {
  TOpticalSystem system;
  if (!Open(system, name)) {
    state.SkipWithError("the example system is not beside the program");
    return;
  }
  const std::vector<TCurrentRay> beam = CircularBeam(system, system.Info.AlfaM[1]);
  std::vector<TCurrentRay> rays = beam;
  TBatchResults results;
  TBatchOptions options;
  options.Pool = pool;
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(beam.begin(), beam.end(), rays.begin());
    state.ResumeTiming();
    TraceRays(system, rays, 1, 0, nullptr, results, options);
    benchmark::DoNotOptimize(rays.data());
  }
  long long surfaces = 0;
  for (const TCurrentRay& ray : rays)
    surfaces += ray.LostSurface == 0 ? system.Count() - 1 : std::abs(ray.LostSurface);
  state.counters["rays"] = static_cast<double>(rays.size());
  state.counters["ray_surfaces_per_s"] = benchmark::Counter(
      static_cast<double>(surfaces) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

void BM_TraceRaysPeerDoubleGauss(benchmark::State& state) {
  TraceCircularBeam(state, "double_gauss", nullptr);
}
BENCHMARK(BM_TraceRaysPeerDoubleGauss)->Unit(benchmark::kMicrosecond);

void BM_TraceRaysPeerCookeTriplet(benchmark::State& state) {
  TraceCircularBeam(state, "cooke_triplet", nullptr);
}
BENCHMARK(BM_TraceRaysPeerCookeTriplet)->Unit(benchmark::kMicrosecond);

void BM_TraceRaysPeerDoubleGaussAllCores(benchmark::State& state) {
  TraceCircularBeam(state, "double_gauss", &TThreadPool::Shared());
}
BENCHMARK(BM_TraceRaysPeerDoubleGaussAllCores)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TraceRaysPeerCookeTripletAllCores(benchmark::State& state) {
  TraceCircularBeam(state, "cooke_triplet", &TThreadPool::Shared());
}
BENCHMARK(BM_TraceRaysPeerCookeTripletAllCores)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TraceCookeTriplet(benchmark::State& state) {
  TOpticalSystem system;
  if (!Open(system, "cooke_triplet")) {
    state.SkipWithError("the example system is not beside the program");
    return;
  }
  TraceBeam(state, system);
}
BENCHMARK(BM_TraceCookeTriplet)->Unit(benchmark::kMillisecond);

void BM_TraceDoubleGauss(benchmark::State& state) {
  TOpticalSystem system;
  if (!Open(system, "double_gauss")) {
    state.SkipWithError("the example system is not beside the program");
    return;
  }
  TraceBeam(state, system);
}
BENCHMARK(BM_TraceDoubleGauss)->Unit(benchmark::kMillisecond);

void BM_TraceEvenAspheres(benchmark::State& state) {
  TOpticalSystem system;
  if (!Open(system, "double_gauss")) {
    state.SkipWithError("the example system is not beside the program");
    return;
  }
  MakeEvenAspheres(system);
  TraceBeam(state, system);
}
BENCHMARK(BM_TraceEvenAspheres)->Unit(benchmark::kMillisecond);

void BM_TraceRaysDoubleGauss(benchmark::State& state) {
  TOpticalSystem system;
  if (!Open(system, "double_gauss")) {
    state.SkipWithError("the example system is not beside the program");
    return;
  }
  TraceBeamBatched(state, system, nullptr);
}
BENCHMARK(BM_TraceRaysDoubleGauss)->Unit(benchmark::kMillisecond);

void BM_TraceRaysEvenAspheres(benchmark::State& state) {
  TOpticalSystem system;
  if (!Open(system, "double_gauss")) {
    state.SkipWithError("the example system is not beside the program");
    return;
  }
  MakeEvenAspheres(system);
  TraceBeamBatched(state, system, nullptr);
}
BENCHMARK(BM_TraceRaysEvenAspheres)->Unit(benchmark::kMillisecond);

// Wall-clock time, so that the rate compares with one core's.
void BM_TraceRaysDoubleGaussAllCores(benchmark::State& state) {
  TOpticalSystem system;
  if (!Open(system, "double_gauss")) {
    state.SkipWithError("the example system is not beside the program");
    return;
  }
  TraceBeamBatched(state, system, &TThreadPool::Shared());
}
BENCHMARK(BM_TraceRaysDoubleGaussAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TraceRaysEvenAspheresAllCores(benchmark::State& state) {
  TOpticalSystem system;
  if (!Open(system, "double_gauss")) {
    state.SkipWithError("the example system is not beside the program");
    return;
  }
  MakeEvenAspheres(system);
  TraceBeamBatched(state, system, &TThreadPool::Shared());
}
BENCHMARK(BM_TraceRaysEvenAspheresAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ComputePsfDoubleGauss(benchmark::State& state) {
  TOpticalSystem system;
  if (!Open(system, "double_gauss")) {
    state.SkipWithError("the example system is not beside the program");
    return;
  }
  system.Info.Nd = static_cast<int>(state.range(0));
  system.Info.MonochromeSystem = 1;
  PrepareSystem(system, 0.0, 1, 0);
  const int n = system.Info.Nd;
  system.PsfReal.Allocate(n, n);
  system.PsfImag.Allocate(n, n);
  const double field = system.Info.AlfaM[1];
  for (auto _ : state) benchmark::DoNotOptimize(ComputePSF(system, field, 0.0, 1));
}
BENCHMARK(BM_ComputePsfDoubleGauss)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

// The context form on a const system, its rays traced by every core.
void BM_ComputePsfDoubleGaussAllCores(benchmark::State& state) {
  TOpticalSystem system;
  if (!Open(system, "double_gauss")) {
    state.SkipWithError("the example system is not beside the program");
    return;
  }
  system.Info.Nd = static_cast<int>(state.range(0));
  system.Info.MonochromeSystem = 1;
  PrepareSystem(system, 0.0, 1, 0);
  const double field = system.Info.AlfaM[1];
  ComputePupils(system, field, 0.0);
  TPsfContext context(system);
  context.SizeGrids();
  context.Pool = &TThreadPool::Shared();
  for (auto _ : state) benchmark::DoNotOptimize(ComputePSF(system, context, field, 0.0, 1));
}
BENCHMARK(BM_ComputePsfDoubleGaussAllCores)
    ->Arg(128)
    ->Arg(256)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A deep copy in memory of the prepared double Gauss, as an optimiser takes
// one per trial system. Goal: under 20 µs.
void BM_CopyDoubleGauss(benchmark::State& state) {
  TOpticalSystem system;
  if (!Open(system, "double_gauss")) {
    state.SkipWithError("the example system is not beside the program");
    return;
  }
  for (auto _ : state) {
    TOpticalSystem copy(system);
    benchmark::DoNotOptimize(copy.Surfaces.Data());
  }
}
BENCHMARK(BM_CopyDoubleGauss)->Unit(benchmark::kMicrosecond);

// A file name of this benchmark in the temporary directory.
std::string Scratch(const char* name) {
  const std::filesystem::path directory =
      TemporaryDirectory().empty() ? std::filesystem::temp_directory_path()
                                   : std::filesystem::path(TemporaryDirectory());
  return (directory / name).string();
}

void BM_ReadClaimedZones(benchmark::State& state) {
  constexpr int kSurfaces = 1000;
  const std::string path = Scratch("bench_claimed_zones.os");
  std::FILE* f = std::fopen(path.c_str(), "w");
  std::fprintf(f, "[Common]\nLambda=0.55\nNsurf=%d\n\n[Surfaces]\n", kSurfaces);
  for (int i = 0; i < kSurfaces; ++i) std::fprintf(f, "{ R=0; Dx=1; DextY=10; }\n");
  for (int i = 1; i <= kSurfaces; ++i) std::fprintf(f, "[Surface_%d]\nNRasterZones=1000\n", i);
  std::fclose(f);
  Catalog();
  for (auto _ : state) {
    TOpticalSystem system;
    benchmark::DoNotOptimize(ReadSystemFile(system, path.c_str(), 1));
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadClaimedZones)->Unit(benchmark::kMillisecond);

// Ten surfaces of a thousand zones each, the system the saved file of the
// ten claimed counts would hold.
void ManyZones(TOpticalSystem& system) {
  for (int i = 0; i < 10; ++i) {
    TSurface* s = system.AddSurface(new TSurface(10.0 * i, 0.0, 0.0));
    s->General.DextY = s->General.DextX = 5.0;
    s->General.TypeAspher = 0;
    s->RasterZones.Allocate(1000, 1);
  }
}

void BM_SaveManyZones(benchmark::State& state) {
  Catalog();
  TOpticalSystem system;
  ManyZones(system);
  const std::string path = Scratch("bench_many_zones.os");
  for (auto _ : state) benchmark::DoNotOptimize(WriteSystemFile(system, path.c_str()));
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveManyZones)->Unit(benchmark::kMillisecond);

void BM_ReadManyZones(benchmark::State& state) {
  Catalog();
  TOpticalSystem system;
  ManyZones(system);
  const std::string path = Scratch("bench_many_zones_read.os");
  WriteSystemFile(system, path.c_str());
  for (auto _ : state) {
    TOpticalSystem copy;
    benchmark::DoNotOptimize(ReadSystemFile(copy, path.c_str(), 1));
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadManyZones)->Unit(benchmark::kMillisecond);

// A system file of one surface after another, each carrying a lens-array
// zone, as a designer's array of many small lenses is written: about 64
// bytes a surface, 64 kB at a thousand. Read and prepared, its cost should
// grow with its size, not faster.
std::string ZoneSurfacesText(int surfaces, int zones) {
  std::string text = "[Common]\nLambda=0.55\nLambdaW=0.55\nNsurf=" +
                     std::to_string(surfaces) + "\n\n[Surfaces]\n";
  for (int i = 0; i < surfaces; ++i)
    text += i % 2 ? "{ R=-50; Glass=\"\"; Dx=1; DextY=5; }\n" : "{ R=50; Glass=\"1.5\"; Dx=1; DextY=5; }\n";
  for (int i = 1; i <= surfaces; ++i)
  {
    text += "[Surface_" + std::to_string(i) + "]\nNRasterZones=" + std::to_string(zones) + "\n";
    for (int z = 1; z <= zones; ++z)
      text += "[Surf_" + std::to_string(i) + "_Zone_" + std::to_string(z) + "]\nPacking=2\n";
  }
  return text;
}

std::string WriteZoneSurfaces(const benchmark::State& state) {
  const std::string path = Scratch("bench_zone_surfaces.os");
  const std::string text =
      ZoneSurfacesText(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return path;
}

// Surfaces x zones each: the plain read and preparation.
void BM_ReadZoneSurfaces(benchmark::State& state) {
  Catalog();
  const std::string path = WriteZoneSurfaces(state);
  for (auto _ : state) {
    TOpticalSystem copy;
    benchmark::DoNotOptimize(ReadSystemFile(copy, path.c_str(), 1));
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadZoneSurfaces)
    ->Args({250, 1})->Args({500, 1})->Args({1000, 1})->Args({2000, 1})->Args({100, 20})
    ->Args({20, 100})->Unit(benchmark::kMillisecond);

// The same files read as the editor opens them: with edit data, elements
// and configurations.
void BM_ReadZoneSurfacesIntoImage(benchmark::State& state) {
  Catalog();
  const std::string path = WriteZoneSurfaces(state);
  for (auto _ : state) {
    TSystemImage image;
    benchmark::DoNotOptimize(image.Read(path.c_str(), 1));
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadZoneSurfacesIntoImage)
    ->Args({250, 1})->Args({500, 1})->Args({1000, 1})->Args({2000, 1})->Unit(benchmark::kMillisecond);

// The search for the aperture stop in the systems of those files, as their
// reading runs it (no stop given): every surface's rim is imaged into object
// space by two rays from it back to the object, so its cost grows with the
// square of the surfaces.
void BM_ComputePupilsZoneSurfaces(benchmark::State& state) {
  Catalog();
  const std::string path = WriteZoneSurfaces(state);
  TOpticalSystem system;
  if (ReadSystemFile(system, path.c_str(), 1) != 1) state.SkipWithError("the file is not read");
  std::filesystem::remove(path);
  TPupils pupils;
  for (auto _ : state) {
    system.Info.Naper = 0;
    system.Info.Dentr = 0.0;
    benchmark::DoNotOptimize(ComputePupils(std::as_const(system), 0.0, 0.0, pupils));
  }
}
BENCHMARK(BM_ComputePupilsZoneSurfaces)
    ->Args({250, 1})->Args({1000, 1})->Args({2000, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
