#include "synthesis/aperiodical_filter.h"

#include <cmath>

void TAperiodicalFilter::SetParameters(double step, double constant, double initialValue) {
  timeStep = step;
  timeConstant = constant;
  Design(initialValue);
}

void TAperiodicalFilter::Design(double initialValue) {
  if (timeStep == 0.0 || timeConstant == 0.0) {
    a = 0.0;
    b0 = 1.0;
    b1 = 0.0;
  } else {
    const double r = timeStep / timeConstant, e = std::exp(-r);
    a = e;
    b0 = 1.0 - (1.0 - e) / r;
    b1 = (1.0 - e) / r - e;
  }
  Reset(initialValue);
}

double TAperiodicalFilter::Step(double input) {
  const double y = a * previousOutput + b0 * input + b1 * previousInput;
  previousOutput = y;
  previousInput = input;
  return y;
}
