// What the editing view costs at 1280 x 1024: a full repaint of the double
// Gauss with its beams traced and drawn (goal: under 5 ms), and one frame of
// a selection drag, the XOR frame taken off and drawn at the pointer (goal:
// under 1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "editor/system_document.h"
#include "editor/tool_record.h"
#include "editor/windows/edit_graph.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/image/system_image.h"
#include "platform/system/program_directory.h"

namespace {

constexpr int kWidth = 1280, kHeight = 1024;

struct EditView {
  EditView() : catalog(GlassCatalogDirectory().c_str(), "misc") {
    SetProgramGlassCatalog(&catalog);
    // The example systems are installed beside the program.
    const std::string file = ProgramDirectory() + "/os/double_gauss.os";
    ok = document.Open(file.c_str()) == 1;
    view = std::make_unique<TEditGraph>(nullptr, 0, 0, kWidth, kHeight,
                                        kGraphBitmapOnly | kGraphStretch | WS_POPUP,
                                        RGB(0, 0, 0), &document);
    ok = ok && view->Create();
    view->SetToolRecord(&tools);
  }
  ~EditView() {
    view.reset();
    SetProgramGlassCatalog(nullptr);
  }
  TGlassCatalog catalog;
  TSystemDocument document;
  TToolRecord tools;
  std::unique_ptr<TEditGraph> view;
  bool ok = false;
};

void RepaintDoubleGaussWithBeams(benchmark::State& state) {
  EditView e;
  if (!e.ok) {
    state.SkipWithError("double Gauss not opened");
    return;
  }
  e.document.ChangeViewState([](TEditorViewState& v) { v.ShowCourseBeam = 1; });
  for (auto _ : state) e.view->Redraw();
}
BENCHMARK(RepaintDoubleGaussWithBeams)->Unit(benchmark::kMillisecond);

void DragFrame(benchmark::State& state) {
  EditView e;
  if (!e.ok) {
    state.SkipWithError("double Gauss not opened");
    return;
  }
  e.view->Redraw();
  const TSystemImage& system = e.document.System();
  // The pointer over the first lens selects it; the press frames it.
  const double x = (system.Surface(1)->GetOrigin().x + system.Surface(2)->GetOrigin().x) / 2.0;
  TPoint p = e.view->WorldToDevice(x, 0.0);
  e.view->EvMouseMove(0, p);
  e.view->EvLButtonDown(MK_LBUTTON, p);
  int k = 0;
  for (auto _ : state) {
    TPoint q(p.x + k % 20, p.y - k % 7);
    ++k;
    e.view->EvMouseMove(MK_LBUTTON, q);
  }
}
BENCHMARK(DragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
