#include "platform/system/temporary_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/environment.h"

namespace {

constexpr mode_t kPrivateMode = 0700;

}  // namespace

std::string PrivateDirectoryIn(const std::string& base) {
  if (base.empty()) return {};
  const std::string path = base + "/ruv-" + std::to_string(::getuid());
  if (::mkdir(path.c_str(), kPrivateMode) == 0)
    ::chmod(path.c_str(), kPrivateMode);  // the umask may have taken bits away
  else if (errno != EEXIST)
    return {};
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return {};
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 07777) != kPrivateMode)
    return {};
  return path;
}

std::string TemporaryDirectory() {
  std::string base = EnvironmentValue("TMP");
  if (base.empty()) base = EnvironmentValue("TEMP");
  if (base.empty()) base = EnvironmentValue("TMPDIR");
  std::string directory = PrivateDirectoryIn(base);
  if (directory.empty()) directory = PrivateDirectoryIn("/tmp");
  return directory;
}
