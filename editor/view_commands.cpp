// The refresh every change of the system ends in, the zoom commands, the view
// toggles, the alignment command and the palettes' show commands.
#include "editor/edit_graph.h"
#include "editor/optical_editor.h"
#include "editor/scale_system_dialog.h"
#include "optics/system/surface_placement.h"
#include "platform/framework/gadget_window.h"
#include "platform/win/cursor.h"
#include "platform/win/message_beep.h"

namespace {

constexpr UINT kStandardBeep = static_cast<UINT>(-1);

}  // namespace

void TOpticalEditor::RedrawSystem() {
  if (!view_->HWindow) return;
  TSystemImage& system = System();
  if (!system.BeamAnimation && !system.LensAnimation && system.SelectionFlag) {
    const TPoint origin = view_->WorldToDevice(system.DragOrigin.x, system.DragOrigin.y);
    view_->MoveSelection(system, 0, origin, kMarkedLine, kMarkedLine, kMarkedFill, 1);
  } else {
    const COLORREF contrast = view_->ContrastColor();
    view_->Draw(system, contrast, contrast, kEditFill, 1);
  }
}

void TOpticalEditor::CmRefresh() {
  if (OpticalEditor != this) return;
  RedrawSystem();
  UpdateEditorCaption();
  if (view_->HWindow) view_->CopyBitmapToWindow();
  if (System().ViewPropertiesOfSelectedElements && System().SelectionFlag) view_->SummaryText(System());
  UpdateCommandState();
  statusBar_->SetText(PendingStatusText.c_str());
  PendingStatusText.clear();
}

void TOpticalEditor::ReleaseSelectZoom() {
  if (ButtonState(CM_SELECT_ZOOM) == 1) CmSelectZoom();
}

void TOpticalEditor::CmSelectZoom() {
  TSystemImage& system = System();
  if (system.Count() == 0) {
    ::MessageBeep(kStandardBeep);
    return;
  }
  if (ButtonState(CM_SELECT) == 1) {
    tools_.MouseMode = kMousePan;
    view_->EnableFrame(0);
    view_->ClearSelection(system);
    tools_.CurrentTool = 0;
    SetButtonState(CM_SELECT, 0);
    CheckItem(CM_SELECT, false);
  }
  const bool down = ButtonState(CM_SELECT_ZOOM) != 1;
  SetButtonState(CM_SELECT_ZOOM, down ? 1 : 0);
  tools_.MouseMode = down ? kMouseZoomRectangle : kMousePan;
  view_->SetViewCursor(down ? kZoomSelectCursor : IDC_ARROW);
  if (view_->IsFrameEnabled()) view_->EnableFrame(0);
}

void TOpticalEditor::CmZoomOut() {
  TSystemImage& system = System();
  if (system.Count() == 0) {
    ::MessageBeep(kStandardBeep);
    return;
  }
  double* b = system.Bounds;
  const double w = b[1] - b[0], h = b[3] - b[2];
  b[0] -= w / 2;
  b[1] += w / 2;
  b[2] -= h / 2;
  b[3] += h / 2;
  const COLORREF contrast = view_->ContrastColor();
  view_->Draw(system, contrast, contrast, kEditFill, 1);
  UpdateEditorCaption();
}

void TOpticalEditor::CmActualSize() {
  TSystemImage& system = System();
  if (system.Count() == 0) {
    ::MessageBeep(kStandardBeep);
    return;
  }
  ReleaseSelectZoom();
  system.ComputeBounds();
  tools_.MouseMode = kMousePan;
  CmRefresh();
}

void TOpticalEditor::CmScaleSystem() {
  TScaleSystemDlg dialog(this);
  dialog.Execute();
}

void TOpticalEditor::CmGeneralParameters() {
  if (System().Count() == 0) {
    ::MessageBeep(kStandardBeep);
    return;
  }
  ReleaseSelectZoom();
  NotAvailable("The general parameters window");
}

