#include "optimization/optimization_run.h"

#include "optics/system/system_preparation.h"
#include "optimization/ruv_optz.h"

std::string CheckOptimizationStart(TOptimizationParameters& variables,
                                   TOptimizationFunctions& functions, int configuration) {
  variables.RemoveInvalid();
  variables.ReadValues();
  functions.Rebuild();
  const TSystemImage* system = variables.System();
  if (functions.SettingImageSurfaceType != 0 && system &&
      variables.Find(configuration, system->Count() - 2, "T") >= 0)
    return "Discrepancy between functions and parameters!\n\nFunctions - place image surface,\n"
           "Parameter - 'T' in last surface.";
  if (variables.Count() == 0) return "It is necessary to set though one parameter!";
  if (functions.GetNumberOfFunctions() == 0) return "It is necessary to set though one function!";
  return {};
}

TOptimizationRunResult RunOptimization(TSystemDocument& document,
                                       TOptimizationParameters& variables,
                                       TOptimizationFunctions& functions,
                                       const TOptimizationRunHooks& hooks) {
  TOptimizationRunResult result;
  TSystemImage& system = document.System();
  variables.SetSystem(&system);
  functions.SetSystem(&system);
  const int configuration = system.CurrentConfiguration;
  const double lambda = system.Info.LambdaW;
  result.Warning = CheckOptimizationStart(variables, functions, configuration);
  if (!result.Warning.empty()) return result;
  result.Started = 1;
  auto unchanged = [](TSystemImage&) { return true; };
  document.Apply(unchanged, "Before optimization");

  functions.CheckAbort = hooks.CheckAbort ? hooks.CheckAbort : [] { return 1; };
  TRuvOptz optimizer(variables.Count(), functions.GetNumberOfFunctions());
  optimizer.Variables = &variables;
  optimizer.Functions = &functions;
  optimizer.Progress = hooks.Progress;
  if (hooks.Threads > 0) optimizer.Threads = hooks.Threads;
  optimizer.LastStage = -1;
  optimizer.Init();
  result.StartMerit = optimizer.Merit;
  while (functions.CheckAbort() && !optimizer.IsFinished() && optimizer.Iterate()) {
    ++result.Iterations;
    // The views follow each step without an undo step of its own, so the
    // ring keeps "Before optimization" however long the run.
    if (functions.ShowEachStep) {
      system.ApplyConfiguration(configuration);
      document.Restore(unchanged);
    }
  }
  optimizer.FlushProgress();
  if (hooks.Progress) hooks.Progress->SetGauge(100);
  result.Merit = optimizer.Merit;
  result.Fault = functions.Failure.Report();
  PrepareSystem(system, lambda, 1, 0);
  functions.RestoreEditorConfiguration(configuration);
  document.Apply(unchanged, "Optimization");
  functions.CheckAbort = nullptr;
  return result;
}
