#include "platform/system/program_start.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace {

// Children that have not been waited for yet; each start collects those that
// have ended, so finished programs do not linger as zombies.
std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  return children;
}

void CollectEndedChildren() {
  std::vector<pid_t>& children = Children();
  children.erase(std::remove_if(children.begin(), children.end(),
                                [](pid_t pid) {
                                  int status = 0;
                                  return ::waitpid(pid, &status, WNOHANG) != 0;
                                }),
                 children.end());
}

}  // namespace

int StartProgram(const std::vector<std::string>& arguments) {
  CollectEndedChildren();
  if (arguments.empty() || arguments[0].empty()) return 0;
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
  Children().push_back(pid);
  return static_cast<int>(pid);
}
