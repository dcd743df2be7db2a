#pragma once
// What went wrong in the last evaluation of the merit functions, and the
// words the run uses to tell the user.
#include <string>

struct TOptimizationFailure {
  TOptimizationFailure() { Clear(); }
  int RaysMissSurface = 0;          // a ray missed a surface
  int ChiefRayLost = 0;             // the chief ray of a beam did not pass
  int RaysTotalReflection = 0;      // a ray met total internal reflection
  int GeneralParametersFailed = 0;  // no first-order characteristics
  int PreparationFailed = 0;        // the system could not be prepared
  std::string AbsentGlasses;        // glasses absent or opaque at a wavelength
  double PassedMaximum = 0.0;       // largest |pupil height| of a passing ray, to 0.01
  double LostMinimum = 0.0;         // smallest |pupil height| of a lost ray

  void Clear();
  int IsFailed() const;
  void KeepLostMinimum(double h);
  void KeepPassedMaximum(double h);
  double PupilDecrease() const { return LostMinimum + PassedMaximum; }
  // "System optimization is fault!" with the motives present, numbered from
  // 1, and the advice when a ray was lost; empty when nothing failed.
  std::string Report() const;
};
