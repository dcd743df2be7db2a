#include "optics/system/psf_progress.h"

#include <chrono>
#include <cstdio>

namespace {

struct ProgressState {
  TPsfProgress* receiver = nullptr;
  int total = 0;
  int counter = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

ProgressState state;

}  // namespace

void StartPsfProgress(TPsfProgress* progress, int total) {
  state.receiver = progress;
  state.total = total;
  state.counter = 0;
  state.start = std::chrono::steady_clock::now();
}

bool AdvancePsfProgress() {
  ++state.counter;
  if (!state.receiver) return true;
  const auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - state.start)
                             .count();
  const int elapsed = static_cast<int>(elapsedMs / 1000);
  const int estimated =
      static_cast<int>(static_cast<double>(elapsedMs) / 1000.0 / state.counter * state.total);
  char text[128];
  std::snprintf(text, sizeof text, "PSF nodes. Times: elapsed- %02d:%02d, estimated- %02d:%02d",
                elapsed / 60, elapsed % 60, estimated / 60, estimated % 60);
  return state.receiver->Advance(state.counter, state.total, text);
}
