#include "optimization/damped_least_squares.h"

#include <algorithm>
#include <cmath>

#include "foundation/thread_pool.h"

namespace {

// Below this the previous merit counts as zero: no trial can improve on it.
constexpr double kMeritFloor = 1e-14;
// A trial step whose excursion out of the bounds stays at or below this is
// taken as inside them.
constexpr double kPenaltyTolerance = 1e-16;
// Smallest diagonal element after damping, so that a variable that no
// operand feels still gives a solvable system.
constexpr double kSmallestDiagonal = 1e-12;
// A failed derivative evaluation is retried with the step shrunk this much,
// this many times in all.
constexpr double kStepShrink = 0.1;
constexpr int kDerivativeAttempts = 5;
// The damping of mode 2 after its first iteration.
constexpr double kEstimatedDamping = 0.001;

int PackedIndex(int i, int k) { return i * (i + 1) / 2 + k; }

}  // namespace

TOptz::TOptz(int vars, int funcs)
    : nVars(std::max(vars, 0)),
      nFuncs(std::max(funcs, 0)),
      f(nFuncs),
      xSaved(nVars),
      xTrial(nVars),
      h(nVars),
      fBase(nFuncs),
      J(static_cast<std::size_t>(nVars) * nFuncs),
      A(static_cast<std::size_t>(nVars) * (nVars + 1) / 2),
      b(nVars),
      d(nVars),
      Target_(nFuncs),
      Weight_(nFuncs) {}

void TOptz::ReadTargetsAndWeights() {
  for (int j = 0; j < nFuncs; ++j) {
    Target_[j] = Target(j);
    Weight_[j] = Weight(j);
  }
}

double TOptz::ComputeMerit(int weighted) const {
  double sum = 0.0;
  for (int j = 0; j < nFuncs; ++j) {
    const double r = weighted ? Weight_[j] * Residual(j) : Residual(j);
    sum += r * r;
  }
  return sum;
}

int TOptz::Init() {
  MaxIterations = 100;
  MaxTrials = 35;
  Damping = 5e-12;
  DampingMode = 0;
  DampingGrowth = 5.0;
  MinImprovement = 0.01;
  MeritTarget = 1e-15;
  Prepare();
  ReadTargetsAndWeights();
  if (!Evaluate(StageFirst, -1)) return 0;
  if (BoundPenalty() != 0.0) {
    ClampToBounds();
    if (!Evaluate(StageFirst, -1)) return 0;
  }
  Merit = PreviousMerit = ComputeMerit(1);
  UnweightedMerit = PreviousUnweightedMerit = ComputeMerit(0);
  Iteration = 0;
  Trial = 0;
  Penalty = 0.0;
  GradientNorm = PreviousGradientNorm = 0.0;
  std::fill(d.begin(), d.end(), 0.0);
  ReportIteration();
  return 1;
}

double TOptz::DerivativeStep(int, double value) { return value * 0.001; }

double TOptz::BoundPenalty() {
  double penalty = 0.0;
  for (int i = 0; i < nVars; ++i) {
    const double v = GetVariable(i), lower = LowerBound(i), upper = UpperBound(i);
    if (v < lower) {
      d[i] *= 2.0;
      penalty += (lower - v) * (lower - v);
    } else if (v > upper) {
      d[i] *= 2.0;
      penalty += (v - upper) * (v - upper);
    }
  }
  return penalty;
}

void TOptz::ClampToBounds() {
  for (int i = 0; i < nVars; ++i) {
    const double v = GetVariable(i), lower = LowerBound(i), upper = UpperBound(i);
    if (v < lower)
      SetVariable(i, lower, lower - v);
    else if (v > upper)
      SetVariable(i, upper, upper - v);
  }
}

int TOptz::ProbeSlots(int) { return 0; }
int TOptz::EvaluateProbe(int, int, double, double*) { return 0; }
void TOptz::ReportProbe(int) {}

void TOptz::TakeDerivativeRow(int i) {
  double* row = &J[static_cast<std::size_t>(i) * nFuncs];
  double g = 0.0;
  for (int j = 0; j < nFuncs; ++j) {
    row[j] = f[j] - fBase[j];
    g += Weight_[j] * Residual(j) * row[j];
  }
  GradientNorm += g * g;
}

