// Text glass catalogs (.tgc): both passes of the parser, then every glass
// looked up.

#include "fuzz/catalog_lookups.h"
#include "fuzz/fuzz_input.h"
#include "optics/glass/private_data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const TPrivateDataFile catalog(fuzz::InputFile(data, size, "catalog.tgc").c_str());
  fuzz::LookUpEveryGlass(catalog);
  return 0;
}
