#include "platform/system/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <memory>

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The one entry of directory whose name equals name without regard to case;
// empty when there is none or more than one.
std::string UniqueEntryIgnoringCase(const std::string& directory, const std::string& name) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.empty() ? "." : directory.c_str()),
                                          ::closedir);
  if (!dir) return {};
  std::string found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (EqualIgnoringCase(entry->d_name, name)) {
      found = entry->d_name;
      ++matches;
    }
  }
  return matches == 1 ? found : std::string();
}

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// The directory part of a plain path ('/' separators only, none doubled or
// trailing, not at the root): what a walk over its components would keep as
// spelled when it exists. Empty for any other path.
std::string PlainParent(const std::string& path) {
  if (path.find('\\') != std::string::npos || path.find("//") != std::string::npos ||
      path.back() == '/')
    return {};
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

}  // namespace

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  const char last = directory.back();
  return last == '/' || last == '\\' ? directory + name : directory + "/" + name;
}

std::string ResolvePath(const std::string& path) {
  if (path.empty() || Exists(path)) return path;
  // A new file in an existing directory, as every write's temporary is: only
  // its own name needs looking up, not every folder above it.
  const std::string parent = PlainParent(path);
  if (!parent.empty() && Exists(parent)) {
    const std::string entry = UniqueEntryIgnoringCase(parent, path.substr(parent.size() + 1));
    return entry.empty() ? path : JoinPath(parent, entry);
  }
  // Walk the components; from the first one that matches nothing the rest is
  // kept as spelled, so a new file lands in the directory that was meant.
  std::string resolved;
  std::size_t pos = 0;
  if (IsSeparator(path[0])) {
    resolved = "/";
    pos = 1;
  }
  while (pos < path.size()) {
    std::size_t end = pos;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::string name = path.substr(pos, end - pos);
    if (!name.empty()) {
      std::string entry = name;
      if (!Exists(resolved + name)) entry = UniqueEntryIgnoringCase(resolved, name);
      if (entry.empty()) return resolved + path.substr(pos);
      resolved += entry;
      if (end < path.size()) resolved += '/';
    }
    pos = end + 1;
  }
  return resolved;
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
  return std::fopen(ResolvePath(path).c_str(), mode);
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool RemoveFile(const std::string& path) {
  return ::unlink(ResolvePath(path).c_str()) == 0;
}
