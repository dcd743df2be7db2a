// Movie frames: writing one frame of the editor's size, and its 256-colour
// conversion through the 3-D palette's kind of palette.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "animation/avi_stream.h"
#include "animation/dib_to_8bit.h"
#include "platform/controls/message_box.h"
#include "platform/framework/palette.h"
#include "ui/pictures/o_dib.h"

namespace {

constexpr int kWidth = 550, kHeight = 410;

TODib Scene() {
  TODib d(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) d.SetPixelRGB(x, y, BYTE(x / 3), BYTE(y / 2), BYTE((x + y) / 4));
  return d;
}

void BM_WriteFrame(benchmark::State& state) {
  SetMessageBoxAnswerer([](const MessageBoxRequest& r) { return MessageBoxDefaultAnswer(r.type); });
  const std::string path = (std::filesystem::temp_directory_path() / "ruv_bench_frame.avi").string();
  const TODib frame = Scene();
  {
    TOAviStream avi(path.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(avi.WriteFrame(frame, 1));
  }
  std::filesystem::remove(path);
  SetMessageBoxAnswerer({});
}
BENCHMARK(BM_WriteFrame)->Unit(benchmark::kMillisecond);

// A frame as the true-colour viewer paints it: flat-shaded faces, each in
// one colour of the palette's scales, on the background; or, as the worst
// case, every pixel a colour of its own.
TODib Frame(const std::vector<PALETTEENTRY>& entries, bool everyPixelNew) {
  if (everyPixelNew) return Scene();
  TODib d(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const int face = (x / 23 + y / 17 * 7) % 60;
      const PALETTEENTRY& e = entries[std::size_t(face < 50 ? face * 4 : 230)];
      d.SetPixelRGB(x, y, e.peRed, e.peGreen, e.peBlue);
    }
  return d;
}

void BM_DibTo8Bit(benchmark::State& state) {
  // 14 scales of 16 shades and the 16 standard colours, like the 3-D palette.
  std::vector<PALETTEENTRY> entries;
  std::mt19937 random(1);
  for (int s = 0; s < 14; ++s) {
    const BYTE r = BYTE(random()), g = BYTE(random()), b = BYTE(random());
    for (int j = 0; j < 16; ++j) entries.push_back({BYTE(r * j / 16), BYTE(g * j / 16), BYTE(b * j / 16), 0});
  }
  for (int j = 0; j < 9; ++j) entries.push_back({BYTE(j * 30), BYTE(j * 30), BYTE(j * 30), 0});
  const TPalette palette(entries.data(), int(entries.size()));
  const TODib frame = Frame(entries, state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(DibTo8Bit(frame, palette));
}
BENCHMARK(BM_DibTo8Bit)->ArgName("everyPixelNew")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
