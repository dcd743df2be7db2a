#include "optics/glass/program_glass_catalog.h"

namespace {

TGlassCatalog* program_catalog = nullptr;

}  // namespace

TGlassCatalog* ProgramGlassCatalog() {
  return program_catalog;
}
void SetProgramGlassCatalog(TGlassCatalog* catalog) {
  program_catalog = catalog;
}
