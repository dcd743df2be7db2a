#pragma once
// TOptz: damped least squares over n bounded real variables and m operands.
// It drives the operands f_j towards their targets T_j by minimising the
// weighted merit
//
//   merit = Σ_j (W_j · (T_j − f_j))²
//
// with forward-difference derivatives, the normal equations damped on their
// diagonal and solved by a packed Cholesky factorisation. The engine knows
// nothing of the problem: a derived class reads and writes the variables,
// gives bounds, targets and weights, and evaluates the operands into f.
//
// The caller runs Init once, then Iterate while it wants to go on, reading
// Iteration, MaxIterations, Merit and MeritTarget for its stop test.
//
// Derivative probes (one evaluation per variable) are independent. A problem
// that can evaluate them on state of its own answers ProbeSlots; they then
// run on the shared thread pool, each from the same starting point, so the
// result is the same bit for bit for any number of threads.
#include <vector>

class TOptz {
 public:
  // Stage codes passed to Evaluate.
  enum { StageFirst = 0, StageIterationData = 1, StageDerivative = 2, StageDamping = 3,
         StageRestore = 4 };

  TOptz(int nVars, int nFuncs);
  virtual ~TOptz() = default;
  TOptz(const TOptz&) = delete;
  TOptz& operator=(const TOptz&) = delete;

  // Defaults, the derived class's Prepare, the first evaluation. 1 ready,
  // 0 when the first evaluation failed.
  int Init();
  // One iteration. 1 when an improved point was accepted; 0 when none was
  // found, an evaluation failed or IsBreak answered non-zero.
  int Iterate();

  // Σ (W (T − f))² over the current f, or Σ (T − f)² when weighted is 0.
  double ComputeMerit(int weighted) const;

  // --- operations a problem supplies or overrides --------------------------
  // No caller in the run loop; kept for problems that tidy up after a run.
  virtual void Finish() {}
  // Σ of the squared excursions out of the bounds; doubles the damping weight
  // of every variable out of its bounds.
  virtual double BoundPenalty();
  // Sets every variable out of its bounds onto the bound it passed.
  virtual void ClampToBounds();
  virtual double DerivativeStep(int i, double value);
  virtual int IsBreak() { return 0; }
  virtual int Prepare() = 0;
  // Computes all m operands at the current variables into f; 0 = failure.
  virtual int Evaluate(int stage, int index) = 0;
  virtual int ReportIteration() = 0;
  virtual void GetVariables(double* x) = 0;
  virtual double GetVariable(int i) = 0;
  virtual void SetVariables(const double* x) = 0;
  virtual void SetVariable(int i, double value, double delta) = 0;
  virtual double UpperBound(int i) = 0;
  virtual double LowerBound(int i) = 0;
  virtual double Target(int j) = 0;
  virtual double Weight(int j) = 0;

  // Independent probes. ProbeSlots(count) readies count workers from the
  // current point and answers how many it readied; 0 (the default) has the
  // engine probe in place, one variable after the other. EvaluateProbe
  // computes, on worker slot, the m operands with variable i set to value
  // (every other variable at the current point) into out; 0 = failure. It may
  // run on any thread, side by side with other slots. ReportProbe is then
  // called on the caller's thread for every variable in order.
  virtual int ProbeSlots(int count);
  virtual int EvaluateProbe(int slot, int i, double value, double* out);
  virtual void ReportProbe(int i);

  // --- state ------------------------------------------------------------
  int nVars;
  int nFuncs;
  int MaxIterations = 100;
  int Iteration = 0;
  double MeritTarget = 1e-15;
  double Merit = 0.0;
  double UnweightedMerit = 0.0;
  double PreviousMerit = 0.0;
  double PreviousUnweightedMerit = 0.0;
  double Penalty = 0.0;  // bound penalty of the last trial step
  double GradientNorm = 0.0;
  double PreviousGradientNorm = 0.0;
  int DampingMode = 0;   // 0 additive, 1 multiplicative, 2 estimated, 3 gradient-scaled
  double Damping = 5e-12;
  double DampingGrowth = 5.0;
  int MaxTrials = 35;
  int Trial = 0;
  double MinImprovement = 0.01;
  double Improvement = 0.0;
  // Threads over which probes are spread (ProbeSlots permitting).
  int Threads = 1;

  std::vector<double> f;       // current operand values
  std::vector<double> xSaved;  // variables at the start of the iteration
  std::vector<double> xTrial;
  std::vector<double> h;       // finite-difference steps
  std::vector<double> fBase;   // operand values at the start of the iteration
  std::vector<double> J;       // row i: f(x + h_i e_i) − f(x), not divided by h
  std::vector<double> A;       // normal matrix, lower triangle packed by rows
  std::vector<double> b;       // right-hand side, then the step in units of h
  std::vector<double> d;       // per-variable damping weights

 private:
  int ComputeDerivatives();
  int ProbeInPlace(int i, double v);
  int ProbeOnSlots(int slots);
  // J row i from the perturbed f; adds the row's squared gradient to the norm.
  void TakeDerivativeRow(int i);
  void BuildNormalEquations();
  void DampDiagonal();
  void GrowDamping();
  void RestoreSaved();
  double Residual(int j) const { return Target_[j] - f[j]; }

  // Targets and weights read once an iteration: the problem's answers don't
  // change while it runs, and the normal equations read them m·n² times.
  void ReadTargetsAndWeights();
  std::vector<double> Target_, Weight_;
};

// Solves A·x = b for a symmetric positive-definite A held as its lower
// triangle packed by rows ((i, k), k ≤ i, at i(i+1)/2 + k). A is factorised
// in place (L below the diagonal, 1/L(i,i) on it); b becomes x. *ok = 0
// when A is not positive definite, b then unchanged.
void CholeskySolve(double* A, int n, double* b, int* ok);
