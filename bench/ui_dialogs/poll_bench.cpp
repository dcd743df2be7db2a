// What a computation pays for polling after every small step: a poll of an
// empty queue, and one that dispatches a waiting message first.
#include <benchmark/benchmark.h>

#include "platform/win/win.h"
#include "ui/dialogs/message_queue.h"

namespace {

LRESULT Quiet(HWND h, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProc(h, m, wp, lp); }

HWND BenchWindow() {
  static const HWND window = [] {
    WNDCLASS wc;
    wc.lpfnWndProc = Quiet;
    wc.lpszClassName = "PollBench";
    RegisterClass(&wc);
    return CreateWindow("PollBench", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  }();
  return window;
}

void EmptyPoll(benchmark::State& state) {
  BenchWindow();
  TMessageQueue queue;
  queue.Start();
  for (auto _ : state) benchmark::DoNotOptimize(queue.CheckUserAbort());
}
BENCHMARK(EmptyPoll);

void PollWithOneMessage(benchmark::State& state) {
  const HWND w = BenchWindow();
  TMessageQueue queue;
  queue.Start();
  for (auto _ : state) {
    PostMessage(w, WM_USER, 0, 0);
    benchmark::DoNotOptimize(queue.CheckUserAbort());
  }
}
BENCHMARK(PollWithOneMessage);

}  // namespace

BENCHMARK_MAIN();
