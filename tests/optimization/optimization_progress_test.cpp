// What an optimisation of the singlet shows, step by step, through a sink
// that keeps every text: stage texts only when the stage changes, the
// variable being probed, and the same final texts however many steps the
// throttling held back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "optimization/system_optimization_problem.h"
#include "tests/optimization/optics_fixture.h"

namespace {

class TRecordedProgress : public TOptimizationProgress {
 public:
  void SetText(int id, const std::string& text) override {
    texts.emplace_back(id, text);
    last[id] = text;
  }
  void SetGauge(int position) override { gauge.push_back(position); }
  std::vector<std::pair<int, std::string>> texts;
  std::map<int, std::string> last;
  std::vector<int> gauge;
};

class OptimizationProgressTest : public OpticsFixture {};

TEST_F(OptimizationProgressTest, StageTextsAppearWhenTheStageChanges) {
  Open("singlet");
  AddVariable("R", 1);
  AddVariable("R", 2);
  Weigh(&TFunctionsParameters::Focus, 95.0, 1.0);
  variables_.ReadValues();
  functions_.CheckAbort = [] { return 1; };
  TRecordedProgress progress;
  TRuvOptz optimizer(variables_.Count(), functions_.GetNumberOfFunctions());
  optimizer.Variables = &variables_;
  optimizer.Functions = &functions_;
  optimizer.Progress = &progress;
  optimizer.Init();
  ASSERT_EQ(optimizer.Iterate(), 1);
  optimizer.FlushProgress();
  std::vector<std::string> stages;
  for (const auto& [id, text] : progress.texts)
    if (id == ProgressStage) stages.push_back(text);
  // Two derivative probes, one trial: each stage written once, in order.
  EXPECT_EQ(stages, (std::vector<std::string>{"Computing 1-st step", "Computing iteration init. data",
                                               "Computing derivatives", "Damping step process"}));
  EXPECT_EQ(progress.last[ProgressIteration], "1");
  EXPECT_EQ(progress.last[ProgressOperand], "0");
  // The trial shows the largest damping weight, the engine's own.
  EXPECT_FALSE(progress.last[ProgressVariable].empty());
  // Operands counted against (variables + trials + 2) x operands.
  ASSERT_FALSE(progress.gauge.empty());
  EXPECT_EQ(progress.gauge.back(), static_cast<int>(4 * 100.0 / ((2 + 35 + 2) * 1) + 0.5));
}

}  // namespace
