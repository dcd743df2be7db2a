// Undo and redo, delete, the Select tool, cut, copy and paste of elements,
// the insertion commands and Edit as table. Every change goes through the
// document, which records its undo step; a change that changes nothing
// records none.
#include "editor/edit_graph.h"
#include "editor/editor_clipboard.h"
#include "editor/element_folder.h"
#include "editor/inserted_element_info.h"
#include "editor/optical_editor.h"
#include "platform/win/cursor.h"

namespace {

bool HasSelection(const TSystemImage& system) {
  for (int e = 0; e < system.ElementCount(); ++e)
    if (system.Elements[e].Selected) return true;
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
  const TSystemImage& system = System();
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
      document_.ChangeEditingState([](TSystemImage& s) { s.ClearSelection(); });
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
  document_.ChangeEditingState([](TSystemImage& s) { s.SelectionFlag = 0; });
  UpdateCommandState();
}

void TOpticalEditor::EndInsertionCommand(int id) {
  SetButtonState(id, 0);
  CheckItem(id, false);
  tools_.MouseMode = kMousePan;
  view_->SetViewCursor(IDC_ARROW);
}

bool TOpticalEditor::PressInsertionCommand(int id) {
  const bool down = ButtonState(id) != 1;
  SetButtonState(id, down ? 1 : 0);
  CheckItem(id, down);
  if (down) return true;
  // A second press gives up the insertion that waits for its clicks.
  abortPoller_.ResetUserAbort(1);
  EndInsertionCommand(id);
  return false;
}

void TOpticalEditor::InsertElement(int page) {
  TInsertedElementInfo info;
  if (InsertInteractively(-1, &info)) RunElementFolder(nullptr, document_, info, page);
  EndInsertionCommand(CM_NEW_ELEMENT);
  CmRefresh();
}

void TOpticalEditor::CmPasteElements() {
  if (!EditorClipboard()) return;
  SetButtonState(CM_NEW_ELEMENT, 1);
  InsertElement(kPastePage);
}

void TOpticalEditor::CmNewSingleSurface() {
  if (!PressInsertionCommand(CM_NEW_SINGLE_SURFACE)) return;
  if (ButtonState(CM_NEW_ELEMENT) == 1) CmNewElement();
  InsertInteractively(1, nullptr);
  EndInsertionCommand(CM_NEW_SINGLE_SURFACE);
}

void TOpticalEditor::CmNewElement() {
  if (!PressInsertionCommand(CM_NEW_ELEMENT)) return;
  if (ButtonState(CM_NEW_SINGLE_SURFACE) == 1) CmNewSingleSurface();
  InsertElement(kLensPage);
}

void TOpticalEditor::CmEditAsTable() {
  ReleaseSelectZoom();
  CmProperties();
}
