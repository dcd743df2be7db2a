// ".par" optimisation variables: read against a system, then their values
// taken from it as the optimiser does before a run.

#include "fuzz/fuzz_input.h"
#include "fuzz/sample_system.h"
#include "optimization/optimization_parameters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const std::string path = fuzz::InputFile(data, size, "variables.par");
  TSystemImage system = fuzz::Singlet();
  TOptimizationParameters variables;
  variables.SetSystem(&system);
  if (variables.ReadFile(path)) variables.ReadValues();
  return 0;
}
