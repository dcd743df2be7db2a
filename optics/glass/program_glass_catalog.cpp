#include "optics/glass/program_glass_catalog.h"

#include <atomic>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/glass_name.h"

namespace {

std::atomic<TGlassCatalog*> program_catalog = nullptr;

}  // namespace

TGlassCatalog* ProgramGlassCatalog() { return program_catalog; }
void SetProgramGlassCatalog(TGlassCatalog* catalog) { program_catalog = catalog; }

std::unique_ptr<TGlassInfo> FindProgramCatalogGlass(const char* glass) {
  const STRING catalog = CatalogNameOf(glass);
  TGlassCatalog* catalogs = program_catalog;
  if (catalog.empty() || !catalogs) return nullptr;
  return catalogs->CreateGlassInfo(catalog.c_str(), CatalogGlassName(GlassNameOf(glass)).c_str());
}
