#include "tools/resource_compiler/script_files.h"

#include <cstdio>

namespace rc {

bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) && !ec;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
  if (!IsRegularFile(path)) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::string text;
  char block[1 << 14];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, n);
  const bool read = std::ferror(file) == 0;
  std::fclose(file);
  if (read) bytes = std::move(text);
  return read;
}

}  // namespace rc
