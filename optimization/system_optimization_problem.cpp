#include "optimization/system_optimization_problem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/number_formatting.h"
#include "foundation/thread_pool.h"
#include "optics/image/system_image.h"

namespace {

// A step this small is lost in the value: the footprint rules give a better one.
constexpr double kSmallestStep = 1e-9;
// A footprint height below this is no height at all.
constexpr double kSmallestFootprint = 1e-6;
constexpr double kRelativeStep = 0.001;
// Operand texts, the gauge and the time are shown at most this often; stage
// changes and accepted iterations always.
constexpr auto kProgressInterval = std::chrono::milliseconds(40);

}  // namespace

std::string ElapsedTimeText(long long milliseconds) {
  const long long s = static_cast<long long>((static_cast<double>(milliseconds) + 0.5) * 0.001);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((s % 3600) / 60),
                static_cast<int>(s % 60));
  return text;
}

// A worker of its own for probes: a copy of the system with the variables
// and functions bound to it.
struct TRuvOptz::TProbe {
  TSystemImage system;
  TOptimizationParameters variables;
  TOptimizationFunctions functions;
};

TRuvOptz::TRuvOptz(int vars, int funcs)
    : TOptz(vars, funcs),
      CurrentValues(std::max(vars, 0)),
      start_(std::chrono::steady_clock::now()),
      shown_(start_ - kProgressInterval) {
  Threads = TThreadPool::Shared().Threads();
}

TRuvOptz::~TRuvOptz() = default;

int TRuvOptz::IsFinished() const {
  return Iteration >= MaxIterations || Merit <= MeritTarget ? 1 : 0;
}

int TRuvOptz::Prepare() {
  MaxIterations = 100;
  MaxTrials = 35;
  MinImprovement = 0.01;
  MeritTarget = 1e-16;
  DampingMode = 1;
  Damping = 1e-6;
  DampingGrowth = 5.0;
  Penalty = 0.0;
  Improvement = 0.0;
  GetVariables(CurrentValues.data());
  return 1;
}

double TRuvOptz::GetVariable(int i) { return Variables->Value(i); }

void TRuvOptz::GetVariables(double* x) {
  for (int i = 0; i < nVars; ++i) x[i] = GetVariable(i);
}

void TRuvOptz::SetVariable(int i, double value, double) {
  // A refused value leaves the record and the system as they were, and the
  // engine reads the old value back.
  if (Variables->Apply(i, value)) CurrentValues[i] = value;
}

void TRuvOptz::SetVariables(const double* x) {
  for (int i = 0; i < nVars; ++i) SetVariable(i, x[i], x[i] - CurrentValues[i]);
}

double TRuvOptz::UpperBound(int i) { return Variables->Right(i); }
double TRuvOptz::LowerBound(int i) { return Variables->Left(i); }
double TRuvOptz::Target(int j) { return Functions->Target(j); }
double TRuvOptz::Weight(int j) { return Functions->Weight(j); }

double TRuvOptz::DerivativeStep(int i, double value) {
  const double h = value * kRelativeStep;
  if (std::fabs(h) >= kSmallestStep) return h;
  const TParameterDescription p = Variables->Get(i);
  const Mem<DPOINT3>& footprints = Functions->Footprint;
  if (p.Surf < 0 || p.Surf >= footprints.Count() || p.Type.empty()) return kSmallestStep;
  const DPOINT3 F = footprints[p.Surf];
  if (std::fabs(F.y) <= kSmallestFootprint) return kSmallestStep;
  if (p.Type[0] == 'R') return (1.0 - value * F.x) / (F.y * F.y) * kRelativeStep;
  const TSystemImage* system = Variables->System();
  double step = 0.0;
  if (p.Type[0] == 'A' && system && p.Surf < system->Count() &&
      system->Surface(p.Surf)->Shape().CoefficientStep(ParameterOrder(p.Type), F.x, F.y,
                                                       kRelativeStep, &step))
    return step;
  return kSmallestStep;
}

bool TRuvOptz::Due() {
  const auto now = std::chrono::steady_clock::now();
  if (now - shown_ < kProgressInterval) return false;
  shown_ = now;
  return true;
}

