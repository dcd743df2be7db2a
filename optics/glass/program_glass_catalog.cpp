#include "optics/glass/program_glass_catalog.h"

#include "optics/glass/glass_catalog.h"
#include "optics/glass/glass_name.h"

namespace {

TGlassCatalog* program_catalog = nullptr;

}  // namespace

TGlassCatalog* ProgramGlassCatalog() { return program_catalog; }
void SetProgramGlassCatalog(TGlassCatalog* catalog) { program_catalog = catalog; }

std::unique_ptr<TGlassInfo> FindProgramCatalogGlass(const char* glass) {
  const STRING catalog = CatalogNameOf(glass);
  if (catalog.empty() || !program_catalog) return nullptr;
  program_catalog->SetCatalog(catalog.c_str());
  return program_catalog->CreateGlassInfo(CatalogGlassName(GlassNameOf(glass)).c_str());
}
