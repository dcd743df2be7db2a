// What the 3-D renderer and the picture windows pay for writing a screenful
// of pixels straight into a DIB: a row fill, flat triangles, and a
// false-colour picture mapped pixel by pixel through a palette.
#include <benchmark/benchmark.h>

#include "ui/pictures/o_dib.h"
#include "ui/pictures/o_palette.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

void FillRows24(benchmark::State& state) {
  TODib dib(kWidth, kHeight);
  for (auto _ : state) {
    dib.FillRows(RGB(192, 192, 192));
    benchmark::DoNotOptimize(dib.Bits());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(FillRows24);

void Triangles24(benchmark::State& state) {
  TODib dib(kWidth, kHeight);
  for (auto _ : state) {
    // Two triangles covering the whole picture.
    dib.FillTriangle(0, 0, kWidth - 1, 0, 0, kHeight - 1, RGB(0, 0, 128));
    dib.FillTriangle(kWidth - 1, 0, kWidth - 1, kHeight - 1, 0, kHeight - 1, RGB(255, 255, 0));
    benchmark::DoNotOptimize(dib.Bits());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(Triangles24);

void FalseColourPixels(benchmark::State& state) {
  const TOPalette palette;
  TODib dib(kWidth, kHeight, 256, DIB_PAL_COLORS);
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        dib.SetPixelIndex(x, y, static_cast<int>(palette.ValueToIndexClamped((x + y) / 1800.0) & 0xFFFF));
    benchmark::DoNotOptimize(dib.Bits());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(FalseColourPixels);

}  // namespace

BENCHMARK_MAIN();