int TOptz::ProbeInPlace(int i, double v) {
  int ok = 0;
  for (int attempt = 0; attempt < kDerivativeAttempts && !ok; ++attempt) {
    SetVariable(i, v + h[i], h[i]);
    ok = Evaluate(StageDerivative, i);
    if (!ok) h[i] *= kStepShrink;
  }
  SetVariable(i, v, -h[i]);
  if (!ok) return 0;
  TakeDerivativeRow(i);
  return 1;
}

int TOptz::ProbeOnSlots(int slots) {
  std::vector<double> start(nVars);
  for (int i = 0; i < nVars; ++i) start[i] = GetVariable(i);
  std::vector<double> probed(static_cast<std::size_t>(nVars) * nFuncs);
  std::vector<char> ok(nVars, 0);
  // Every probe starts from the same point on a worker of its own, so which
  // slot runs it, and in what order, changes nothing in its result.
  TThreadPool::Shared().ParallelFor(slots, 1, [&](std::ptrdiff_t first, std::ptrdiff_t last) {
    for (std::ptrdiff_t slot = first; slot < last; ++slot) {
      const std::ptrdiff_t end = SliceBegin(nVars, slots, static_cast<int>(slot) + 1);
      for (std::ptrdiff_t i = SliceBegin(nVars, slots, static_cast<int>(slot)); i < end; ++i) {
        double* out = &probed[static_cast<std::size_t>(i) * nFuncs];
        for (int attempt = 0; attempt < kDerivativeAttempts && !ok[i]; ++attempt) {
          ok[i] = static_cast<char>(
              EvaluateProbe(static_cast<int>(slot), static_cast<int>(i), start[i] + h[i], out));
          if (!ok[i]) h[i] *= kStepShrink;
        }
      }
    }
  });
  for (int i = 0; i < nVars; ++i) {
    ReportProbe(i);
    if (!ok[i]) return 0;
    std::copy_n(&probed[static_cast<std::size_t>(i) * nFuncs], nFuncs, f.begin());
    TakeDerivativeRow(i);
  }
  return 1;
}

int TOptz::ComputeDerivatives() {
  const bool estimate = DampingMode == 2 && Iteration > 0;
  double s = 0.0;
  if (estimate) {
    for (int i = 0; i < nVars; ++i) s += b[i] * b[i];
    for (int i = 0; i < nVars; ++i) {
      const double* row = &J[static_cast<std::size_t>(i) * nFuncs];
      double g = 0.0;
      for (int j = 0; j < nFuncs; ++j) g += Weight_[j] * Residual(j) * row[j];
      d[i] = g;
    }
  } else {
    std::fill(d.begin(), d.end(), 1.0);
  }
  for (int i = 0; i < nVars; ++i) h[i] = DerivativeStep(i, GetVariable(i));

  GradientNorm = 0.0;
  const int wanted = std::min(std::max(Threads, 1), std::max(nVars, 1));
  const int slots = nVars > 0 ? ProbeSlots(wanted) : 0;
  if (slots > 0) {
    if (IsBreak()) return 0;
    if (!ProbeOnSlots(std::min(slots, wanted))) return 0;
  } else {
    for (int i = 0; i < nVars; ++i) {
      if (IsBreak()) return 0;
      if (!ProbeInPlace(i, GetVariable(i))) return 0;
    }
  }
  GradientNorm = std::sqrt(GradientNorm);

  if (estimate) {
    for (int i = 0; i < nVars; ++i) {
      const double* row = &J[static_cast<std::size_t>(i) * nFuncs];
      double g = 0.0;
      for (int j = 0; j < nFuncs; ++j) g += Weight_[j] * (Target_[j] - fBase[j]) * row[j];
      d[i] = std::fabs(g - d[i]) / (std::sqrt(std::fabs(s - b[i] * b[i])) + std::fabs(b[i]));
    }
  }
  return 1;
}

