// The analyses and whole-system operations of the Tools and Report menus.
// The windows of the analyses, image synthesis, animation, reports and the
// 3-D view come with their own subsystems; until those are built their
// commands say so.
#include "editor/edit_graph.h"
#include "editor/optical_editor.h"
#include "optics/system/best_image_plane.h"
#include "optics/system/system_preparation.h"
#include "platform/controls/message_box.h"
#include "platform/win/cursor.h"
#include "platform/win/message_beep.h"

namespace {

constexpr UINT kStandardBeep = static_cast<UINT>(-1);

}  // namespace

void TOpticalEditor::CmSpotDiagram() {
  if (!HasSurfaces(2)) return;
  NotAvailable("The spot diagram");
}

void TOpticalEditor::CmAberrations() {
  if (!HasSurfaces(2)) return;
  ReleaseSelectZoom();
  NotAvailable("The aberrations window");
}

void TOpticalEditor::CmPsfMtf() {
  if (!HasSurfaces(2)) return;
  if (System().Info.EnablePipe) return (void)::MessageBeep(kStandardBeep);
  NotAvailable("PSF and MTF");
}

void TOpticalEditor::CmImageSynthesis() {
  if (!HasSurfaces(2)) return;
  if (System().Info.EnablePipe) return (void)::MessageBeep(kStandardBeep);
  NotAvailable("Image synthesis");
}

void TOpticalEditor::Cm3DImage() {
  if (!HasSurfaces(2)) return;
  ReleaseSelectZoom();
  NotAvailable("The 3-D image");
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
      [](TSystemImage& s) {
        if (!s.TurnSystem()) return false;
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
  NotAvailable("The Narcissus analysis");
}

void TOpticalEditor::CmPrintSystem() {
  if (!HasSurfaces(2)) return;
  NotAvailable("Printing of the system report");
}

void TOpticalEditor::CmBeamAnimation() { NotAvailable("The beam animation"); }
void TOpticalEditor::CmLensAnimation() { NotAvailable("The lens animation"); }
void TOpticalEditor::CmEditAnimation() { NotAvailable("The animation editor"); }
void TOpticalEditor::CmAnimationPause() { NotAvailable("The animation"); }
void TOpticalEditor::CmViewReport() { NotAvailable("Playing a report"); }
void TOpticalEditor::CmSaveCurrentStep() { NotAvailable("Saving report steps"); }
void TOpticalEditor::CmSaveEachStep() { NotAvailable("Saving report steps"); }
void TOpticalEditor::CmCancelSaving() {}

void TOpticalEditor::CmComponentLibrary() { NotAvailable("The component library window"); }
