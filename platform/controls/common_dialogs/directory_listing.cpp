#include "platform/controls/common_dialogs/directory_listing.h"

#include <strings.h>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "platform/system/files.h"

namespace fs = std::filesystem;

std::vector<std::string> ListSubdirectories(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(directory, error);
  if (error) return names;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) break;
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code statError;
    if (it->is_directory(statError)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int order = strcasecmp(a.c_str(), b.c_str());
    return order != 0 ? order < 0 : a < b;
  });
  std::vector<std::string> listed;
  if (fs::path(directory).lexically_normal() != fs::path("/")) listed.emplace_back("..");
  listed.insert(listed.end(), std::make_move_iterator(names.begin()),
                std::make_move_iterator(names.end()));
  return listed;
}

bool IsDirectory(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::string AbsolutePath(const std::string& base, const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  if (fs::path(p).is_relative()) p = JoinPath(base, p);
  std::string text = fs::path(p).lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
