// Builds a binary glass catalog from a glass table:
//   catalog_builder <table.txt> <catalog.dgc>

#include <cstdio>
#include <filesystem>

#include "tools/catalog_builder/catalog_writer.h"
#include "tools/catalog_builder/glass_table.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: catalog_builder <table.txt> <catalog.dgc>\n");
    return 2;
  }
  std::vector<TGlassRow> rows;
  std::string error;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path(), ignored);
  if (!ReadGlassTable(argv[1], rows, error) || !WriteCatalog(rows, argv[2], error)) {
    std::fprintf(stderr, "catalog_builder: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
