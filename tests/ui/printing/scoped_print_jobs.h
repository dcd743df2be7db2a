#pragma once
// Print jobs started by code that makes its own printer: for one scope the
// program's temporary directory lies in a scratch directory and no print
// queue is on the path, so every job's PDF stays there to be read.

#include <cstdlib>
#include <string>

#include "platform/system/temporary_directory.h"
#include "tests/support/scratch_directory.h"

class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (had_) ::setenv(name_, old_.c_str(), 1);
    else ::unsetenv(name_);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

class ScopedPrintJobs {
 public:
  ScopedPrintJobs() : temporary_("TMP", scratch_.path().string()), noQueue_("PATH", "") {}
  // The PDF of a job: its title with every mark but "-", "_" and "." as "_".
  std::string Pdf(const std::string& title) const { return TemporaryDirectory() + "/" + title + ".pdf"; }

 private:
  ScratchDirectory scratch_;
  ScopedEnvironment temporary_, noQueue_;
};
