#include "tests/support/x_pump.h"

#include "platform/testing/run_queue.h"
#include "platform/win/display.h"

namespace {

// How long one wait for X input lasts before the condition is asked again.
constexpr int kReadSliceMs = 20;

}  // namespace

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < deadline) {
    RunUntilIdle();
    if (done()) return true;
    CurrentDisplay()->ReadEvents(kReadSliceMs);
  }
  RunUntilIdle();
  return done();
}
