#include "platform/system/temporary_directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/system/environment.h"

namespace {

constexpr mode_t kPrivateMode = 0700;
constexpr char kRunPrefix[] = "run-";
// Beside the run directory, which holds nothing but the program's own files.
constexpr char kLockSuffix[] = ".lock";

// A run directory's lock, taken without waiting; -1 when another program
// holds it or the file cannot be opened. The descriptor does not pass to
// programs this one starts, which would keep the lock after it ends.
int TakeLock(const std::string& runDirectory) {
  const std::string lock = runDirectory + kLockSuffix;
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// This program's run directory in each private directory it has used (a
// test moves TMP between them), each with its lock held to the end.
struct RunDirectories {
  std::mutex mutex;
  std::map<std::string, std::string> byPrivate;
};

RunDirectories& Runs() {
  static RunDirectories* runs = new RunDirectories;  // lives to the very end, locks with it
  return *runs;
}

std::string MakeRunDirectory(const std::string& privateDirectory) {
  std::string pattern = privateDirectory + "/" + kRunPrefix + "XXXXXX";
  if (!::mkdtemp(pattern.data())) return {};
  if (TakeLock(pattern) < 0) return {};  // the descriptor stays open: the lock is held
  return pattern;
}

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

std::string PrivateTemporaryDirectory() {
  std::string base = EnvironmentValue("TMP");
  if (base.empty()) base = EnvironmentValue("TEMP");
  if (base.empty()) base = EnvironmentValue("TMPDIR");
  std::string directory = PrivateDirectoryIn(base);
  if (directory.empty()) directory = PrivateDirectoryIn("/tmp");
  return directory;
}

std::string TemporaryDirectory() {
  const std::string privateDirectory = PrivateTemporaryDirectory();
  if (privateDirectory.empty()) return {};
  RunDirectories& runs = Runs();
  const std::lock_guard<std::mutex> hold(runs.mutex);
  std::string& run = runs.byPrivate[privateDirectory];
  // One that was removed under the program (a test's directory) is made anew.
  if (run.empty() || !IsDirectory(run)) run = MakeRunDirectory(privateDirectory);
  return run;
}

std::vector<std::string> AbandonedRunDirectories(const std::string& privateDirectory) {
  std::vector<std::string> abandoned;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(privateDirectory, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kRunPrefix, 0) != 0 || !IsDirectory(entry.path().string())) continue;
    // The lock of this program's own directory is held through another
    // descriptor: flock refuses it here too.
    const int fd = TakeLock(entry.path().string());
    if (fd < 0) continue;
    ::close(fd);
    abandoned.push_back(entry.path().string());
  }
  std::sort(abandoned.begin(), abandoned.end());
  return abandoned;
}

bool RemoveAbandonedRunDirectory(const std::string& runDirectory) {
  const int fd = TakeLock(runDirectory);
  if (fd < 0) return false;
  std::error_code error;
  std::filesystem::remove_all(runDirectory, error);
  if (!error) ::unlink((runDirectory + kLockSuffix).c_str());
  ::close(fd);
  return !error;
}
