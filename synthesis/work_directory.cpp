#include "synthesis/work_directory.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "platform/system/temporary_directory.h"

TWorkDirectory::TWorkDirectory() {
  std::string base = TemporaryDirectory();
  if (base.empty()) return;
  std::vector<char> name(base.begin(), base.end());
  const std::string pattern = "/synthesis-XXXXXX";
  name.insert(name.end(), pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data())) path_ = name.data();
}

TWorkDirectory::~TWorkDirectory() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TWorkDirectory::File(const std::string& name) const { return path_ + "/" + name; }

void TWorkDirectory::Clear() const {
  if (path_.empty()) return;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
    std::error_code ignored;
    std::filesystem::remove_all(entry.path(), ignored);
  }
}
