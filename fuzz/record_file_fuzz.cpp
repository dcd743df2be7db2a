// Record files (the component library): opening checks the counts and sizes,
// then every record is read with its items.

#include "foundation/record_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const std::string path = fuzz::InputFile(data, size, "records.dat");
  TEasyBase base;
  if (base.Open(path) != 1) return 0;
  for (int i = 0; i < base.count; ++i) {
    TItemHandler record;
    base.ReadRecord(i, record);
  }
  base.Close();
  return 0;
}
