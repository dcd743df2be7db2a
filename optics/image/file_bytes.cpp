#include "optics/image/file_bytes.h"

#include <cstdio>

#include "platform/system/files.h"

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::FILE* in = OpenFile(path, "rb");
  if (in == nullptr) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, got);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return std::nullopt;
  return bytes;
}
