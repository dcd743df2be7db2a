// What the properties folder costs: Apply on the double Gauss after a typed
// radius (commit into the draft, preparation with first order, the draft
// handed to the document as an undo step, the editing view's redraw, the
// draft taken again; goal: under 5 ms), and filling the surfaces page of a
// system of 200 surfaces (goal: under 20 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "editor/tool_record.h"
#include "editor/windows/edit_graph.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "platform/system/program_directory.h"
#include "properties/windows/properties_surfaces_dlg.h"
#include "properties/windows/surfaces_table.h"
#include "properties/windows/system_properties_folder.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_store.h"

namespace {

constexpr int kWidth = 1280, kHeight = 1024;

struct Folder {
  Folder() : catalog(GlassCatalogDirectory().c_str(), "misc") {
    // The folder's copy and the undo snapshots go to a directory of this run.
    directory = std::filesystem::path(ProgramDirectory()) / ("props_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    ::setenv("TMP", directory.c_str(), 1);
    SetProgramGlassCatalog(&catalog);
  }
  ~Folder() {
    if (folder) {
      folder->Destroy();
      folder.reset();
    }
    view.reset();
    SetProgramGlassCatalog(nullptr);
    std::filesystem::remove_all(directory);
  }
  bool Open() {
    view = std::make_unique<TEditGraph>(nullptr, 0, 0, kWidth, kHeight,
                                        kGraphBitmapOnly | kGraphStretch | WS_POPUP, RGB(0, 0, 0), &document);
    if (!view->Create()) return false;
    view->SetToolRecord(&tools);
    folder = std::make_unique<TSystemPropertiesFolder>(nullptr, session);
    folder->settingsFile = (directory / "RizAzi2Z.ini").string();
    return folder->Create();
  }
  std::filesystem::path directory;
  TGlassCatalog catalog;
  TSystemDocument document;
  TEditorSession session{document};
  TToolRecord tools;
  std::unique_ptr<TEditGraph> view;
  std::unique_ptr<TSystemPropertiesFolder> folder;
};

void ApplyDoubleGauss(benchmark::State& state) {
  Folder f;
  if (f.document.Open((ProgramDirectory() + "/os/double_gauss.os").c_str()) != 1 || !f.Open()) {
    state.SkipWithError("double Gauss not opened");
    return;
  }
  TWinTableEdit& body = *f.folder->surfacesPage->Table()->Body();
  // Another radius every time, as a user types them: the lens it belongs to
  // is drawn anew, the other elements as they were.
  constexpr int kRadii = 200;
  int k = 0;
  for (auto _ : state) {
    char radius[16];
    std::snprintf(radius, sizeof radius, "%.1f", 60.0 + 0.5 * (k++ % kRadii));
    body.Cells->GetCell(kRadiusColumn, 2).text = radius;
    if (!f.folder->Apply()) state.SkipWithError("Apply refused");
  }
}
BENCHMARK(ApplyDoubleGauss)->Unit(benchmark::kMillisecond);

// The part of Apply that hands the draft over: every surface of the edited
// system replaced by a copy of the draft's, the elements built anew.
void TakeDesignDoubleGauss(benchmark::State& state) {
  Folder f;
  if (f.document.Open((ProgramDirectory() + "/os/double_gauss.os").c_str()) != 1) {
    state.SkipWithError("double Gauss not opened");
    return;
  }
  TSystemImage edited(f.document.System());
  const TSystemImage draft(f.document.System());
  for (auto _ : state) {
    edited.TakeDesign(draft);
    benchmark::DoNotOptimize(edited.Elements.Data());
  }
}
BENCHMARK(TakeDesignDoubleGauss)->Unit(benchmark::kMicrosecond);

void FillTwoHundredSurfaces(benchmark::State& state) {
  Folder f;
  f.document.Restore([](TSystemImage& system) {
    for (int i = 0; i < 200; ++i) {
      auto* s = new TSurface(5.0 * i, 0.0, 0.0);
      s->General.TypeAspher = i % 2 ? ShapeSphere : ShapePlane;
      s->SetRadius(i % 2 ? 100.0 / 3.0 : 0.0);
      s->General.DextY = s->General.DextX = 10.0;
      s->General.Glass = i % 4 == 1 ? "n-bk7_schott" : "";
      system.AddSurface(s);
    }
    return true;
  });
  if (!f.Open()) {
    state.SkipWithError("folder not opened");
    return;
  }
  for (auto _ : state) f.folder->surfacesPage->FillTable();
}
BENCHMARK(FillTwoHundredSurfaces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
