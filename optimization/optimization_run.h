#pragma once
// The run behind the optimisation panel's "Start", without its windows: the
// checks, the undo step "Before optimization", the loop of the engine over
// the document's system, and the report of a failed evaluation. The system
// changes only while the run goes on; the views are told through the
// document, after each step when "Show each step" asks for it and once at
// the end, which records the optimised system as the undo step
// "Optimization".
#include <functional>
#include <string>

#include "editor/system_document.h"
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
  std::string Warning;    // the check's message, caption "Warning"
  std::string Fault;      // "System optimization is fault!..." or empty
  double Merit = 0.0;     // weighted merit at the end
  double StartMerit = 0.0;
};

// The message of the first check that refuses a run in this configuration;
// empty when it may start. Drops invalid variables and reads the values.
std::string CheckOptimizationStart(TOptimizationParameters& variables,
                                   TOptimizationFunctions& functions, int configuration);

TOptimizationRunResult RunOptimization(TSystemDocument& document,
                                       TOptimizationParameters& variables,
                                       TOptimizationFunctions& functions,
                                       const TOptimizationRunHooks& hooks);
