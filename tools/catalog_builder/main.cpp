// Builds a binary glass catalog from a glass table:
//   catalog_builder <table.txt|table.tsv> <catalog.dgc>
// A ".txt" table is ours (glass_table.h); a ".tsv" table is a maker's
// (maker_table.h), whose glasses the builder converts, listing those it
// cannot ship, those whose indices stay at the maker's temperature for want
// of thermal data, and the largest deviations of its fits.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "tools/catalog_builder/catalog_writer.h"
#include "tools/catalog_builder/glass_table.h"
#include "tools/catalog_builder/maker_rows.h"

namespace {

bool ReadMakerRows(const std::string& path, std::vector<TGlassRow>& rows, std::string& error) {
  std::vector<TMakerGlass> glasses;
  if (!ReadMakerTable(path, glasses, error)) return false;
  int fitted = 0, left_out = 0, converted = 0, kept = 0;
  double fit_deviation = 0.0, thermal_deviation = 0.0;
  for (const TMakerGlass& glass : glasses) {
    TMakerConversion c = ConvertMakerGlass(glass);
    if (!c.Shipped) {
      ++left_out;
      if (!std::isfinite(c.ThermalDeviation))
        std::printf("%s:%d: %s not shipped: its thermal data do not fit a record\n", path.c_str(),
                    glass.Line, glass.Name.c_str());
      else
        std::printf("%s:%d: %s not shipped: the fit strays %.2g from the maker's index\n",
                    path.c_str(), glass.Line, glass.Name.c_str(), c.FitDeviation);
      continue;
    }
    if (c.KeptAtMakersTemperature) {
      ++kept;
      if (glass.Thermal)
        std::printf("%s:%d: %s keeps the maker's indices at %g °C: no formula follows them at "
                    "20 °C (the best strays %.2g)\n",
                    path.c_str(), glass.Line, glass.Name.c_str(), glass.ReferenceT,
                    c.ConversionDeviation);
      else
        std::printf("%s:%d: %s keeps the maker's indices at %g °C: it has no thermal data\n",
                    path.c_str(), glass.Line, glass.Name.c_str(), glass.ReferenceT);
    }
    fitted += c.Fitted;
    converted += c.Converted;
    if (c.Fitted) fit_deviation = std::max(fit_deviation, c.FitDeviation);
    thermal_deviation = std::max(thermal_deviation, c.ThermalDeviation);
    rows.push_back(std::move(c.Row));
  }
  std::printf("%s: %zu glasses shipped, %d of them fitted (largest deviation %.2g), %d left out; "
              "%d taken to 20 °C, %d kept at the maker's temperature; "
              "thermal model's largest deviation %.2g\n",
              path.c_str(), rows.size(), fitted, fit_deviation, left_out, converted, kept,
              thermal_deviation);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: catalog_builder <table.txt|table.tsv> <catalog.dgc>\n");
    return 2;
  }
  const std::string table = argv[1];
  std::vector<TGlassRow> rows;
  std::string error;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path(), ignored);
  const bool read = std::filesystem::path(table).extension() == ".tsv"
                        ? ReadMakerRows(table, rows, error)
                        : ReadGlassTable(table, rows, error);
  if (!read || !WriteCatalog(rows, argv[2], error)) {
    std::fprintf(stderr, "catalog_builder: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
