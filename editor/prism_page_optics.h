#pragma once
// The optics of the "Dispersion prism" page: the chief ray's passage through
// a prism of apex angle A (top) and index n, by Snell's law at both faces,
//
//   sin i1 = n sin r1,  r2 = A + r1,  sin i2 = n sin r2,
//   deviation = -i1 + r1 + i2 - r2,
//
// and the symmetric passage of minimum deviation, i1 = -(A + D)/2 with
// D = 2 asin(n sin(A/2)) - A. Angles on the page are in the displayed unit
// (factor radians per unit); i1, r1, r2, i2 are kept in radians.

#include <numbers>

class TPrismOptics {
 public:
  // A deviation that cannot be computed: the chief ray does not leave.
  static constexpr double kNotComputed = 1.797693e+308;
  // Rounds of the backward solution for the apex before it gives up.
  static constexpr int kMaxSolveRounds = 2000;
  // Uncomputable steps the backward solution takes before it gives up.
  static constexpr int kMaxUncomputableSteps = 10;
  // The solution is reached when the deviation agrees to this, radians.
  static constexpr double kSolveTolerance = 1e-6;

  // The deviation in the displayed unit, or kNotComputed; with minimum
  // deviation on, the incidence becomes that of the symmetric passage.
  // Sets computable (the folder's Ok and Apply follow it).
  double ComputeDeviation();
  // Changes the apex until the deviation is target. 1 when reached; 0 when
  // it gives up, with apex, incidence and deviation as they were before.
  int SolveTop(double target);
  // Converts incidence and apex to the new unit and recomputes.
  void SetUnitFactor(double radiansPerUnit);

  double n = 1.0;
  double incidence = 0.0;  // of the chief ray on the first face
  double deviation = 0.0;
  double top = 0.0;        // the apex angle
  double factor = std::numbers::pi / 180.0;  // radians per displayed unit: "grad"
  bool minDeviation = true;
  bool computable = true;
  double i1 = 0.0, r1 = 0.0, r2 = 0.0, i2 = 0.0;
};
