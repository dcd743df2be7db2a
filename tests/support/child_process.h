#pragma once
// Another program run by a test: started with an argument vector (never
// through a shell) and changes to the test's environment, waited for with a
// bound, and killed when the test ends before it does. Its standard output
// and error go to files when the test asks to read them.

#include <optional>
#include <string>
#include <vector>

class ChildProcess {
 public:
  // argv[0] is looked up on PATH unless it holds a '/'. Each entry of
  // environment is "NAME=value" (set) or "NAME" (removed). With an output
  // directory the streams go to "<name>.out" and "<name>.err" inside it,
  // where name is argv[0]'s file name; otherwise they are the test's own.
  explicit ChildProcess(const std::vector<std::string>& argv,
                        const std::vector<std::string>& environment = {},
                        const std::string& outputDirectory = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // The exit code once the program has ended by itself, -1 when a signal
  // ended it; nothing while it still runs after timeoutMs (negative: no bound).
  std::optional<int> Wait(int timeoutMs);
  // What the program wrote so far; empty without an output directory.
  std::string Output() const;
  std::string Errors() const;

 private:
  int pid_ = -1;
  std::optional<int> exit_;
  std::string outPath_, errPath_;
};

// Whether a program can be found on PATH.
bool OnPath(const std::string& program);