void TOpticalEditor::CmCardinalPlanes() {
  TSystemImage& system = System();
  if (system.Count() < 3) {
    ::MessageBeep(kStandardBeep);
    return;
  }
  ReleaseSelectZoom();
  system.ShowCardinalPlanes = system.ShowCardinalPlanes ? 0 : 1;
  CheckItem(CM_CARDINAL_PLANES, system.ShowCardinalPlanes != 0);
  CmRefresh();
}

void TOpticalEditor::CmRealBeams() {
  TSystemImage& system = System();
  if (system.Count() < 2) {
    ::MessageBeep(kStandardBeep);
    return;
  }
  ReleaseSelectZoom();
  system.ShowCourseBeam = system.ShowCourseBeam ? 0 : 1;
  ShowRealBeamsState();
  CmRefresh();
}

void TOpticalEditor::CmAlignSurfaces() {
  TSystemImage& system = System();
  if (system.Count() == 0) {
    ::MessageBeep(kStandardBeep);
    return;
  }
  ReleaseSelectZoom();
  const TRect frame = view_->GetFrame();
  const int picked = system.HitElement;
  const int pickedSurface = system.HitSurface;
  document_.Apply(
      [&](TSystemImage& s) {
        if (view_->IsFrameEnabled()) view_->SelectInRect(s, frame);
        if (pickedSurface > 0 && picked >= 0 && picked < s.ElementCount()) {
          s.Elements.data[picked].Selected = 1;
          return true;
        }
        // Each selected surface goes back onto the axis of the surface
        // before it, at its axial distance; tilts stay.
        for (int e = 0; e < s.ElementCount(); ++e) {
          const TOpticalElement& element = s.Elements.data[e];
          if (!element.Selected) continue;
          for (int k = 0; k < element.Count(); ++k) {
            const int i = s.IndexOfSurface(element.Surface(k));
            if (i < 0) continue;
            const int r = i > 0 ? i - 1 : 0;
            const int mode = i == 0 ? 1 : 0;
            const DPOINT3 p = GetSurfacePosition(s, i, r, mode);
            SetSurfacePosition(s, i, r, p.x, 0.0, 0.0, mode);
          }
        }
        return true;
      },
      STRING("Alignment elements"));
  CmRefresh();
}

void TOpticalEditor::CmDecenterSurfaces() {
  if (System().Count() == 0) {
    ::MessageBeep(kStandardBeep);
    return;
  }
  ReleaseSelectZoom();
  NotAvailable("The quick decenter table");
}

void TOpticalEditor::CmTiltSurfaces() {
  if (System().Count() == 0) {
    ::MessageBeep(kStandardBeep);
    return;
  }
  ReleaseSelectZoom();
  NotAvailable("The quick tilt table");
}

namespace {

// Mode 0 hides, 1 shows, 2 keeps a shown palette shown, else toggles.
bool Decide(int mode, bool shown) {
  switch (mode) {
    case 0: return false;
    case 1: return true;
    case 2: return shown;
    default: return !shown;
  }
}

}  // namespace

void TOpticalEditor::ShowPaletteTools(int mode) {
  ReleaseSelectZoom();
  toolsShown_ = Decide(mode, toolsShown_);
  CheckItem(CM_TOOLS_PALETTE, toolsShown_);
}

void TOpticalEditor::ShowPaletteZoom(int mode) {
  ReleaseSelectZoom();
  zoomShown_ = Decide(mode, zoomShown_);
  CheckItem(CM_ZOOM_PALETTE, zoomShown_);
}

void TOpticalEditor::ShowPaletteConfigurations(int mode) {
  configurationsShown_ = Decide(mode, configurationsShown_);
  CheckItem(CM_CONFIGURATIONS_PALETTE, configurationsShown_);
  if (System().ConfigurationCount() == 1) {
    for (const int id : {CM_PREVIOUS_CONFIGURATION, CM_NEXT_CONFIGURATION, CM_DELETE_CONFIGURATION})
      EnableButton(id, false);
    EnableButton(CM_INSERT_CONFIGURATION, true);
  }
}
