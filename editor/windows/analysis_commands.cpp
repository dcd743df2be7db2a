#include "editor/windows/analysis_commands.h"

#include "editor/component_view_3d.h"
#include "editor/editor_hooks.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/editor_session.h"
#include "editor/windows/library_elements.h"
#include "editor/windows/optical_editor.h"
#include "optics/system/best_image_plane.h"
#include "optics/system/system_preparation.h"
#include "platform/controls/message_box.h"
#include "platform/win/cursor.h"
#include "platform/win/message_beep.h"

namespace {

constexpr UINT kStandardBeep = static_cast<UINT>(-1);

}  // namespace

TAnalysisCommands::TAnalysisCommands(TEditorSession& session, TOpticalEditor& frame)
    : session_(session), frame_(frame) {}

TAnalysisCommands::~TAnalysisCommands() = default;

bool TAnalysisCommands::Command(int id) {
  switch (id) {
    case CM_SPOT_DIAGRAM: CmSpotDiagram(); return true;
    case CM_ABERRATIONS: CmAberrations(); return true;
    case CM_PSF_MTF: CmPsfMtf(); return true;
    case CM_IMAGE_SYNTHESIS: CmImageSynthesis(); return true;
    case CM_3D_IMAGE: Cm3DImage(); return true;
    case CM_GENERAL_PARAMETERS:
    case CM_THERMO: CmGeneralParameters(); return true;
    case CM_BEST_INSTALLATION: CmPlaneOfBestInstallation(); return true;
    case CM_TURN_SYSTEM: CmTurnSystem(); return true;
    case CM_NARCISSUS: CmNarcissus(); return true;
    case CM_PRINT: CmPrintSystem(); return true;
    case CM_COMPONENT_LIBRARY: CmComponentLibrary(); return true;
    case CM_DELETE_CLOSED_WINDOWS: session_.DeleteClosedWindows(); return true;
    case CM_BEAM_ANIMATION: RunAnimationCommand(id, "The beam animation"); return true;
    case CM_LENS_ANIMATION: RunAnimationCommand(id, "The lens animation"); return true;
    case CM_EDIT_ANIMATION: RunAnimationCommand(id, "The animation editor"); return true;
    case CM_ANIMATION_PAUSE: RunAnimationCommand(id, "The animation"); return true;
    case CM_VIEW_REPORT: RunAnimationCommand(id, "Playing a report"); return true;
    case CM_SAVE_CURRENT_STEP:
    case CM_SAVE_EACH_STEP:
    case CM_CANCEL_SAVING: RunAnimationCommand(id, "Saving report steps"); return true;
    default: return false;
  }
}

void TAnalysisCommands::WindowClosed(int command) {
  if (session_.WindowClosed(command)) frame_.PostMessage(WM_COMMAND, CM_DELETE_CLOSED_WINDOWS, 0);
  frame_.SetButtonState(command, 0);
  frame_.CheckItem(command, false);
  frame_.UpdateCommandState();
}

void TAnalysisCommands::ToggleWindow(int command) {
  if (session_.HasWindow(command)) {
    TWindow* window = session_.WindowOf(command);
    // A window that closed without telling the frame is opened again.
    if (window && !window->GetHandle()) {
      session_.SetWindowOf(command, nullptr);
      delete window;
      window = nullptr;
    }
    if (window) {
      window->Show(SW_HIDE);
      if (session_.Hooks().SaveWindowSettings) session_.Hooks().SaveWindowSettings(command, *window);
      session_.SetWindowOf(command, nullptr);
      delete window;
      window = nullptr;
    } else if (session_.Hooks().OpenWindow) {
      window = session_.Hooks().OpenWindow(frame_, command);
      session_.SetWindowOf(command, window);
    }
    if (!window && !session_.Hooks().OpenWindow) frame_.NotAvailable("This window");
    frame_.SetButtonState(command, window ? 1 : 0);
    frame_.CheckItem(command, window != nullptr);
  }
  frame_.UpdateCommandState();
}

