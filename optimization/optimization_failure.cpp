#include "optimization/optimization_failure.h"

#include <cmath>
#include <cstdio>

namespace {

// Heights are kept to the hundredth, cut towards zero.
double Hundredths(double a) { return std::trunc(a * 100.0) * 0.01; }

}  // namespace

void TOptimizationFailure::Clear() {
  RaysMissSurface = ChiefRayLost = RaysTotalReflection = GeneralParametersFailed = 0;
  PreparationFailed = 0;
  AbsentGlasses.clear();
  PassedMaximum = LostMinimum = 0.0;
}

int TOptimizationFailure::IsFailed() const {
  return RaysMissSurface || ChiefRayLost || RaysTotalReflection || GeneralParametersFailed ||
                 PreparationFailed || !AbsentGlasses.empty()
             ? 1
             : 0;
}

void TOptimizationFailure::KeepLostMinimum(double h) {
  const double a = std::fabs(h);
  if (LostMinimum == 0.0)
    LostMinimum = a;
  else if (a < LostMinimum)
    LostMinimum = Hundredths(a);
}

void TOptimizationFailure::KeepPassedMaximum(double h) {
  const double a = std::fabs(h);
  if (a > PassedMaximum) PassedMaximum = Hundredths(a);
}

std::string TOptimizationFailure::Report() const {
  if (!IsFailed()) return {};
  std::string text = "System optimization is fault!\n\n       Motive:\n";
  int n = 0;
  auto motive = [&](int present, const std::string& words) {
    if (present) text += std::to_string(++n) + ". " + words + "\n";
  };
  motive(!AbsentGlasses.empty(), "Glasses absent or not transparent: " + AbsentGlasses);
  motive(PreparationFailed, "The system cannot be prepared for computation");
  motive(GeneralParametersFailed, "Do not calculate general parameters");
  motive(ChiefRayLost, "Chief ray does not pass");
  motive(RaysMissSurface, "There are rays without an intersection with optical surfaces");
  motive(RaysTotalReflection, "There are rays with internal reflection");
  if (LostMinimum != 0.0) {
    text += "\n       Advice:\n";
    char line[96];
    std::snprintf(line, sizeof line, "1. Decrease pupil diameter by value %g mm\n",
                  PupilDecrease());
    text += line;
    text += "2. Repeat the optimization process again";
  }
  return text;
}
