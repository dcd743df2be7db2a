#include "optimization/optimization_run.h"

#include "editor/system_document.h"
#include "optics/image/system_image.h"
#include "optics/system/system_preparation.h"
#include "optimization/system_optimization_problem.h"

namespace {

// The variables and the functions bound to a system for a while, then to
// the systems they had again. The functions keep their records: they are
// described against the design, not against one copy of it.
class TBinding {
 public:
  TBinding(TOptimizationParameters& variables, TOptimizationFunctions& functions,
           TSystemImage& system)
      : variables_(variables),
        functions_(functions),
        variablesSystem_(variables.System()),
        functionsSystem_(functions.System()) {
    variables.SetSystem(&system);
    functions.Rebind(&system);
  }
  ~TBinding() {
    variables_.SetSystem(variablesSystem_);
    functions_.Rebind(functionsSystem_);
  }
  TBinding(const TBinding&) = delete;
  TBinding& operator=(const TBinding&) = delete;

 private:
  TOptimizationParameters& variables_;
  TOptimizationFunctions& functions_;
  TSystemImage* variablesSystem_;
  TSystemImage* functionsSystem_;
};

// The checks on the system the sets are bound to.
std::string CheckBound(TOptimizationParameters& variables, TOptimizationFunctions& functions) {
  variables.RemoveInvalid();
  variables.ReadValues();
  functions.Rebuild();
  const TSystemImage* system = variables.System();
  const int configuration = system ? system->CurrentConfiguration : 0;
  if (functions.SettingImageSurfaceType != 0 && system &&
      variables.Find(configuration, system->Count() - 2, "T") >= 0)
    return "Discrepancy between functions and parameters!\n\nFunctions - place image surface,\n"
           "Parameter - 'T' in last surface.";
  if (variables.Count() == 0) return "It is necessary to set though one parameter!";
  if (functions.GetNumberOfFunctions() == 0) return "It is necessary to set though one function!";
  return {};
}

// A change that gives the document the design of a system of the run; the
// surfaces it brings are not the ones picked.
TSystemDocument::TSelectionChangeFunction DesignOf(const TSystemImage& system) {
  return [&system](TSystemImage& s, TEditorSelection& selection) {
    s.TakeDesign(system);
    selection.Forget();
    return true;
  };
}

}  // namespace

std::string CheckOptimizationStart(TOptimizationParameters& variables,
                                   TOptimizationFunctions& functions,
                                   const TSystemImage& system) {
  TSystemImage copy(system);
  const TBinding binding(variables, functions, copy);
  return CheckBound(variables, functions);
}

TOptimizationRunResult RunOptimization(TSystemDocument& document, const TSystemImage& start,
                                       TOptimizationParameters& variables,
                                       TOptimizationFunctions& functions,
                                       const TOptimizationRunHooks& hooks) {
  TOptimizationRunResult result;
  // What the document shows now, which a run that commits nothing leaves
  // (or puts back) there, and the design the run starts from.
  const TSystemImage shown(document.System());
  const TSystemImage before(start);
  TSystemImage system(start);
  const TBinding binding(variables, functions, system);
  // The pupil is not refitted while the variables move.
  system.Info.AutoSetPupilParameters = 0;
  const int configuration = system.CurrentConfiguration;
  const double lambda = system.Info.LambdaW;
  result.Warning = CheckBound(variables, functions);
  if (!result.Warning.empty()) return result;
  result.Started = 1;

  // Once the poll said stop it goes on saying so, and every evaluation
  // after it fails at once.
  functions.CheckAbort = [&] {
    if (hooks.CheckAbort && !hooks.CheckAbort()) result.Stopped = 1;
    return result.Stopped ? 0 : 1;
  };
  TRuvOptz optimizer(variables.Count(), functions.GetNumberOfFunctions());
  optimizer.Variables = &variables;
  optimizer.Functions = &functions;
  optimizer.Progress = hooks.Progress;
  if (hooks.Threads > 0) optimizer.Threads = hooks.Threads;
  optimizer.LastStage = -1;
  optimizer.Init();
  result.StartMerit = optimizer.Merit;
  // The revision the document had after the last step the run showed; 0
  // while it showed none.
  std::uint64_t showing = 0;
  while (functions.CheckAbort() && !optimizer.IsFinished() && optimizer.Iterate()) {
    ++result.Iterations;
    if (functions.ShowEachStep) {
      system.ApplyConfiguration(configuration);
      document.Restore(DesignOf(system));
      showing = document.Revision();
    }
  }
  optimizer.FlushProgress();
  if (hooks.Progress) hooks.Progress->SetGauge(100);
  result.Merit = optimizer.Merit;
  result.Fault = functions.Failure.Report();
  functions.CheckAbort = nullptr;
  PrepareSystem(system, lambda, 1, 0);
  functions.RestoreEditorConfiguration(configuration);

  if (result.Stopped || !result.Fault.empty()) {
    // A step another window made meanwhile is the user's and stays.
    if (showing != 0 && document.Revision() == showing) document.Restore(DesignOf(shown));
    return result;
  }
  document.Apply(DesignOf(before), "Before optimization");
  const int steps = document.UndoRing().UndoCounter;
  document.Apply(DesignOf(system), "Optimization");
  result.Committed = document.UndoRing().UndoCounter != steps ? 1 : 0;
  return result;
}
