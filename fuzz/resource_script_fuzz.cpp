// Resource scripts: parsed with the preprocessor, and compiled to C++ when
// they are sound.

#include "fuzz/fuzz_input.h"
#include "tools/resource_compiler/code_generator.h"
#include "tools/resource_compiler/script_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const rc::ParseResult result = rc::ParseScript(fuzz::InputFile(data, size, "script.rc"), {});
  if (result.error.empty()) rc::GenerateCode(result.script);
  return 0;
}
