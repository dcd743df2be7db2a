#include "foundation/path_utilities.h"

#include <cctype>
#include <cstdio>

#include "platform/system/files.h"

namespace {

constexpr std::size_t kNone = std::string::npos;

bool IsDrivePrefix(const std::string& path, std::size_t i) {
  return i == 1 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

// Index of the separator that ends the directory part, or kNone.
std::size_t SeparatorIndex(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash != kNone) return slash;
  return path.size() >= 2 && IsDrivePrefix(path, 1) ? 1 : kNone;
}

}  // namespace

std::string GetFileDirectory(const std::string& path) {
  const std::size_t i = SeparatorIndex(path);
  if (i == kNone) return {};
  return path[i] == ':' ? path.substr(0, i + 1) : path.substr(0, i);
}

std::string GetFileName(const std::string& path) {
  const std::size_t i = SeparatorIndex(path);
  return i == kNone ? path : path.substr(i + 1);
}

std::string GetFileExtension(const std::string& path) {
  const std::string name = GetFileName(path);
  const std::size_t dot = name.rfind('.');
  return dot == kNone ? std::string() : name.substr(dot + 1);
}

std::string GetFileBaseName(const std::string& path) {
  const std::string name = GetFileName(path);
  return name.substr(0, name.rfind('.'));
}

int DeleteFileIfExists(const std::string& path) {
  std::FILE* file = OpenFile(path, "rb");
  if (!file) return 0;
  std::fclose(file);
  return RemoveFile(path) ? 1 : 0;
}
