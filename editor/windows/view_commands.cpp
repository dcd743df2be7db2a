// The refresh every change of the system ends in, the zoom commands, the view
// toggles, the alignment command and the palettes' show commands.
#include "editor/chief_ray_warning.h"
#include "editor/editor_hooks.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/optical_editor.h"
#include "editor/windows/quick_tables.h"
#include "editor/windows/scale_system_dialog.h"
#include "optics/system/surface_placement.h"
#include "platform/framework/gadget_window.h"
#include "platform/win/cursor.h"
#include "platform/win/message_beep.h"

namespace {

constexpr UINT kStandardBeep = static_cast<UINT>(-1);

}  // namespace

void TOpticalEditor::RedrawSystem() {
  if (!view_->HWindow) return;
  const TEditorViewState& view = document_.ViewState();
  const TEditorSelection& selection = document_.Selection();
  if (!view.BeamAnimation && !view.LensAnimation && selection.SelectionFlag) {
    const TPoint origin = view_->WorldToDevice(selection.DragOrigin.x, selection.DragOrigin.y);
    document_.ChangeSelection([&](TSystemImage& s, TEditorSelection& picked) {
      view_->MoveSelection(s, picked, 0, origin, kMarkedLine, kMarkedLine, kMarkedFill, 1);
    });
  } else if (!view_->IsFrameEnabled()) {
    // What the view already shows of the system stays; only what changed
    // since is painted again.
    view_->Redraw();
  } else {
    DrawPlain();
  }
}

void TOpticalEditor::DrawPlain() {
  const COLORREF contrast = view_->ContrastColor();
  document_.ChangeEditingState(
      [&](TSystemImage& s) { view_->Draw(s, contrast, contrast, kEditFill, 1); });
}

bool TOpticalEditor::HasSurfaces(int minimum) {
  if (System().Count() >= minimum) return true;
  ::MessageBeep(kStandardBeep);
  return false;
}

void TOpticalEditor::ReleaseSelectTool() {
  tools_.MouseMode = kMousePan;
  view_->EnableFrame(0);
  document_.ChangeSelection([this](TSystemImage& s, TEditorSelection& selection) {
    view_->ClearSelection(s, selection);
  });
  tools_.CurrentTool = 0;
  SetButtonState(CM_SELECT, 0);
  CheckItem(CM_SELECT, false);
}

void TOpticalEditor::CmRefresh() {
  if (!live_) return;
  RedrawSystem();
  UpdateEditorCaption();
  if (view_->HWindow) view_->CopyBitmapToWindow();
  if (document_.ViewState().ViewPropertiesOfSelectedElements && document_.Selection().SelectionFlag)
    view_->CmSummary();
  UpdateCommandState();
  if (pendingStatusText_.empty()) pendingStatusText_ = ChiefRayWarning(System());
  statusBar_->SetText(pendingStatusText_.c_str());
  pendingStatusText_.clear();
  if (TEditorAnimations* animations = analyses_.Animations()) animations->Refreshed();
}

void TOpticalEditor::ReleaseSelectZoom() {
  if (ButtonState(CM_SELECT_ZOOM) == 1) CmSelectZoom();
}

void TOpticalEditor::CmSelectZoom() {
  if (!HasSurfaces(1)) return;
  if (ButtonState(CM_SELECT) == 1) ReleaseSelectTool();
  const bool down = ButtonState(CM_SELECT_ZOOM) != 1;
  SetButtonState(CM_SELECT_ZOOM, down ? 1 : 0);
  tools_.MouseMode = down ? kMouseZoomRectangle : kMousePan;
  view_->SetViewCursor(down ? kZoomSelectCursor : IDC_ARROW);
  if (view_->IsFrameEnabled()) view_->EnableFrame(0);
}

void TOpticalEditor::CmZoomOut() {
  if (!HasSurfaces(1)) return;
  document_.ChangeEditingState([](TSystemImage& s) {
    double* b = s.Bounds;
    const double w = b[1] - b[0], h = b[3] - b[2];
    b[0] -= w / 2;
    b[1] += w / 2;
    b[2] -= h / 2;
    b[3] += h / 2;
  });
  DrawPlain();
  UpdateEditorCaption();
}

void TOpticalEditor::CmActualSize() {
  if (!HasSurfaces(1)) return;
  ReleaseSelectZoom();
  document_.ChangeEditingState([](TSystemImage& s) { s.ComputeBounds(); });
  tools_.MouseMode = kMousePan;
  CmRefresh();
}

void TOpticalEditor::CmScaleSystem() {
  TScaleSystemDlg dialog(this);
  dialog.Execute();
}

void TOpticalEditor::CmCardinalPlanes() {
  if (!HasSurfaces(3)) return;
  ReleaseSelectZoom();
  document_.ChangeViewState([](TEditorViewState& v) { v.ShowCardinalPlanes = v.ShowCardinalPlanes ? 0 : 1; });
  CheckItem(CM_CARDINAL_PLANES, document_.ViewState().ShowCardinalPlanes != 0);
  CmRefresh();
}

void TOpticalEditor::CmRealBeams() {
  if (!HasSurfaces(2)) return;
  ReleaseSelectZoom();
  document_.ChangeViewState([](TEditorViewState& v) { v.ShowCourseBeam = v.ShowCourseBeam ? 0 : 1; });
  ShowRealBeamsState();
  CmRefresh();
}

void TOpticalEditor::CmAlignSurfaces() {
  if (!HasSurfaces(1)) return;
  ReleaseSelectZoom();
  const TRect frame = view_->GetFrame();
  const int picked = document_.Selection().HitElement;
  const int pickedSurface = document_.Selection().HitSurface;
  document_.Apply(
      [&](TSystemImage& s, TEditorSelection& selection) {
        if (view_->IsFrameEnabled()) view_->SelectInRect(s, selection, frame);
        if (pickedSurface > 0 && picked >= 0 && picked < s.ElementCount()) {
          s.Elements[picked].Selected = 1;
          return true;
        }
        // Each selected surface goes back onto the axis of the surface
        // before it, at its axial distance; tilts stay.
        for (int e = 0; e < s.ElementCount(); ++e) {
          const TOpticalElement& element = s.Elements[e];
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

namespace {

// A press opens the table; the next press, or its own close, closes it.
template <typename TTable>
void ToggleQuickTable(TOpticalEditor& editor, TTable*& table, int command) {
  editor.ReleaseSelectZoom();
  const bool down = editor.ButtonState(command) != 1;
  editor.SetButtonState(command, down ? 1 : 0);
  editor.CheckItem(command, down);
  if (table && (!down || !table->GetHandle())) {
    delete table;
    table = nullptr;
    if (!down) return;
  }
  if (table) return;
  table = new TTable(&editor, editor.Document());
  if (!table->Create()) {
    delete table;
    table = nullptr;
  }
}

}  // namespace

void TOpticalEditor::CmDecenterSurfaces() {
  if (!HasSurfaces(1)) return;
  ToggleQuickTable(*this, positionTable_, CM_DECENTER);
}

void TOpticalEditor::CmTiltSurfaces() {
  if (!HasSurfaces(1)) return;
  ToggleQuickTable(*this, tiltTable_, CM_TILT);
}

