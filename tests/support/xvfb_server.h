#pragma once
// A private X server for one test: Xvfb on a display number it picks itself
// (reported through -displayfd, so parallel tests never collide), without
// TCP, stopped when the object goes.

#include <string>
#include <vector>

#include "tests/support/child_process.h"

class XvfbServer {
 public:
  // Whether Xvfb can be found on PATH.
  static bool Installed();
  // Starts the server and waits (bounded) until it accepts connections.
  XvfbServer();
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool Running() const { return !display_.empty(); }
  const std::string& Error() const { return error_; }
  const std::string& DisplayName() const { return display_; }  // ":N"

 private:
  int pid_ = -1;
  std::string display_;
  std::string error_;
};

// Runs a program with an argument vector (never a shell) with DISPLAY set,
// waiting for it to end; returns its exit status, or -1 when it could not run.
int RunWithDisplay(const std::string& display, const std::vector<std::string>& argv);
