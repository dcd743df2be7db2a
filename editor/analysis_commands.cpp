// The analyses and whole-system operations of the Tools and Report menus.
// The windows of the analyses, image synthesis, animation, reports and the
// 3-D view come with their own subsystems through the editor's hooks; a
// build without one says so.
#include "editor/edit_graph.h"
#include "editor/component_view_3d.h"
#include "editor/editor_hooks.h"
#include "editor/library_elements.h"
#include "editor/optical_editor.h"
#include "optics/system/best_image_plane.h"
#include "optics/system/system_preparation.h"
#include "platform/controls/message_box.h"
#include "platform/win/cursor.h"
#include "platform/win/message_beep.h"

namespace {

constexpr UINT kStandardBeep = static_cast<UINT>(-1);

}  // namespace

TWindow* TOpticalEditor::OpenWindowOf(int command) const { return session_.WindowOf(command); }

void TOpticalEditor::WindowClosed(int command) {
  if (session_.WindowClosed(command)) PostMessage(WM_COMMAND, CM_DELETE_CLOSED_WINDOWS, 0);
  SetButtonState(command, 0);
  CheckItem(command, false);
  UpdateCommandState();
}

void TOpticalEditor::CmDeleteClosedWindows() { session_.DeleteClosedWindows(); }

void TOpticalEditor::ToggleWindow(int command) {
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
      window = session_.Hooks().OpenWindow(*this, command);
      session_.SetWindowOf(command, window);
    }
    if (!window && !session_.Hooks().OpenWindow) NotAvailable("This window");
    SetButtonState(command, window ? 1 : 0);
    CheckItem(command, window != nullptr);
  }
  UpdateCommandState();
}

void TOpticalEditor::RunDialog(int command, const char* what) {
  if (!session_.Hooks().RunDialog || session_.Hooks().RunDialog(*this, command) < 0) NotAvailable(what);
}

void TOpticalEditor::CmSpotDiagram() {
  if (!HasSurfaces(2)) return;
  ToggleWindow(CM_SPOT_DIAGRAM);
}

void TOpticalEditor::CmAberrations() {
  if (!HasSurfaces(2)) return;
  ReleaseSelectZoom();
  ToggleWindow(CM_ABERRATIONS);
}

void TOpticalEditor::CmPsfMtf() {
  if (!HasSurfaces(2)) return;
  if (System().Info.EnablePipe) return (void)::MessageBeep(kStandardBeep);
  ToggleWindow(CM_PSF_MTF);
}

void TOpticalEditor::CmImageSynthesis() {
  if (!HasSurfaces(2)) return;
  if (System().Info.EnablePipe) return (void)::MessageBeep(kStandardBeep);
  ToggleWindow(CM_IMAGE_SYNTHESIS);
}

void TOpticalEditor::Cm3DImage() {
  if (!HasSurfaces(2)) return;
  ReleaseSelectZoom();
  ToggleWindow(CM_3D_IMAGE);
}

void TOpticalEditor::CmPlaneOfBestInstallation() {
  if (!HasSurfaces(2)) return;
  document_.Apply(
      [](TSystemImage& s) {
        FindBestImagePlane(s, nullptr, nullptr);
        return true;
      },
      STRING("Plane of best installation"));
  CmRefresh();
}

void TOpticalEditor::CmTurnSystem() {
  ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  document_.Apply(
      [](TSystemImage& s, TEditorSelection& selection) {
        if (!s.TurnSystem()) return false;
        selection.Forget();
        PrepareSystem(s, 0.0, 1, 1);
        return true;
      },
      STRING("Turn system"));
  CmRefresh();
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  UpdateCommandState();
}

void TOpticalEditor::CmNarcissus() {
  if (!HasSurfaces(2)) return;
  if (!System().Info.ImageFinite) {
    ::MessageBeep(kStandardBeep);
    ::MessageBox(HWindow,
                 "Narcissus effect can't be calculated for this system.\n           Image is not finite!\n",
                 "Warning", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  RunDialog(CM_NARCISSUS, "The Narcissus analysis");
}

void TOpticalEditor::CmPrintSystem() {
  if (!HasSurfaces(2)) return;
  RunDialog(CM_PRINT, "Printing of the system report");
}

void TOpticalEditor::RunAnimationCommand(int command, const char* what) {
  if (!animations_ && session_.Hooks().MakeAnimations) animations_ = session_.Hooks().MakeAnimations(*this);
  if (!animations_) return NotAvailable(what);
  animations_->Command(command);
  UpdateCommandState();
}

bool TOpticalEditor::AnimationRunning() const { return animations_ && animations_->Running(); }

void TOpticalEditor::CmBeamAnimation() { RunAnimationCommand(CM_BEAM_ANIMATION, "The beam animation"); }
void TOpticalEditor::CmLensAnimation() { RunAnimationCommand(CM_LENS_ANIMATION, "The lens animation"); }
void TOpticalEditor::CmEditAnimation() { RunAnimationCommand(CM_EDIT_ANIMATION, "The animation editor"); }
void TOpticalEditor::CmAnimationPause() { RunAnimationCommand(CM_ANIMATION_PAUSE, "The animation"); }
void TOpticalEditor::CmViewReport() { RunAnimationCommand(CM_VIEW_REPORT, "Playing a report"); }
void TOpticalEditor::CmSaveCurrentStep() { RunAnimationCommand(CM_SAVE_CURRENT_STEP, "Saving report steps"); }
void TOpticalEditor::CmSaveEachStep() { RunAnimationCommand(CM_SAVE_EACH_STEP, "Saving report steps"); }
void TOpticalEditor::CmCancelSaving() { RunAnimationCommand(CM_CANCEL_SAVING, "Saving report steps"); }

void TOpticalEditor::CmComponentLibrary() {
  const std::unique_ptr<TComponentView3D> view3d =
      session_.Hooks().MakeComponentView3D ? session_.Hooks().MakeComponentView3D() : nullptr;
  RunComponentLibrary(this, document_, view3d.get());
  CmRefresh();
}
