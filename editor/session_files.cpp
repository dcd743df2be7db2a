#include "editor/session_files.h"

#include <sys/stat.h>

#include <cctype>

#include "foundation/file_list.h"
#include "foundation/path_utilities.h"
#include "platform/system/files.h"

namespace {

// "undo", one or more digits, ".os", without regard to case.
bool IsSnapshotName(const std::string& name) {
  std::string lower;
  for (const char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.size() < 8 || lower.compare(0, 4, "undo") != 0) return false;
  if (lower.compare(lower.size() - 3, 3, ".os") != 0) return false;
  for (std::size_t i = 4; i + 3 < lower.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(lower[i]))) return false;
  return true;
}

}  // namespace

std::vector<std::string> ListUndoSnapshots(const std::string& directory) {
  std::vector<std::string> snapshots;
  if (directory.empty()) return snapshots;
  Mem<STRING> list;
  const int n = ListFilesByMask(directory, "Undo*.os", &list);
  for (int i = 0; i < n; ++i) {
    const std::string path = list[i].c_str();
    if (IsSnapshotName(GetFileName(path))) snapshots.push_back(path);
  }
  return snapshots;
}

std::string NewestSnapshot(const std::vector<std::string>& snapshots) {
  std::string newest;
  long long newestStamp = 0;
  for (const std::string& path : snapshots) {
    struct stat info {};
    if (::stat(ResolvePath(path).c_str(), &info) != 0) continue;
    const long long stamp =
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    if (newest.empty() || stamp > newestStamp) {
      newest = path;
      newestStamp = stamp;
    }
  }
  return newest;
}
