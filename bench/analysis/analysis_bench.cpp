// What the analyses cost per refresh of the edited system: the spot diagram
// and the aberration and distortion curves of the double Gauss, a refresh
// of both open analysis windows after an edit, and the Narcissus table of
// the infrared scanner at five scan positions. Targets: spot diagram under
// 3 ms, curves under 2 ms, the windows' refresh under 10 ms, the Narcissus
// table under 50 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/aberration_curves.h"
#include "analysis/narcissus_table.h"
#include "analysis/spot_diagram_data.h"
#include "analysis/windows/easy_aberrations_dlg.h"
#include "analysis/windows/spot_diagram.h"
#include "editor/system_document.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/system_file.h"
#include "platform/system/program_directory.h"
#include "platform/testing/run_queue.h"

namespace {

std::string Example(const char* name) { return ProgramDirectory() + "/os/" + name + ".os"; }

struct Catalog {
  Catalog() { SetProgramGlassCatalog(&catalog); }
  ~Catalog() { SetProgramGlassCatalog(nullptr); }
  TGlassCatalog catalog{GlassCatalogDirectory().c_str(), "misc"};
};

void SpotDiagramDoubleGauss(benchmark::State& state) {
  Catalog catalog;
  TOpticalSystem system;
  if (ReadSystemFile(system, Example("double_gauss").c_str(), 1) != 1) {
    state.SkipWithError("double Gauss not read");
    return;
  }
  system.Info.MonochromeSystem = 0;  // 3 fields x 3 wavelengths x 1024 rays
  TSpotParameters record;
  TSpotDiagramData data;
  for (auto _ : state) {
    ComputeSpotDiagram(system, record, CM_SCALE_AUTO, data, &TThreadPool::Shared());
    benchmark::DoNotOptimize(data.Beams.data());
  }
}
BENCHMARK(SpotDiagramDoubleGauss)->Unit(benchmark::kMillisecond);

// Every curve the window can show of 3 beams and 3 wavelengths: the beams
// at one wavelength and the wavelengths of one beam (or, for distortion,
// all wavelengths), 101 samples each.
void CurvesDoubleGauss(benchmark::State& state) {
  Catalog catalog;
  TOpticalSystem system;
  if (ReadSystemFile(system, Example("double_gauss").c_str(), 1) != 1) {
    state.SkipWithError("double Gauss not read");
    return;
  }
  TAberrationRanges ranges;
  TAberrationCurves curves;
  const int view = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const TAberrationRequest beams{-1, 1, view, CM_SCALE_AUTO, 100};
    const TAberrationRequest waves{0, -1, view, CM_SCALE_AUTO, 100};
    ComputeAberrationCurves(system, beams, ranges, curves, &TThreadPool::Shared());
    if (view != CM_VIEW_DISTORTION)
      ComputeAberrationCurves(system, waves, ranges, curves, &TThreadPool::Shared());
    benchmark::DoNotOptimize(curves.Meridional.Values.Data());
  }
}
BENCHMARK(CurvesDoubleGauss)
    ->Arg(CM_VIEW_TRANSVERSE)
    ->Arg(CM_VIEW_WAVE)
    ->Arg(CM_VIEW_DISTORTION)
    ->Unit(benchmark::kMillisecond);

// The refresh the editor asks of the open analysis windows after an edit:
// the aberrations window refills its lists and recomputes and redraws its
// curves, the spot diagram recomputes and redraws its spots.
void RefreshOfOpenWindows(benchmark::State& state) {
  Catalog catalog;
  TSystemDocument document;
  if (document.Open(Example("double_gauss").c_str()) != 1) {
    state.SkipWithError("double Gauss not read");
    return;
  }
  TSpotParameters record;
  TShowEasyAberrationsDlg aberrations(nullptr, document, nullptr, "/dev/null");
  TSpotDiagram spot(nullptr, document, record);
  aberrations.Create();
  spot.Create();
  RunUntilIdle();
  for (auto _ : state) {
    aberrations.SetAberrationLegend();
    aberrations.ComputeCurves();
    spot.Compute();
  }
  aberrations.Destroy();
  spot.Destroy();
}
BENCHMARK(RefreshOfOpenWindows)->Unit(benchmark::kMillisecond);

void NarcissusTableInfrared(benchmark::State& state) {
  Catalog catalog;
  TSystemDocument document;
  if (document.Open(Example("infrared_scanner").c_str()) != 1) {
    state.SkipWithError("infrared scanner not read");
    return;
  }
  TSystemImage turned(document.System());
  turned.TurnSystem();
  TNarcissParameters p = DefaultNarcissParameters(turned, nullptr);
  p.MaxScanAngle = 4.0;
  TNarcissusTable table;
  for (auto _ : state) {
    ComputeNarcissusTable(turned, p, 1, table);
    benchmark::DoNotOptimize(table.Cells.data());
  }
}
BENCHMARK(NarcissusTableInfrared)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
