#include "optics/glass/glass_catalog.h"
#include "platform/system/program_directory.h"

STRING GlassCatalogDirectory() {
  return ProgramDirectory() + "/cglass";
}
