#pragma once
// What an optimisation run shows while it goes on: texts by the control ids
// of the progress viewer and the gauge's position. The viewer implements it;
// a run without a window can use a sink that records or ignores.
#include <string>

// Control ids of the progress viewer the run writes into.
enum TOptimizationProgressId {
  ProgressMerit = 102,
  ProgressPreviousMerit = 103,
  ProgressUnweightedMerit = 104,
  ProgressPreviousUnweightedMerit = 105,
  ProgressIteration = 106,
  ProgressImprovement = 107,
  ProgressStage = 110,
  ProgressOperand = 111,
  ProgressVariable = 112,
  ProgressTime = 114,
};

class TOptimizationProgress {
 public:
  virtual ~TOptimizationProgress() = default;
  virtual void SetText(int id, const std::string& text) = 0;
  // 0 to 100.
  virtual void SetGauge(int position) = 0;
};
