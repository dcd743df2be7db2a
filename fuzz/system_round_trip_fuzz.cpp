// A system file read, written and read again: what the second read gives
// must be what the first wrote, so a write of it gives the same text.

#include <cstdio>
#include <fstream>
#include <sstream>

#include "fuzz/fuzz_input.h"
#include "optics/system/optical_system.h"
#include "optics/system/system_file.h"

namespace {

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const std::string path = fuzz::InputFile(data, size, "system.os");
  TOpticalSystem first;
  if (!ReadSystemFile(first, path.c_str(), 0)) return 0;
  const std::string once = (fuzz::WorkDirectory() / "once.os").string();
  const std::string twice = (fuzz::WorkDirectory() / "twice.os").string();
  std::remove(once.c_str());
  std::remove(twice.c_str());
  if (!WriteSystemFile(first, once.c_str(), TReplacementSafety::Atomic)) return 0;
  TOpticalSystem second;
  if (!ReadSystemFile(second, once.c_str(), 0)) {
    std::fprintf(stderr, "a written system file is not read back\n");
    std::abort();
  }
  if (!WriteSystemFile(second, twice.c_str(), TReplacementSafety::Atomic)) return 0;
  if (Contents(once) != Contents(twice)) {
    std::fprintf(stderr, "a system file read back is written otherwise\n");
    std::abort();
  }
  return 0;
}
