#include "platform/system/directory_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/system/files.h"

namespace {

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Wildcard match with backtracking to the last '*': linear in practice and
// never recursive, so long names and masks cannot exhaust the stack.
bool Match(const std::string& name, const std::string& mask) {
  std::size_t n = 0, m = 0;
  std::size_t starMask = std::string::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || Lower(mask[m]) == Lower(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

bool MatchesMask(const std::string& name, const std::string& mask) {
  if (Match(name, mask)) return true;
  const bool anyExtension = mask.size() >= 2 && mask.compare(mask.size() - 2, 2, ".*") == 0;
  return anyExtension && name.find('.') == std::string::npos &&
         Match(name, mask.substr(0, mask.size() - 2));
}

std::vector<std::string> FindFilesByMask(const std::string& directory, const std::string& mask) {
  const std::string resolved = ResolvePath(directory.empty() ? std::string(".") : directory);
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(resolved.c_str()), ::closedir);
  std::vector<std::string> names;
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.' || !MatchesMask(name, mask)) continue;
    struct stat st;
    if (::stat(JoinPath(resolved, name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}
