#include <filesystem>
#include <system_error>

#include "optics/glass/glass_catalog.h"

std::string GlassCatalogDirectory() {
  // The program directory is the directory of the running executable.
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path(".") : program.parent_path()).string() + "/cglass";
}
