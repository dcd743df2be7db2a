#include "app/main_app.h"

#include "app/splash_window.h"
#include "analysis/easy_aberrations_dlg.h"
#include "analysis/narciss_dlg.h"
#include "analysis/spot_diagram.h"
#include "animation/viewer3d_movies.h"
#include "editor/editor_hooks.h"
#include "editor/optical_editor.h"
#include "platform/controls/message_box.h"
#include "properties/preferences_folder.h"
#include "properties/print_system_properties.h"
#include "properties/properties_general_info_dlg.h"
#include "properties/system_properties_folder.h"
#include "synthesis/windows/psf_folder.h"
#include "synthesis/windows/test_object_folder.h"
#include "view3d/optical_viewer3d.h"
#include "view3d/scene_builder.h"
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

// Made on the frame and created; null when the window could not be made.
template <typename TModeless>
TWindow* Created(TModeless* window) {
  if (window->Create()) return window;
  delete window;
  return nullptr;
}

TWindow* OpenAnalysisWindow(TOpticalEditor& editor, int command) {
  TSystemDocument& document = editor.Document();
  switch (command) {
    case CM_SPOT_DIAGRAM: return Created(new TSpotDiagram(&editor, document, editor.Spot));
    case CM_ABERRATIONS:
      return Created(new TShowEasyAberrationsDlg(&editor, document, nullptr,
                                                 TOpticalEditor::SettingsFileName()));
    case CM_IMAGE_SYNTHESIS: return Created(new TTestObjectFolder(&editor, document));
    case CM_PSF_MTF: {
      auto* folder = new TShowPSFFolder(&editor, document);
      folder->onClosed = [&editor] { editor.WindowClosed(CM_PSF_MTF); };
      return Created(folder);
    }
    case CM_GENERAL_PARAMETERS: return Created(new TPropertiesGeneralInfoDlg(&editor, document));
    case CM_3D_IMAGE:
      return OpenViewer3DOnDocument(&editor, document, [&editor] { editor.WindowClosed(CM_3D_IMAGE); });
    default: return nullptr;
  }
}

int RunCommandDialog(TOpticalEditor& editor, int command) {
  switch (command) {
    case CM_SETTINGS: {
      TPreferencesFolder folder(&editor, &editor.System());
      return folder.Execute();
    }
    case CM_PRINT: {
      TPrintSystemProperties dialog(&editor, editor.System());
      return dialog.Execute();
    }
    case CM_NARCISSUS:
      RunNarcissusAnalysis(&editor, editor.System());
      return IDOK;
    default: return -1;
  }
}

// The editor's lens or beam animation is running.
bool EditorAnimating() {
  TApplication* application = GetApplicationObject();
  auto* editor = application ? dynamic_cast<TOpticalEditor*>(application->GetMainWindow()) : nullptr;
  return editor && (editor->System().BeamAnimation || editor->System().LensAnimation);
}

void SaveAnalysisSettings(int, TWindow& window) {
  if (auto* spot = dynamic_cast<TSpotDiagram*>(&window)) spot->SaveSettings();
  if (auto* aberrations = dynamic_cast<TShowEasyAberrationsDlg*>(&window)) aberrations->SaveSettings();
}

}  // namespace

TMainApp::TMainApp(const std::string& startupFileName)
    : TApplication(""), startupFileName_(startupFileName) {
  EditorHooks().OpenProperties = OpenPropertiesFolder;
  EditorHooks().OpenWindow = OpenAnalysisWindow;
  EditorHooks().SaveWindowSettings = SaveAnalysisSettings;
  EditorHooks().RunDialog = RunCommandDialog;
  InstallViewer3DMovies(EditorAnimating);
}

void TMainApp::InitMainWindow() {
  ShowSplashWindow();
  SetMainWindow(new TOpticalEditor(nullptr, kApplicationTitle, startupFileName_.c_str()));
}

int AppMain(const std::string& startupFileName) {
  TMainApp application(startupFileName);
  return application.Run();
}