void TRuvOptz::ShowStage(int stage) {
  if (stage == LastStage) return;
  LastStage = stage;
  static const char* const texts[] = {"Computing 1-st step", "Computing iteration init. data",
                                      "Computing derivatives", "Damping step process",
                                      "Constrains violation"};
  if (stage == StageFirst) {
    OperandCounter = 0;
    OperandTotal = nFuncs;
  } else if (stage == StageIterationData) {
    OperandCounter = 0;
    OperandTotal = (nVars + MaxTrials + 2) * nFuncs;
  }
  OperandTotal = std::max(OperandTotal, 1);
  if (Progress && stage >= 0 && stage <= StageRestore) Progress->SetText(ProgressStage, texts[stage]);
}

void TRuvOptz::ShowVariable(const std::string& text) {
  pendingVariable_ = text;
  pending_ = true;
}

std::string TRuvOptz::ElapsedText() const {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return ElapsedTimeText(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void TRuvOptz::ShowTime() {
  if (Progress) Progress->SetText(ProgressTime, ElapsedText());
}

void TRuvOptz::FlushProgress() {
  if (!Progress || !pending_) return;
  Progress->SetText(ProgressVariable, pendingVariable_);
  if (nFuncs > 0) Progress->SetText(ProgressOperand, IntToText(nFuncs - 1));
  Progress->SetGauge(static_cast<int>(OperandCounter * 100.0 / OperandTotal + 0.5));
  ShowTime();
  pending_ = false;
}

void TRuvOptz::CountOperands() {
  OperandCounter += nFuncs;
  pending_ = true;
  if (Due()) FlushProgress();
}

int TRuvOptz::Evaluate(int stage, int index) {
  ShowStage(stage);
  if (stage == StageDerivative) {
    ShowVariable(IntToText(index + 1));
  } else if (stage == StageDamping || stage == StageRestore) {
    const double largest = d.empty() ? 0.0 : *std::max_element(d.begin(), d.end());
    ShowVariable(DoubleToText(largest, 9, 3, 1e-12));
  }
  if (!Functions->Evaluate()) return 0;
  for (int j = 0; j < nFuncs; ++j) f[j] = Functions->Value(j);
  CountOperands();
  return 1;
}

int TRuvOptz::ReportIteration() {
  FlushProgress();
  if (!Progress) return 1;
  Progress->SetText(ProgressIteration, IntToText(Iteration));
  Progress->SetText(ProgressMerit, DoubleToText(Merit, 9, 3, 1e-15));
  Progress->SetText(ProgressPreviousMerit, DoubleToText(PreviousMerit, 9, 3, 1e-15));
  Progress->SetText(ProgressUnweightedMerit,
                    std::string("( ") + DoubleToText(UnweightedMerit, 9, 3, 1e-15) + " )");
  Progress->SetText(ProgressPreviousUnweightedMerit,
                    std::string("( ") + DoubleToText(PreviousUnweightedMerit, 9, 3, 1e-15) + " )");
  Progress->SetText(ProgressImprovement, DoubleToText(Improvement, 9, 3, 1e-8));
  ShowTime();
  return 1;
}

int TRuvOptz::ProbeSlots(int count) {
  if (!Variables || !Functions || !Variables->System()) return 0;
  while (static_cast<int>(probes_.size()) < count) probes_.push_back(std::make_unique<TProbe>());
  return count;
}

int TRuvOptz::EvaluateProbe(int slot, int i, double value, double* out) {
  TProbe& probe = *probes_[slot];
  // Afresh from the iteration's point, whatever this worker probed before.
  probe.system = *Variables->System();
  probe.variables.Table = Variables->Table;
  probe.variables.SetSystem(&probe.system);
  probe.functions = *Functions;
  probe.functions.Rebind(&probe.system);
  // The run's abort check belongs to the caller's thread, which asks it
  // before the probes start.
  probe.functions.CheckAbort = [] { return 1; };
  probe.variables.Apply(i, value);
  if (!probe.functions.Evaluate()) return 0;
  for (int j = 0; j < nFuncs; ++j) out[j] = probe.functions.Value(j);
  return 1;
}

void TRuvOptz::ReportProbe(int i) {
  ShowStage(StageDerivative);
  ShowVariable(IntToText(i + 1));
  CountOperands();
}
