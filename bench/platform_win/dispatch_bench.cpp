// How many posted messages the queue delivers per second: post a batch, then
// take each out with PeekMessage and dispatch it to a window procedure.
#include <benchmark/benchmark.h>

#include "platform/win/win.h"

namespace {

long g_handled = 0;

LRESULT Counting(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_USER) {
    g_handled += static_cast<long>(wp);
    return 0;
  }
  return DefWindowProc(h, m, wp, lp);
}

HWND BenchWindow() {
  static const HWND window = [] {
    WNDCLASS wc;
    wc.lpfnWndProc = Counting;
    wc.lpszClassName = "DispatchBench";
    RegisterClass(&wc);
    return CreateWindow("DispatchBench", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  }();
  return window;
}

void PostedMessages(benchmark::State& state) {
  const HWND w = BenchWindow();
  const int batch = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) PostMessage(w, WM_USER, 1, i);
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&m);
  }
  benchmark::DoNotOptimize(g_handled);
  state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(PostedMessages)->Arg(1)->Arg(64)->Arg(1024);

void SentMessages(benchmark::State& state) {
  const HWND w = BenchWindow();
  for (auto _ : state) SendMessage(w, WM_USER, 1, 0);
  benchmark::DoNotOptimize(g_handled);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SentMessages);

}  // namespace

BENCHMARK_MAIN();
