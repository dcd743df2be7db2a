// A system file read, written and read again: the written file must be
// read back, with the same surfaces and zones. (Values that preparation
// recomputes from what it read, such as Discrete, may move in their last
// digit, so the texts are not compared.)

#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "optics/system/optical_system.h"
#include "optics/system/system_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const std::string path = fuzz::InputFile(data, size, "system.os");
  TOpticalSystem first;
  if (!ReadSystemFile(first, path.c_str(), 0)) return 0;
  const std::string once = (fuzz::WorkDirectory() / "once.os").string();
  std::remove(once.c_str());
  if (!WriteSystemFile(first, once.c_str(), TReplacementSafety::Atomic)) return 0;
  TOpticalSystem second;
  if (!ReadSystemFile(second, once.c_str(), 0)) {
    std::fprintf(stderr, "a written system file is not read back\n");
    std::abort();
  }
  bool same = first.Count() == second.Count();
  for (int i = 0; same && i < first.Count(); ++i)
    same = first.Surface(i)->RasterZones.Count() == second.Surface(i)->RasterZones.Count();
  if (!same) {
    std::fprintf(stderr, "a system file read back has other surfaces or zones\n");
    std::abort();
  }
  return 0;
}
