#include "ui/dialogs/delay.h"

#include <chrono>

#include "ui/dialogs/message_queue.h"

namespace {

double ClockSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void TDelay::Restart() {
  Start = ClockSeconds();
  Mark = Start;
}

int TDelay::IsElapsed(double seconds) {
  Now = ClockSeconds();
  if (Now - Mark >= seconds) {
    Mark = Now;
    return 1;
  }
  return 0;
}

void DelaySeconds(double seconds) {
  TDelay delay;
  while (!delay.IsElapsed(seconds)) {
  }
}

void DelaySecondsPumping(double seconds) {
  TDelay delay;
  for (;;) {
    const int elapsed = delay.IsElapsed(seconds);
    PumpMessages();
    if (elapsed) return;
  }
}
