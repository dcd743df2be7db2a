#include "app/main_app.h"

#include "app/splash_window.h"
#include "editor/editor_hooks.h"
#include "editor/optical_editor.h"
#include "properties/system_properties_folder.h"
#include "platform/framework/window.h"

namespace {

TWindow* OpenPropertiesFolder(TOpticalEditor& editor) {
  auto* folder = new TSystemPropertiesFolder(&editor, editor.Document());
  if (!folder->Create()) {
    delete folder;
    return nullptr;
  }
  return folder;
}

}  // namespace

TMainApp::TMainApp(const std::string& startupFileName)
    : TApplication(""), startupFileName_(startupFileName) {
  EditorHooks().OpenProperties = OpenPropertiesFolder;
}

void TMainApp::InitMainWindow() {
  ShowSplashWindow();
  SetMainWindow(new TOpticalEditor(nullptr, kApplicationTitle, startupFileName_.c_str()));
}

int AppMain(const std::string& startupFileName) {
  TMainApp application(startupFileName);
  return application.Run();
}