void TOptz::BuildNormalEquations() {
  for (int i = 0; i < nVars; ++i) {
    const double* ri = &J[static_cast<std::size_t>(i) * nFuncs];
    for (int k = 0; k <= i; ++k) {
      const double* rk = &J[static_cast<std::size_t>(k) * nFuncs];
      double sum = 0.0;
      for (int j = 0; j < nFuncs; ++j) sum += ri[j] * rk[j] * (Weight_[j] * Weight_[j]);
      A[PackedIndex(i, k)] = sum;
    }
    double rhs = 0.0;
    for (int j = 0; j < nFuncs; ++j)
      rhs += (Weight_[j] * Weight_[j]) * (Target_[j] - fBase[j]) * ri[j];
    b[i] = rhs;
  }
}

void TOptz::DampDiagonal() {
  const int mode = DampingMode == 2 ? (Iteration == 0 ? 1 : 0) : DampingMode;
  double scale = 0.0;
  if (mode == 3) {
    double sum = 0.0;
    for (int i = 0; i < nVars; ++i) {
      const double a = A[PackedIndex(i, i)];
      sum += a * a;
    }
    scale = 1.0 / std::sqrt(sum);
  }
  for (int i = 0; i < nVars; ++i) {
    double& a = A[PackedIndex(i, i)];
    switch (mode) {
      case 0:
        a = a + d[i];
        break;
      case 1:
        a = a * (1.0 + d[i]);
        break;
      case 3:
        a = a + std::sqrt(a) * scale * GradientNorm * d[i];
        break;
      default:
        break;
    }
    if (std::fabs(a) < kSmallestDiagonal) a = kSmallestDiagonal;
  }
}

void TOptz::GrowDamping() {
  for (double& w : d) w *= DampingGrowth;
}

void TOptz::RestoreSaved() {
  SetVariables(xSaved.data());
  f = fBase;
}

int TOptz::Iterate() {
  ReadTargetsAndWeights();
  GetVariables(xSaved.data());
  xTrial = xSaved;
  if (!Evaluate(StageIterationData, -1)) return 0;
  fBase = f;
  if (!ComputeDerivatives()) return 0;
  if (IsBreak()) return 0;

  for (double& w : d) w *= Damping;
  if (DampingMode == 2) Damping = kEstimatedDamping;

  bool accepted = false;
  for (Trial = 0; Trial < MaxTrials; ++Trial) {
    if (IsBreak()) break;
    BuildNormalEquations();
    DampDiagonal();
    int ok = 0;
    CholeskySolve(A.data(), nVars, b.data(), &ok);
    if (!ok) {
      GrowDamping();
      RestoreSaved();
      continue;
    }
    GetVariables(xTrial.data());
    for (int i = 0; i < nVars; ++i) xTrial[i] = xTrial[i] + b[i] * h[i];
    SetVariables(xTrial.data());
    Penalty = BoundPenalty();
    if (Penalty > kPenaltyTolerance) {
      // Not grown: the doubled weights of the offending variables shorten
      // the next trial in them alone.
      RestoreSaved();
      continue;
    }
    if (!Evaluate(StageDamping, -1)) {
      GrowDamping();
      RestoreSaved();
      continue;
    }
    Merit = ComputeMerit(1);
    Improvement = 0.0;
    if (std::fabs(PreviousMerit) > kMeritFloor) Improvement = 1.0 - Merit / PreviousMerit;
    // Written so that a NaN improvement (a merit that is not a number) is
    // never taken for a better point.
    if (Improvement > MinImprovement && std::isfinite(Merit)) {
      UnweightedMerit = ComputeMerit(0);
      accepted = true;
      break;
    }
    GrowDamping();
    RestoreSaved();
  }

  if (accepted) {
    ++Iteration;
    ReportIteration();
    PreviousMerit = Merit;
    PreviousUnweightedMerit = UnweightedMerit;
    PreviousGradientNorm = GradientNorm;
    return 1;
  }
  RestoreSaved();
  Evaluate(StageRestore, -1);
  Merit = PreviousMerit;
  UnweightedMerit = PreviousUnweightedMerit;
  GradientNorm = PreviousGradientNorm;
  return 0;
}
