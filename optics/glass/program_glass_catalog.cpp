#include "optics/glass/program_glass_catalog.h"

#include <atomic>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/glass_name.h"

namespace {

std::atomic<TGlassCatalog*> program_catalog = nullptr;

// What a binding put in force on this thread; a null binding is a binding too.
struct TThreadBinding {
  const TGlassCatalog* Catalogs = nullptr;
  bool Bound = false;
};
thread_local TThreadBinding thread_binding;

}  // namespace

TGlassCatalog* ProgramGlassCatalog() { return program_catalog; }
void SetProgramGlassCatalog(TGlassCatalog* catalog) { program_catalog = catalog; }

std::unique_ptr<TGlassInfo> FindCatalogGlass(const TGlassCatalog* catalogs, const char* glass) {
  const STRING catalog = CatalogNameOf(glass);
  if (catalog.empty() || !catalogs) return nullptr;
  return catalogs->CreateGlassInfo(catalog.c_str(), CatalogGlassName(GlassNameOf(glass)).c_str());
}

const TGlassCatalog* ThreadGlassCatalog() {
  return thread_binding.Bound ? thread_binding.Catalogs : program_catalog.load();
}

std::unique_ptr<TGlassInfo> FindProgramCatalogGlass(const char* glass) {
  return FindCatalogGlass(ThreadGlassCatalog(), glass);
}

TGlassCatalogBinding::TGlassCatalogBinding(const TGlassCatalog* catalogs)
    : outer_(thread_binding.Catalogs), outer_bound_(thread_binding.Bound) {
  thread_binding = {catalogs, true};
}

TGlassCatalogBinding::~TGlassCatalogBinding() { thread_binding = {outer_, outer_bound_}; }
