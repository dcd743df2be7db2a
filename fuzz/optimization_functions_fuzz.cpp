// ".fun" optimisation functions: read against a system (which builds the
// operand list), then written back.

#include "fuzz/fuzz_input.h"
#include "fuzz/sample_system.h"
#include "optimization/optimization_functions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const std::string path = fuzz::InputFile(data, size, "functions.fun");
  TSystemImage system = fuzz::Singlet();
  TOptimizationFunctions functions;
  functions.SetSystem(&system);
  if (functions.ReadFile(path))
    functions.WriteFile((fuzz::WorkDirectory() / "written.fun").string());
  return 0;
}
