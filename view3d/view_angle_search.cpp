#include "view3d/view_angle_search.h"

#include <cmath>
#include <functional>

#include "foundation/geometry.h"
#include "foundation/random_numbers.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kStarts = 10;
constexpr double kFirstBound = 1e20;
constexpr double kGradientStep = 0.001;
constexpr double kFlatGradient = 1e-10;
constexpr double kStepShrink = 0.7;
constexpr double kGoal = 0.0001;
constexpr int kEvaluationLimit = 1000;

int evaluations = 0;

DPOINT3 Rotated(const DPOINT3& angles, DPOINT3 u) { return ViewPlacement(angles, {}).PointToGlobal(u); }

double SquaredDistance(DPOINT3 a, DPOINT3 b) {
  const DPOINT3 d = a - b;
  return Dot(d, d);
}

bool Normalise(DPOINT3& v) {
  const double length = Length(v);
  if (!(length > 0.0) || !std::isfinite(length)) return false;
  v = (1.0 / length) * v;
  return true;
}

using Misfit = std::function<double(const DPOINT3&)>;

void Gradient(const Misfit& f, const DPOINT3& x, double grad[3]) {
  const double f0 = f(x);
  for (int k = 0; k < 3; ++k) {
    DPOINT3 y = x;
    (k == 0 ? y.x : k == 1 ? y.y : y.z) += kGradientStep;
    grad[k] = (f(y) - f0) / kGradientStep;
  }
}

double& Component(DPOINT3& a, int k) { return k == 0 ? a.x : k == 1 ? a.y : a.z; }

int Search(const Misfit& misfit, DPOINT3& out) {
  evaluations = 0;
  TRandomStream random;
  DPOINT3 best;
  double bestMisfit = kFirstBound;
  for (int s = 0; s < kStarts; ++s) {
    out.x = random.Uniform(-kPi, kPi);
    out.y = random.Uniform(-kPi, kPi);
    out.z = random.Uniform(-kPi, kPi);
    const double f = misfit(out);
    if (f < bestMisfit) {
      bestMisfit = f;
      best = out;
    }
  }
  DPOINT3 x = best;
  out = x;
  double f = misfit(x);
  do {
    f = misfit(x);
    double g[3];
    Gradient(misfit, x, g);
    double s = 1.0;
    DPOINT3 y;
    for (;;) {
      if (evaluations > kEvaluationLimit) {
        out = x;
        return 0;
      }
      for (int k = 0; k < 3; ++k)
        if (std::fabs(g[k]) > kFlatGradient) Component(y, k) = Component(x, k) - s * f / g[k];
      const double fy = misfit(y);
      if (fy > f) {
        s *= kStepShrink;
        continue;
      }
      x = y;
      f = fy;
      break;
    }
  } while (!(f < kGoal));
  for (int k = 0; k < 3; ++k) Component(x, k) -= std::trunc(Component(x, k) / (2 * kPi)) * 2 * kPi;
  out = x;
  return 1;
}

}  // namespace

double AxisMisfit(const DPOINT3& angles, DPOINT3 u, DPOINT3 t) {
  ++evaluations;
  return SquaredDistance(Rotated(angles, u), t);
}

double PairMisfit(const DPOINT3& angles, DPOINT3 u1, DPOINT3 t1, DPOINT3 u2, DPOINT3 t2) {
  ++evaluations;
  return SquaredDistance(Rotated(angles, u1), t1) + SquaredDistance(Rotated(angles, u2), t2);
}

void AxisMisfitGradient(const DPOINT3& angles, DPOINT3 u, DPOINT3 t, double grad[3]) {
  Gradient([&](const DPOINT3& a) { return AxisMisfit(a, u, t); }, angles, grad);
}

void PairMisfitGradient(const DPOINT3& angles, DPOINT3 u1, DPOINT3 t1, DPOINT3 u2, DPOINT3 t2,
                        double grad[3]) {
  Gradient([&](const DPOINT3& a) { return PairMisfit(a, u1, t1, u2, t2); }, angles, grad);
}

int ViewAngleSearchEvaluations() { return evaluations; }

int ViewAngleSearch(DPOINT3 u, DPOINT3 t, DPOINT3& out) {
  if (!Normalise(u) || !Normalise(t)) {
    evaluations = 0;
    out = DPOINT3{};
    return 0;
  }
  return Search([&](const DPOINT3& a) { return AxisMisfit(a, u, t); }, out);
}

int ViewAngleSearchPair(DPOINT3 u1, DPOINT3 t1, DPOINT3 u2, DPOINT3 t2, DPOINT3& out) {
  if (!Normalise(u1) || !Normalise(t1) || !Normalise(u2) || !Normalise(t2)) {
    evaluations = 0;
    out = DPOINT3{};
    return 0;
  }
  return Search([&](const DPOINT3& a) { return PairMisfit(a, u1, t1, u2, t2); }, out);
}

void PrismFaceGeometry(double a, double b, double gamma, DPOINT3& normalA, DPOINT3& alongA, DPOINT3& midA) {
  const double c = std::sqrt(a * a + b * b - 2 * a * b * std::cos(gamma));
  const double h = c > 0.0 ? std::sin(gamma) * a * b / c : 0.0;
  const double d = -std::sqrt(std::fabs(a * a - h * h));
  normalA = {0.0, h, d};
  alongA = {0.0, -0.5 * d, 0.5 * h};
  midA = {0.0, 0.5 * d, 0.5 * h};
}

int PrismPlacement(double a, double b, double gamma, DPOINT3 axis, DPOINT3 yAxis, DPOINT3 position,
                   DPOINT3& angles, DPOINT3& shift) {
  DPOINT3 normalA, alongA, midA;
  PrismFaceGeometry(a, b, gamma, normalA, alongA, midA);
  const int found = ViewAngleSearchPair(normalA, axis, alongA, yAxis, angles);
  const DPOINT3 m = Rotated(angles, midA);
  shift = position - m;
  return found;
}
