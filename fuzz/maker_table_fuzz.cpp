// The catalog builder's maker tables (.tsv): read, then the first glass
// turned into a catalog record as the builder does (each conversion fits
// formulas, too slow to repeat for every row of every input).

#include <vector>

#include "fuzz/fuzz_input.h"
#include "tools/catalog_builder/maker_rows.h"
#include "tools/catalog_builder/maker_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<TMakerGlass> glasses;
  std::string error;
  if (!ReadMakerTable(fuzz::InputFile(data, size, "maker.tsv"), glasses, error)) return 0;
  if (!glasses.empty()) ConvertMakerGlass(glasses.front());
  return 0;
}