void TAnalysisCommands::RunDialog(int command, const char* what) {
  if (!session_.Hooks().RunDialog || session_.Hooks().RunDialog(frame_, command) < 0) frame_.NotAvailable(what);
}

void TAnalysisCommands::CmSpotDiagram() {
  if (!frame_.HasSurfaces(2)) return;
  ToggleWindow(CM_SPOT_DIAGRAM);
}

void TAnalysisCommands::CmAberrations() {
  if (!frame_.HasSurfaces(2)) return;
  frame_.ReleaseSelectZoom();
  ToggleWindow(CM_ABERRATIONS);
}

void TAnalysisCommands::CmPsfMtf() {
  if (!frame_.HasSurfaces(2)) return;
  if (session_.Document().System().Info.EnablePipe) return (void)::MessageBeep(kStandardBeep);
  ToggleWindow(CM_PSF_MTF);
}

void TAnalysisCommands::CmImageSynthesis() {
  if (!frame_.HasSurfaces(2)) return;
  if (session_.Document().System().Info.EnablePipe) return (void)::MessageBeep(kStandardBeep);
  ToggleWindow(CM_IMAGE_SYNTHESIS);
}

void TAnalysisCommands::Cm3DImage() {
  if (!frame_.HasSurfaces(2)) return;
  frame_.ReleaseSelectZoom();
  ToggleWindow(CM_3D_IMAGE);
}

void TAnalysisCommands::CmGeneralParameters() {
  if (!frame_.HasSurfaces(1)) return;
  frame_.ReleaseSelectZoom();
  ToggleWindow(CM_GENERAL_PARAMETERS);
}

void TAnalysisCommands::CmPlaneOfBestInstallation() {
  if (!frame_.HasSurfaces(2)) return;
  session_.Document().Apply(
      [](TSystemImage& s) {
        FindBestImagePlane(s, nullptr, nullptr);
        return true;
      },
      STRING("Plane of best installation"));
  frame_.CmRefresh();
}

void TAnalysisCommands::CmTurnSystem() {
  ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  session_.Document().Apply(
      [](TSystemImage& s, TEditorSelection& selection) {
        if (!s.TurnSystem()) return false;
        selection.Forget();
        PrepareSystem(s, 0.0, 1, 1);
        return true;
      },
      STRING("Turn system"));
  frame_.CmRefresh();
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  frame_.UpdateCommandState();
}

void TAnalysisCommands::CmNarcissus() {
  if (!frame_.HasSurfaces(2)) return;
  if (!session_.Document().System().Info.ImageFinite) {
    ::MessageBeep(kStandardBeep);
    ::MessageBox(frame_.GetHandle(),
                 "Narcissus effect can't be calculated for this system.\n           Image is not finite!\n",
                 "Warning", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  RunDialog(CM_NARCISSUS, "The Narcissus analysis");
}

void TAnalysisCommands::CmPrintSystem() {
  if (!frame_.HasSurfaces(2)) return;
  RunDialog(CM_PRINT, "Printing of the system report");
}

void TAnalysisCommands::RunAnimationCommand(int command, const char* what) {
  if (!animations_ && session_.Hooks().MakeAnimations) animations_ = session_.Hooks().MakeAnimations(frame_);
  if (!animations_) return frame_.NotAvailable(what);
  animations_->Command(command);
  frame_.UpdateCommandState();
}

bool TAnalysisCommands::AnimationRunning() const { return animations_ && animations_->Running(); }

void TAnalysisCommands::ForgetAnimations() { animations_.reset(); }

void TAnalysisCommands::CmComponentLibrary() {
  const std::unique_ptr<TComponentView3D> view3d =
      session_.Hooks().MakeComponentView3D ? session_.Hooks().MakeComponentView3D() : nullptr;
  RunComponentLibrary(&frame_, session_.Document(), view3d.get());
  frame_.CmRefresh();
}
