#pragma once
// Print jobs started by code that makes its own printer: for one scope the
// program's temporary directory lies in a scratch directory and no print
// queue is on the path; the save dialog each job then asks is answered with
// the name it offers, in that directory, so every job's PDF is there to be
// read. The folders the dialogs started in are kept.

#include <cstdlib>
#include <string>

#include <vector>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/file_dialog.h"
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
  ScopedPrintJobs() : temporary_("TMP", scratch_.path().string()), noQueue_("PATH", "") {
    SetCommonDialogAnswerer(Answerer());
  }
  // Answers a save dialog as above and accepts any other (the print dialog).
  CommonDialogAnswerer Answerer() {
    return [this](CommonDialog& dialog) {
      auto* files = dynamic_cast<FileDialog*>(&dialog);
      if (!files) return dialog.PressOk();
      Asked.push_back(files->directory());
      files->TypeFileName(TemporaryDirectory() + "/" + files->fileName());
      files->PressOk();
    };
  }
  ~ScopedPrintJobs() { SetCommonDialogAnswerer({}); }
  ScopedPrintJobs(const ScopedPrintJobs&) = delete;
  ScopedPrintJobs& operator=(const ScopedPrintJobs&) = delete;
  // The PDF of a job: its title with every mark but "-", "_" and "." as "_".
  std::string Pdf(const std::string& title) const { return TemporaryDirectory() + "/" + title + ".pdf"; }

  std::vector<std::string> Asked;  // the folders the save dialogs started in

 private:
  ScratchDirectory scratch_;
  ScopedEnvironment temporary_, noQueue_;
};
