#pragma once
// Synthetic problems for the damped-least-squares engine: operands given as a
// function of the variables, bounds and targets in plain vectors, and a
// log of what the engine asked for.
#include <functional>
#include <limits>
#include <vector>

#include "optimization/damped_least_squares.h"

class TSyntheticProblem : public TOptz {
 public:
  using TOperands = std::function<void(const std::vector<double>& x, double* f)>;

  TSyntheticProblem(std::vector<double> start, int funcs, TOperands operands)
      : TOptz(static_cast<int>(start.size()), funcs),
        x(std::move(start)),
        lower(x.size(), -std::numeric_limits<double>::max()),
        upper(x.size(), std::numeric_limits<double>::max()),
        targets(static_cast<std::size_t>(funcs), 0.0),
        weights(static_cast<std::size_t>(funcs), 1.0),
        operands_(std::move(operands)) {}

  // Settings Prepare hands the engine; negative leaves the engine's own.
  int mode = -1;
  double damping = -1.0, minImprovement = -1.0;
  // Probes on copies of x when set, else in place.
  bool probes = false;
  // Stage-3 evaluations see the damping weights through this.
  std::function<void(TSyntheticProblem&)> onTrial;
  // Answers 0 for the first so many derivative evaluations.
  int failDerivatives = 0;

  std::vector<double> x, lower, upper, targets, weights;
  std::vector<int> stages;  // stage of every Evaluate call

  int Prepare() override {
    if (mode >= 0) DampingMode = mode;
    if (damping >= 0.0) Damping = damping;
    if (minImprovement >= 0.0) MinImprovement = minImprovement;
    return 1;
  }
  int Evaluate(int stage, int) override {
    stages.push_back(stage);
    if (stage == StageDerivative && failDerivatives > 0) {
      --failDerivatives;
      return 0;
    }
    if (stage == StageDamping && onTrial) onTrial(*this);
    operands_(x, f.data());
    return 1;
  }
  int ReportIteration() override { return 1; }
  void GetVariables(double* out) override {
    for (int i = 0; i < nVars; ++i) out[i] = x[i];
  }
  double GetVariable(int i) override { return x[i]; }
  void SetVariables(const double* in) override {
    for (int i = 0; i < nVars; ++i) x[i] = in[i];
  }
  void SetVariable(int i, double value, double) override { x[i] = value; }
  double UpperBound(int i) override { return upper[i]; }
  double LowerBound(int i) override { return lower[i]; }
  double Target(int j) override { return targets[j]; }
  double Weight(int j) override { return weights[j]; }

  int ProbeSlots(int count) override { return probes ? count : 0; }
  int EvaluateProbe(int, int i, double value, double* out) override {
    std::vector<double> probe = x;
    probe[i] = value;
    operands_(probe, out);
    return 1;
  }

  // Runs Init, then Iterate until it stops; the number of accepted steps.
  int Run(int most = 100) {
    Init();
    int accepted = 0;
    while (accepted < most && Merit > MeritTarget && Iterate()) ++accepted;
    return accepted;
  }

 private:
  TOperands operands_;
};
