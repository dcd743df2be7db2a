#pragma once
// The run behind the optimisation panel's "Start", without its windows: the
// checks, the loop of the engine and the report of a failed evaluation.
//
// The run works on a system of its own, a copy of the design it starts from
// (the properties folder's draft, or the document's system), to which the
// variables and the functions are bound while it goes on; the document's
// system is never the one that moves. A step shown with "Show each step"
// reaches the document without an undo step (Restore); a run that ends by
// itself without a fault commits its result as the one undo step
// "Optimization", after the step "Before optimization" that holds the
// design it started from when that was not yet the document's (edits of the
// folder not applied). A run stopped by the abort poll, or one whose last
// evaluation failed, leaves the document as it was before the run: the
// views show again what they showed and no step is recorded.
#include <functional>
#include <string>

#include "editor/document_subscription.h"
#include "optimization/optimization_functions.h"
#include "optimization/optimization_parameters.h"
#include "optimization/optimization_progress.h"

struct TOptimizationRunHooks {
  // Pumps messages and answers 0 once the user stopped the run.
  std::function<int()> CheckAbort;
  TOptimizationProgress* Progress = nullptr;
  // Threads for the derivative probes; 0 for one per core.
  int Threads = 0;
};

struct TOptimizationRunResult {
  int Started = 0;        // 0: a check refused the run (Warning holds why)
  int Iterations = 0;     // accepted iterations
  int Stopped = 0;        // 1: the abort poll ended the run
  int Committed = 0;      // 1: the result is the document's step "Optimization"
  std::string Warning;    // the check's message, caption "Warning"
  std::string Fault;      // "System optimization is fault!..." or empty
  double Merit = 0.0;     // weighted merit at the end
  double StartMerit = 0.0;
};

// The message of the first check that refuses a run from system in its
// current configuration; empty when it may start. Drops invalid variables
// and reads the values, on a copy of system: system itself stays as it is.
std::string CheckOptimizationStart(TOptimizationParameters& variables,
                                   TOptimizationFunctions& functions,
                                   const TSystemImage& system);

// Runs the optimiser from start (copied first, so it may be the document's
// own system). variables and functions are bound again to the systems they
// had when it returns.
TOptimizationRunResult RunOptimization(TSystemDocument& document, const TSystemImage& start,
                                       TOptimizationParameters& variables,
                                       TOptimizationFunctions& functions,
                                       const TOptimizationRunHooks& hooks);
