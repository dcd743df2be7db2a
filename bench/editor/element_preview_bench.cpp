// What one redraw of the lens page's "Element view" costs while the user
// types or drags the bending slider: rebuild the lens, fit it to the beam,
// prepare it, draw it and trace its three rays into a 200-pixel preview.
// It should stay well under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "editor/beam_fit.h"
#include "editor/system_document.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/element_folder.h"
#include "editor/windows/element_preview.h"
#include "editor/windows/lens_given_focus.h"
#include "editor/windows/lens_page_optics.h"
#include "platform/display/headless_display.h"
#include "platform/win/display.h"
#include "platform/win/window.h"
#include "resources/new_element_ids.h"

namespace {

constexpr int kPreviewWidth = 200, kPreviewHeight = 300;

void LensPreviewRedraw(benchmark::State& state) {
  TEditGraph preview(nullptr, 0, 0, kPreviewWidth, kPreviewHeight,
                     kGraphBitmapOnly | kGraphStretch | WS_POPUP, RGB(0, 0, 0));
  if (!preview.Create()) {
    state.SkipWithError("preview not created");
    return;
  }
  TInsertedElementInfo info;
  info.Rays[0] = {{0, 0, 0}, {1, 0, 0}};
  info.Rays[1] = {{0, 5, 0}, {1, 0, 0}};
  info.Rays[2] = {{0, -5, 0}, {1, 0, 0}};
  const TSurface templateSurface(0.0, 0.0, 0.0);
  TLensOptics lens;
  lens.SetIndex(1.5);
  lens.SetFocus(60);
  lens.SetThickness(5);
  TSystemImage element;
  int k = 0;
  for (auto _ : state) {
    lens.SetBending(-2.0 + 0.5 * (k++ % 9));  // the slider moving
    BuildLensElement(element, templateSurface, lens, "1.5", 6.0);
    double dBeam = 0.0;
    FitToBeam(element, info, kFitAperturesOnly, &dBeam);
    DrawElementPreview(preview, element, info);
    benchmark::DoNotOptimize(dBeam);
  }
}
BENCHMARK(LensPreviewRedraw)->Unit(benchmark::kMicrosecond);

// The same through the lens page of an open "Insert element" folder, as a
// typed field or a slider step redraws it: the page's build from its
// fields, the fit, and the paint of its 200-pixel "Element view".
void LensPagePreviewRedraw(benchmark::State& state) {
  if (CurrentDisplay() == nullptr) AttachDisplay(std::make_unique<HeadlessDisplay>());
  TSystemDocument document;
  document.Restore([](TSystemImage& system) {
    system.AddSurface(new TSurface(0.0, 0.0, 0.0));
    system.AddSurface(new TSurface(10.0, 0.0, 0.0));  // the insertion's flat surface
    system.AddSurface(new TSurface(300.0, 0.0, 0.0));
    return true;
  });
  TInsertedElementInfo info;
  info.InsertionIndex = 0;
  info.ChiefRay = {{10, 0, 0}, {1, 0, 0}};
  info.Rays[0] = {{0, 0, 0}, {1, 0, 0}};
  info.Rays[1] = {{0, 5, 0}, {1, 0, 0}};
  info.Rays[2] = {{0, -5, 0}, {1, 0, 0}};
  info.BeamDiameter = 10.0;
  TElementFolder folder(nullptr, document, info, kLensPage);
  if (!folder.Create()) {
    state.SkipWithError("folder not created");
    return;
  }
  folder.CmView();
  auto& page = dynamic_cast<TLensGivenFocus&>(*folder.CurrentPage());
  SetWindowText(GetDlgItem(page.GetHandle(), IDC_ELEMENT_GLASS), "1.5");
  SetWindowText(GetDlgItem(page.GetHandle(), IDC_LENS_FOCUS), "60");
  SetWindowText(GetDlgItem(page.GetHandle(), IDC_LENS_THICKNESS), "5");
  for (auto _ : state) page.DrawPreview(1);
  folder.CmCancel();
}
BENCHMARK(LensPagePreviewRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
