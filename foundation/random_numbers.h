#pragma once
// Random numbers come from integer streams: a linear congruential generator
// s := s * 22695477 + 1 (mod 2^32) that starts at 1 and yields bits 16..30 of
// s, 0 ... 32767. A stream is never seeded, so every run draws the same
// sequence and results can be reproduced.
//
// A computation that runs beside others draws from a stream of its own; the
// free functions draw from the program's one stream, for the interface
// thread.

#include <cstdint>

constexpr int kRandomMax = 32767;

class TRandomStream {
 public:
  // The next integer, 0 ... kRandomMax.
  int Integer();
  // Back to the state at start-up.
  void Reset() { state_ = kInitialState; }

  // Uniform on [a, b], both ends reachable.
  double Uniform(double a, double b);
  // Uniform with the given mean and standard deviation.
  double UniformSigma(double mean, double sigma);
  // Approximately normal, from a table of quantiles; always within mean ± 3 sigma.
  double Gauss(double mean, double sigma);

 private:
  static constexpr std::uint32_t kInitialState = 1;
  double UnitDraw() { return static_cast<double>(Integer()) / kRandomMax; }

  std::uint32_t state_ = kInitialState;
};

// The program's stream.
TRandomStream& ProgramRandomStream();

inline int RandomInteger() { return ProgramRandomStream().Integer(); }
inline void ResetRandomSource() { ProgramRandomStream().Reset(); }
inline double RandomUniform(double a, double b) { return ProgramRandomStream().Uniform(a, b); }
inline double RandomUniformSigma(double mean, double sigma) {
  return ProgramRandomStream().UniformSigma(mean, sigma);
}
inline double RandomGauss(double mean, double sigma) {
  return ProgramRandomStream().Gauss(mean, sigma);
}
