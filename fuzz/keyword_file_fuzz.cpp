// Keyword files: every section of the input read into variables of each
// kind the readers register, arrays among them.

#include <string>

#include "foundation/keyword_file.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr int kSectionLimit = 64;
constexpr int kArray = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const std::string path = fuzz::InputFile(data, size, "settings.ini");
  TReadNF reader;
  if (!reader.Open(path, 0)) return 0;
  double doubles[kArray] = {};
  float floats[kArray] = {};
  int ints[kArray] = {};
  long longs[kArray] = {};
  std::string strings[kArray];
  char chars[16] = {};
  for (int n = 0; n < kSectionLimit; ++n) {
    const std::string section = reader.NextSection();
    if (section.empty()) break;
    reader.FindSection(section);
    reader.AddDouble("d", doubles, kArray);
    reader.AddFloat("f", floats, kArray);
    reader.AddInt("i", ints, kArray);
    reader.AddLong("l", longs, kArray);
    reader.AddString("t", strings, kArray);
    reader.AddChars("s", chars);
    reader.ReadSection();
  }
  reader.Close();
  return 0;
}
