#pragma once
// TAperiodicalFilter: the first-order lag 1 / (1 + T s) discretised for an
// input that varies linearly between samples (ramp-invariant), so that a
// constant input passes with gain 1. With r = step / T and e = exp(-r):
//   y[n] = e y[n-1] + (1 - (1 - e) / r) x[n] + ((1 - e) / r - e) x[n-1]
// A zero step or time constant passes the input unchanged.

class TAperiodicalFilter {
 public:
  TAperiodicalFilter(double timeStep, double timeConstant) { SetParameters(timeStep, timeConstant, 0.0); }

  void SetParameters(double timeStep, double timeConstant, double initialValue);
  // Coefficients from the stored parameters, then Reset(initialValue).
  void Design(double initialValue);
  void Reset(double value) { previousInput = previousOutput = value; }
  double Step(double input);

  double GetTimeConstant() const { return timeConstant; }
  void SetTimeConstant(double value) { timeConstant = value; }  // Design follows
  double GetTimeStep() const { return timeStep; }
  void SetTimeStep(double value) { timeStep = value; }  // Design follows

  double a = 0.0, b0 = 1.0, b1 = 0.0;
  double timeConstant = 0.0;
  double timeStep = 0.0;
  double previousInput = 0.0;
  double previousOutput = 0.0;
};
