#include "app/wiring/editor_wiring.h"

#include <memory>

#include "analysis/windows/easy_aberrations_dlg.h"
#include "analysis/windows/narciss_dlg.h"
#include "analysis/windows/spot_diagram.h"
#include "animation/windows/editor_animation_link.h"
#include "animation/windows/viewer3d_movies.h"
#include "app/wiring/component_viewer_3d.h"
#include "app/wiring/grid_picture_viewer.h"
#include "app/wiring/lens_array_viewer_3d.h"
#include "app/wiring/report_pictures.h"
#include "editor/editor_hooks.h"
#include "editor/windows/optical_editor.h"
#include "platform/controls/message_box.h"
#include "platform/framework/application.h"
#include "platform/framework/window.h"
#include "properties/lens_array_view_3d.h"
#include "properties/windows/preferences_folder.h"
#include "properties/windows/print_system_properties.h"
#include "properties/windows/properties_general_info_dlg.h"
#include "properties/windows/system_properties_folder.h"
#include "synthesis/windows/plot_3d.h"
#include "synthesis/windows/psf_folder.h"
#include "synthesis/windows/test_object_folder.h"
#include "view3d/windows/graphics3d.h"
#include "view3d/windows/scene_builder.h"

namespace {

TWindow* OpenPropertiesFolder(TOpticalEditor& editor) {
  auto* folder = new TSystemPropertiesFolder(&editor, editor.Session());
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
    case CM_IMAGE_SYNTHESIS: {
      auto* folder = new TTestObjectFolder(&editor, document, editor.Session().Part<TSynthesisSession>());
      folder->onClosed = [&editor] { editor.Analyses().WindowClosed(CM_IMAGE_SYNTHESIS); };
      return Created(folder);
    }
    case CM_PSF_MTF: {
      auto* folder = new TShowPSFFolder(&editor, document, editor.Session().Part<TSynthesisSession>());
      folder->onClosed = [&editor] { editor.Analyses().WindowClosed(CM_PSF_MTF); };
      return Created(folder);
    }
    case CM_GENERAL_PARAMETERS: return Created(new TPropertiesGeneralInfoDlg(&editor, editor.Session()));
    case CM_3D_IMAGE:
      return OpenViewer3DOnDocument(&editor, document, [&editor] { editor.Analyses().WindowClosed(CM_3D_IMAGE); });
    default: return nullptr;
  }
}

int RunCommandDialog(TOpticalEditor& editor, int command) {
  switch (command) {
    case CM_SETTINGS: {
      // The folder edits copies; Ok hands the view options and the undo
      // ring, which a new size starts anew, to the document.
      TEditorViewState view = editor.Document().ViewState();
      TUndoRing undo = editor.Document().UndoRing();
      TPreferencesFolder folder(&editor, &view, &undo);
      const int result = folder.Execute();
      if (result == IDOK) {
        editor.Document().ChangeViewState([&](TEditorViewState& v) { v = view; });
        editor.Document().ChangeUndoRing([&](TUndoRing& r) { r = undo; });
      }
      return result;
    }
    case CM_PRINT: {
      TEditorReportPictures pictures(editor);
      TPrintSystemProperties dialog(&editor, editor.System(), &pictures);
      return dialog.Execute();
    }
    case CM_NARCISSUS:
      RunNarcissusAnalysis(&editor, editor.System());
      return IDOK;
    default: return -1;
  }
}

void TellPropertiesFolder(TWindow& window, TPropertiesNotice notice) {
  auto* folder = dynamic_cast<TSystemPropertiesFolder*>(&window);
  if (!folder) return;
  if (notice == TPropertiesNotice::SystemLeaving)
    folder->SystemLeaving();
  else
    folder->NewSystemMade();
}

void SaveAnalysisSettings(int, TWindow& window) {
  if (auto* spot = dynamic_cast<TSpotDiagram*>(&window)) spot->SaveSettings();
  if (auto* aberrations = dynamic_cast<TShowEasyAberrationsDlg*>(&window)) aberrations->SaveSettings();
}

// The program's one editor, whose session every 3-D viewer belongs to.
TEditorSession* MainEditorSession() {
  TApplication* application = GetApplicationObject();
  auto* editor = application ? dynamic_cast<TOpticalEditor*>(application->GetMainWindow()) : nullptr;
  return editor ? &editor->Session() : nullptr;
}

// The synthesis results' 3-D plots: a shaded surface first, on the plot's
// own first quality, without a coordinate grid over the maps.
TWindow* OpenSynthesisPlot(const TPlot3DRequest& r) {
  constexpr int kSurfaceMode = 1, kSurfaceCells = 128;
  constexpr double kUnused = 1.0, kNoMapGrid = 0.0;
  return ShowGraphics3D(r.parent, r.title.c_str(), r.position, r.size, r.values, r.n, r.pitch, kUnused,
                        kNoMapGrid, kSurfaceMode, kSurfaceCells);
}

}  // namespace

TEditorHooks ProgramEditorHooks() {
  TEditorHooks hooks;
  hooks.OpenProperties = OpenPropertiesFolder;
  hooks.TellProperties = TellPropertiesFolder;
  hooks.OpenWindow = OpenAnalysisWindow;
  hooks.SaveWindowSettings = SaveAnalysisSettings;
  hooks.RunDialog = RunCommandDialog;
  hooks.MakeAnimations = MakeEditorAnimations;
  hooks.MakeComponentView3D = [] { return std::make_unique<TComponentViewer3D>(); };
  return hooks;
}

void InstallViewerEntryPoints() {
  InstallViewer3DMovies(MainEditorSession);
  SetPlot3DOpener(OpenSynthesisPlot);
  LensArrayView3D() = [](TWindow& page, const TSurface& surface, int quality) {
    ShowLensArrays3D(page, surface, quality);
  };
  InstallGridPictureViewer();
}
