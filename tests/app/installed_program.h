#pragma once
// The program installed in a folder of the test's own, as a user installs it:
// its executable with the catalogs, example systems and splash picture
// beside it. Its settings file and untitled file are then the run's own.

#include <filesystem>
#include <fstream>
#include <string>

// The path of the installed executable. Without the splash the quick-start
// file "fast_open.ini" lies beside it.
inline std::string InstallProgram(const std::filesystem::path& folder, bool splash = false) {
  const std::filesystem::path built = std::filesystem::path(RUV_PROGRAM).parent_path();
  const std::filesystem::path program = folder / "ruv";
  std::filesystem::copy_file(RUV_PROGRAM, program, std::filesystem::copy_options::overwrite_existing);
  for (const char* name : {"cglass", "os", "pic.1"})
    if (std::filesystem::exists(built / name) && !std::filesystem::exists(folder / name))
      std::filesystem::create_symlink(built / name, folder / name);
  if (!splash) std::ofstream(folder / "fast_open.ini");
  return program.string();
}
