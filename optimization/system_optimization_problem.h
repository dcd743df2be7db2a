#pragma once
// TRuvOptz: the optimisation problem of the edited system on the damped-
// least-squares engine. Its variables are a TOptimizationParameters set, its
// operands a TOptimizationFunctions set, whose evaluation traces the system;
// every evaluation and accepted iteration is shown through a progress sink.
//
// Derivative probes run on copies of the system (one per thread), each made
// afresh from the point of the iteration, so a run gives the same bits for
// any number of threads.
#include <chrono>
#include <memory>
#include <vector>

#include "optimization/damped_least_squares.h"
#include "optimization/optimization_functions.h"
#include "optimization/optimization_parameters.h"
#include "optimization/optimization_progress.h"

class TRuvOptz : public TOptz {
 public:
  TRuvOptz(int nVars, int nFuncs);
  ~TRuvOptz() override;

  // 1 when the iteration limit or the merit target is reached.
  int IsFinished() const;

  double DerivativeStep(int i, double value) override;
  int IsBreak() override { return 0; }
  int Prepare() override;
  int Evaluate(int stage, int index) override;
  int ReportIteration() override;
  void GetVariables(double* x) override;
  double GetVariable(int i) override;
  void SetVariables(const double* x) override;
  void SetVariable(int i, double value, double delta) override;
  double UpperBound(int i) override;
  double LowerBound(int i) override;
  double Target(int j) override;
  double Weight(int j) override;
  int ProbeSlots(int count) override;
  int EvaluateProbe(int slot, int i, double value, double* out) override;
  void ReportProbe(int i) override;

  // Writes what throttling held back, so the texts end as if every step had
  // been shown.
  void FlushProgress();

  int LastStage = -1;
  TOptimizationParameters* Variables = nullptr;
  TOptimizationFunctions* Functions = nullptr;
  TOptimizationProgress* Progress = nullptr;  // may be null
  int OperandCounter = 0;
  int OperandTotal = 1;
  std::vector<double> CurrentValues;

 private:
  struct TProbe;
  // Shows the stage text when the stage changed.
  void ShowStage(int stage);
  void ShowVariable(const std::string& text);
  // Counts nFuncs operands delivered; the gauge, the operand and the time.
  void CountOperands();
  void ShowTime();
  std::string ElapsedText() const;
  bool Due();

  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point shown_;
  std::string pendingVariable_;
  bool pending_ = false;
  std::vector<std::unique_ptr<TProbe>> probes_;
};

// "MM:SS" of whole seconds; the minutes wrap after 59.
std::string ElapsedTimeText(long long milliseconds);
