#include "editor/editor_selection.h"

void TEditorSelection::HitTest(TSystemImage& system, DPOINT p, double tolerance) {
  if (SelectionFlag) {
    system.ClearMarks();
    SelectionFlag = 0;
  }
  HitElement = system.ElementAtPoint(p, tolerance);
  if (HitElement < 0) {
    system.ClearElementMarks();
    HitSurface = -1;
    return;
  }
  SelectionFlag = 1;
  HitSurface = system.SurfaceAtPoint(p, tolerance);
  system.MarkElement(HitElement, HitSurface);
  DragOrigin = p;
}

void TEditorSelection::SelectInRect(TSystemImage& system, const TWorldRect& r) {
  if (system.MarkInRect(r)) SelectionFlag = 1;
}

void TEditorSelection::MoveSelection(TSystemImage& system, int mode, DPOINT p) {
  if (!SelectionFlag) return;
  if (HitSurface >= 0 &&
      (HitSurface >= system.Count() || HitElement < 0 || HitElement >= system.ElementCount() ||
       HitSurface >= system.Elements[HitElement].Count())) {
    // The selection no longer fits the system after a structural edit.
    HitSurface = -1;
    HitElement = -1;
    SelectionFlag = 0;
    return;
  }
  const double dx = mode > 0 ? p.x - DragOrigin.x : 0.0;
  const double dy = mode > 0 ? p.y - DragOrigin.y : 0.0;
  system.MoveMarked(dx, dy, HitElement, HitSurface);
}

void TEditorSelection::ClearSelection(TSystemImage& system) {
  system.ClearMarks();
  Forget();
}

void TEditorSelection::DeleteSelection(TSystemImage& system) {
  system.DeleteSelection();
  Forget();
}

void TEditorSelection::CopySelection(const TSystemImage& system, TSystemImage& destination) const {
  if (SelectionFlag) system.CopySelection(destination);
}

void TEditorSelection::CutSelection(TSystemImage& system, TSystemImage& destination) {
  if (!SelectionFlag) return;
  system.CutSelection(destination);
  Forget();
}

void TEditorSelection::Forget() {
  SelectionFlag = 0;
  HitElement = -1;
  HitSurface = -1;
}
