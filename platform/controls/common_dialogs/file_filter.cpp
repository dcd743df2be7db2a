#include "platform/controls/common_dialogs/file_filter.h"

#include <strings.h>
#include <algorithm>
#include <cstring>

#include "platform/system/directory_search.h"

std::vector<FileFilter> ParseFileFilter(const char* pairs) {
  std::vector<FileFilter> filters;
  if (!pairs) return filters;
  const char* p = pairs;
  while (*p) {
    FileFilter filter;
    filter.description = p;
    p += std::strlen(p) + 1;
    if (!*p) break;
    filter.masks = p;
    p += std::strlen(p) + 1;
    filters.push_back(std::move(filter));
  }
  return filters;
}

std::vector<std::string> FindFilesByMasks(const std::string& directory, const std::string& masks) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= masks.size()) {
    std::size_t end = masks.find(';', start);
    if (end == std::string::npos) end = masks.size();
    std::string mask = masks.substr(start, end - start);
    mask.erase(0, mask.find_first_not_of(' '));
    mask.erase(mask.find_last_not_of(' ') + 1);
    if (!mask.empty()) {
      for (auto& name : FindFilesByMask(directory, mask)) names.push_back(std::move(name));
    }
    start = end + 1;
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int order = strcasecmp(a.c_str(), b.c_str());
    return order != 0 ? order < 0 : a < b;
  });
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool HasWildcard(const std::string& name) {
  return name.find_first_of("*?") != std::string::npos;
}
