// Binary glass catalogs (.dgc): loading checks every count, link and offset,
// then every listed glass is looked up.

#include "fuzz/catalog_lookups.h"
#include "fuzz/fuzz_input.h"
#include "optics/glass/base_data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AnswerMessageBoxes();
  const TBaseDataFile catalog(fuzz::InputFile(data, size, "catalog.dgc").c_str());
  fuzz::LookUpEveryGlass(catalog);
  return 0;
}
