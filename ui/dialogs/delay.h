#pragma once
// A stopwatch of whole intervals, and the timed waits built on it. Time is
// measured on a steady clock, so a wait across midnight or a clock change
// still ends after the requested time.

class TDelay {
 public:
  TDelay() { Restart(); }
  void Restart();
  // 1 when at least seconds have passed since the last completed interval
  // (which then ends now), else 0.
  int IsElapsed(double seconds);

  double Start = 0.0;  // seconds on the steady clock
  double Mark = 0.0;
  double Now = 0.0;
};

// Waits busily, dispatching nothing.
void DelaySeconds(double seconds);
// Waits, dispatching every pending message after each look at the clock.
void DelaySecondsPumping(double seconds);
