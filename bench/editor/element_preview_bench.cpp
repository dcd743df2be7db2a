// What one redraw of the lens page's "Element view" costs while the user
// types or drags the bending slider: rebuild the lens, fit it to the beam,
// prepare it, draw it and trace its three rays into a 200-pixel preview.
// It should stay well under 2 ms.
#include <benchmark/benchmark.h>

#include "editor/beam_fit.h"
#include "editor/edit_graph.h"
#include "editor/element_preview.h"
#include "editor/lens_page_optics.h"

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

}  // namespace

BENCHMARK_MAIN();
