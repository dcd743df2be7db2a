// .os system files: read into a fresh system as the editor opens them.

#include "fuzz/fuzz_input.h"
#include "optics/system/optical_system.h"
#include "optics/system/system_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const std::string path = fuzz::InputFile(data, size, "system.os");
  TOpticalSystem system;
  ReadSystemFile(system, path.c_str(), 1);
  return 0;
}
