// The catalog builder's tables: the text table of formula coefficients read
// row by row.

#include <vector>

#include "fuzz/fuzz_input.h"
#include "tools/catalog_builder/glass_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<TGlassRow> rows;
  std::string error;
  ReadGlassTable(fuzz::InputFile(data, size, "table.txt"), rows, error);
  return 0;
}
