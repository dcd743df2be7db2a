#include "app/main_app.h"

#include "app/folder_optimization.h"
#include "app/splash_window.h"
#include "app/wiring/editor_wiring.h"
#include "editor/windows/optical_editor.h"

TMainApp::TMainApp(const std::string& startupFileName)
    : TApplication(""), startupFileName_(startupFileName) {
  InstallViewerEntryPoints();
  FolderOptimizationMaker() = MakeFolderOptimization;
}

void TMainApp::InitMainWindow() {
  ShowSplashWindow();
  SetMainWindow(new TOpticalEditor(nullptr, kApplicationTitle, startupFileName_.c_str(), ProgramEditorHooks()));
}

int AppMain(const std::string& startupFileName) {
  TMainApp application(startupFileName);
  return application.Run();
}
