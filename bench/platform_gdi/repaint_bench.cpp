// A graph window's full repaint: an 800 x 600 memory DC cleared and drawn
// with 1,000 lines, 100 filled polygons and 200 texts, then stretched onto a
// 1024 x 768 window DC.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "platform/gdi/gdi.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 768;

struct Scene {
  std::vector<POINT> line_ends;
  std::vector<std::vector<POINT>> polygons;
  Scene() {
    unsigned seed = 12345;
    auto next = [&](int range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < 1000; ++i) line_ends.push_back({next(kWidth), next(kHeight)});
    for (int i = 0; i < 100; ++i) {
      int cx = next(kWidth);
      int cy = next(kHeight);
      std::vector<POINT> poly;
      for (int k = 0; k < 6; ++k) poly.push_back({cx + next(80) - 40, cy + next(80) - 40});
      polygons.push_back(poly);
    }
  }
};

void DrawFrame(HDC dc, const Scene& scene, HBRUSH background, HBRUSH fill, HFONT font) {
  RECT all{0, 0, kWidth, kHeight};
  FillRect(dc, &all, background);
  MoveToEx(dc, kWidth / 2, kHeight / 2, nullptr);
  for (POINT p : scene.line_ends) LineTo(dc, p.x, p.y);
  HGDIOBJ old_brush = SelectObject(dc, ToGdiObject(fill));
  for (const std::vector<POINT>& poly : scene.polygons) {
    Polygon(dc, poly.data(), static_cast<int>(poly.size()));
  }
  SelectObject(dc, old_brush);
  HGDIOBJ old_font = SelectObject(dc, ToGdiObject(font));
  SetBkMode(dc, TRANSPARENT);
  char label[32];
  for (int i = 0; i < 200; ++i) {
    int n = std::snprintf(label, sizeof label, "Label %d: 1.25e-3", i);
    TextOut(dc, (i % 8) * 100, (i / 8) * 24, label, n);
  }
  SelectObject(dc, old_font);
}

void BM_FullRepaint(benchmark::State& state) {
  Scene scene;
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
  HGDIOBJ old_bitmap = SelectObject(memory, ToGdiObject(bitmap));
  Raster window;
  window.Resize(kWindowWidth, kWindowHeight);
  DeviceTarget target;
  target.raster = &window;
  target.clip = RECT{0, 0, kWindowWidth, kWindowHeight};
  target.kind = DeviceKind::Client;
  HDC screen = CreateDeviceContext(target);
  HBRUSH background = CreateSolidBrush(RGB(255, 255, 240));
  HBRUSH fill = CreateSolidBrush(RGB(100, 180, 255));
  HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0,
                          "MS Sans Serif");
  for (auto _ : state) {
    DrawFrame(memory, scene, background, fill, font);
    StretchBlt(screen, 0, 0, kWindowWidth, kWindowHeight, memory, 0, 0, kWidth, kHeight, SRCCOPY);
    benchmark::DoNotOptimize(window.pixels.data());
  }
  SelectObject(memory, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
  DestroyDeviceContext(screen);
  DeleteObject(background);
  DeleteObject(fill);
  DeleteObject(font);
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_Stretch1024x768(benchmark::State& state) {
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
  HGDIOBJ old_bitmap = SelectObject(memory, ToGdiObject(bitmap));
  Raster window;
  window.Resize(kWindowWidth, kWindowHeight);
  DeviceTarget target;
  target.raster = &window;
  target.clip = RECT{0, 0, kWindowWidth, kWindowHeight};
  HDC screen = CreateDeviceContext(target);
  for (auto _ : state) {
    StretchBlt(screen, 0, 0, kWindowWidth, kWindowHeight, memory, 0, 0, kWidth, kHeight, SRCCOPY);
    benchmark::DoNotOptimize(window.pixels.data());
  }
  SelectObject(memory, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
  DestroyDeviceContext(screen);
}
BENCHMARK(BM_Stretch1024x768)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
