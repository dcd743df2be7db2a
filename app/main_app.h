#pragma once
// TMainApp: the application object of the workbench. It shows the splash
// picture and makes the editor frame, on the start-up file, its main window.

#include <string>

#include "platform/framework/application.h"

class TMainApp : public TApplication {
 public:
  explicit TMainApp(const std::string& startupFileName);

  void InitMainWindow() override;

 private:
  std::string startupFileName_;
};

// Runs the workbench on the display attached: the message loop until the
// editor frame closes; its exit code.
int AppMain(const std::string& startupFileName);
