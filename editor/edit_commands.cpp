// Undo and redo, delete, the Select tool, cut, copy and paste of elements,
// the insertion commands and Edit as table. Every change goes through the
// document, which records its undo step; a change that changes nothing
// records none.
#include "editor/edit_graph.h"
#include "editor/editor_clipboard.h"
#include "editor/optical_editor.h"
#include "platform/win/cursor.h"

namespace {

bool HasSelection(const TSystemImage& system) {
  for (int e = 0; e < system.ElementCount(); ++e)
    if (system.Elements.data[e].Selected) return true;
  return false;
}

}  // namespace

void TOpticalEditor::CmUndo() {
  document_.Undo();
  CmRefresh();
}

void TOpticalEditor::CmRedo() {
  document_.Redo();
  CmRefresh();
}

void TOpticalEditor::CmDeleteElements() {
  TSystemImage& system = System();
  if (!HasSurfaces(1)) return;
  view_->EnableFrame(0);
  if (HasSelection(system))
    document_.Apply(
        [this](TSystemImage& s) {
          view_->DeleteSelection(s);
          s.StoreConfiguration(-1);
          return true;
        },
        STRING("Delete element"));
  UpdateCommandState();
  SelectEditorTool(0, 0);
  tools_.MouseMode = kMousePan;
  CmRefresh();
}

void TOpticalEditor::SelectEditorTool(int newTool, int otherTool) {
  const int current = tools_.CurrentTool;
  if (current != 0 && newTool != current) {
    if (otherTool != current) {
      SetButtonState(current, 0);
      if (otherTool) SetButtonState(otherTool, 0);
    }
    if (current == CM_SELECT && otherTool != CM_SELECT) {
      System().ClearSelection();
      view_->EnableFrame(0);
      tools_.MouseMode = kMousePan;
    }
  }
  tools_.PreviousTool = current;
  tools_.CurrentTool = newTool;
}

void TOpticalEditor::CmSelectMode() {
  if (!HasSurfaces(1)) return;
  ReleaseSelectZoom();
  SelectEditorTool(CM_SELECT, 0);
  const bool down = ButtonState(CM_SELECT) != 1;
  SetButtonState(CM_SELECT, down ? 1 : 0);
  if (down) {
    tools_.MouseMode = kMouseRubberBand;
    CheckItem(CM_SELECT, true);
    return;
  }
  ReleaseSelectTool();
}

void TOpticalEditor::CmCutElements() {
  TSystemImage& clipboard = NewEditorClipboard();
  // Cutting nothing leaves the system as it is, and so the undo ring too.
  if (HasSelection(System()))
    document_.Apply(
        [&clipboard](TSystemImage& s) {
          s.CutSelection(clipboard);
          return true;
        },
        STRING("Cut element"));
  view_->EnableFrame(0);
  CmRefresh();
  if (ButtonState(CM_SELECT) == 1) CmSelectMode();
  UpdateCommandState();
}

void TOpticalEditor::CmCopyElements() {
  TSystemImage& clipboard = NewEditorClipboard();
  view_->EnableFrame(0);
  System().CopySelection(clipboard);
  if (ButtonState(CM_SELECT) == 1) CmSelectMode();
  System().SelectionFlag = 0;
  UpdateCommandState();
}

void TOpticalEditor::CmPasteElements() {
  if (!EditorClipboard()) return;
  NotAvailable("Pasting of components");
}

void TOpticalEditor::CmNewSingleSurface() { NotAvailable("Insertion of a single surface"); }

void TOpticalEditor::CmNewElement() { NotAvailable("Insertion of a new element"); }

void TOpticalEditor::CmEditAsTable() {
  ReleaseSelectZoom();
  CmProperties();
}
