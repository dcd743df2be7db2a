#include "platform/system/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "platform/system/files.h"

namespace {

std::atomic<long long> durableReplacements{0};

// CommitReplacement on a target already resolved.
bool CommitResolved(std::FILE* temporary, const std::string& temporaryPath,
                    const std::string& resolved, TReplacementSafety safety) {
  if (std::fflush(temporary) != 0 || std::ferror(temporary)) return false;
  const int fd = ::fileno(temporary);
  if (safety == TReplacementSafety::Durable) {
    if (::fsync(fd) != 0) return false;
    ++durableReplacements;
  }
  struct stat st;
  if (::stat(resolved.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
  return std::rename(temporaryPath.c_str(), resolved.c_str()) == 0;
}

// A new file gets the usual permissions under the umask, not mkstemp's 0600.
void GiveNewFilePermissions(int fd) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

// OpenTemporaryBeside of a target already resolved.
std::FILE* OpenTemporaryBesideResolved(const std::string& resolved, std::string& temporaryPath) {
  std::string pattern = resolved + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return nullptr;
  temporaryPath = name.data();
  GiveNewFilePermissions(fd);
  std::FILE* stream = ::fdopen(fd, "w+b");
  if (!stream) {
    ::close(fd);
    ::unlink(temporaryPath.c_str());
  }
  return stream;
}

}  // namespace

bool CommitReplacement(std::FILE* temporary, const std::string& temporaryPath,
                       const std::string& target, TReplacementSafety safety) {
  return CommitResolved(temporary, temporaryPath, ResolvePath(target), safety);
}

std::FILE* OpenTemporaryBeside(const std::string& target, std::string& temporaryPath) {
  return OpenTemporaryBesideResolved(ResolvePath(target), temporaryPath);
}

long long DurableReplacementCount() { return durableReplacements; }

bool WriteFileReplacing(const std::string& target, const std::function<bool(std::FILE*)>& write,
                        const std::string& temporaryName, TReplacementSafety safety) {
  // Resolved once: the temporary and the rename go to the same directory.
  const std::string resolved = ResolvePath(target);
  std::string temporaryPath;
  std::FILE* stream = nullptr;
  if (temporaryName.empty()) {
    stream = OpenTemporaryBesideResolved(resolved, temporaryPath);
  } else {
    const std::size_t slash = resolved.find_last_of('/');
    temporaryPath =
        slash == std::string::npos ? temporaryName : JoinPath(resolved.substr(0, slash + 1), temporaryName);
    // A file of that name left behind is replaced, never written through (it
    // could be a link planted elsewhere).
    ::unlink(temporaryPath.c_str());
    const int fd = ::open(temporaryPath.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    GiveNewFilePermissions(fd);
    stream = ::fdopen(fd, "w+b");
    if (!stream) {
      ::close(fd);
      ::unlink(temporaryPath.c_str());
    }
  }
  if (!stream) return false;
  const bool done = write(stream) && CommitResolved(stream, temporaryPath, resolved, safety);
  const bool closed = std::fclose(stream) == 0;
  if (!done) ::unlink(temporaryPath.c_str());
  return done && closed;
}
