#include "tests/support/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

constexpr int kStartTimeoutMs = 20000;
// A server that ignores SIGTERM this long is killed, so a test never hangs in
// its teardown.
constexpr int kStopTimeoutMs = 5000;
constexpr int kStopPollMs = 10;

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

bool XvfbServer::Installed() { return OnPath("Xvfb"); }

XvfbServer::XvfbServer() {
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = "pipe failed";
    return;
  }
  std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                                "-nolisten", "tcp", "-noreset"};
  auto argv = Pointers(args);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // The server dies with the test, however the test ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    close(fds[0]);
    // The server's own messages would only clutter the test output.
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    execvp("Xvfb", argv.data());
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    error_ = std::string("cannot start Xvfb: ") + std::strerror(errno);
    return;
  }
  pid_ = pid;
  // The server writes its display number, then a newline, once it is ready.
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
  while (number.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buffer[16];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos) {
    error_ = "Xvfb did not report a display";
    return;
  }
  display_.assign(1, ':').append(number, 0, number.find('\n'));
}

XvfbServer::~XvfbServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  for (int waited = 0; waited < kStopTimeoutMs; waited += kStopPollMs) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) return;
    usleep(kStopPollMs * 1000);
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, &status, 0);
}

int RunWithDisplay(const std::string& display, const std::vector<std::string>& argv) {
  ChildProcess program(argv, {"DISPLAY=" + display});
  return program.Started() ? program.Wait(-1).value_or(-1) : -1;
}
