#include "editor/element_glass.h"

#include <cstdlib>
#include <memory>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/glass_info.h"
#include "optics/glass/glass_name.h"
#include "optics/glass/program_glass_catalog.h"

double GlassIndex(const std::string& glass, double wavelength, std::string* refusal) {
  if (refusal) refusal->clear();
  const STRING catalog = CatalogNameOf(glass);
  const STRING name = GlassNameOf(glass);
  if (!catalog.empty()) {
    TGlassCatalog* catalogs = ProgramGlassCatalog();
    if (catalogs == nullptr) return 1.0;
    catalogs->SetCatalog(catalog.c_str());
    const std::unique_ptr<TGlassInfo> info = catalogs->CreateGlassInfo(name.c_str());
    return info ? info->GetIndex(wavelength) : 1.0;
  }
  const double index = std::atof(name.c_str());
  if (index >= kLowestGlassIndex && index <= kHighestGlassIndex) return index;
  if (refusal)
    *refusal = "The refractive index " + std::string(name.c_str()) +
               " is outside 1 to 10: type a glass of the catalogs or an index from 1 to 10.";
  return 1.0;
}
