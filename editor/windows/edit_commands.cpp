#include "editor/windows/edit_commands.h"

#include "editor/editor_clipboard.h"
#include "editor/inserted_element_info.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/editor_session.h"
#include "editor/windows/element_folder.h"
#include "editor/windows/optical_editor.h"
#include "platform/win/cursor.h"

namespace {

bool HasSelection(const TSystemImage& system) {
  for (int e = 0; e < system.ElementCount(); ++e)
    if (system.Elements[e].Selected) return true;
  return false;
}

}  // namespace

bool TEditCommands::Command(int id) {
  switch (id) {
    case CM_UNDO: CmUndo(); return true;
    case CM_REDO: CmRedo(); return true;
    case CM_SELECT: CmSelectMode(); return true;
    case CM_DELETE: CmDeleteElements(); return true;
    case CM_CUT: CmCutElements(); return true;
    case CM_COPY: CmCopyElements(); return true;
    case CM_PASTE: CmPasteElements(); return true;
    case CM_NEW_SINGLE_SURFACE: CmNewSingleSurface(); return true;
    case CM_NEW_ELEMENT: CmNewElement(); return true;
    case CM_EDIT_AS_TABLE: CmEditAsTable(); return true;
    default: return false;
  }
}

void TEditCommands::CmUndo() {
  session_.Document().Undo();
  frame_.CmRefresh();
}

void TEditCommands::CmRedo() {
  session_.Document().Redo();
  frame_.CmRefresh();
}

void TEditCommands::CmDeleteElements() {
  const TSystemImage& system = session_.Document().System();
  if (!frame_.HasSurfaces(1)) return;
  frame_.View()->EnableFrame(0);
  if (HasSelection(system))
    session_.Document().Apply(
        [this](TSystemImage& s, TEditorSelection& selection) {
          frame_.View()->DeleteSelection(s, selection);
          s.StoreConfiguration(-1);
          return true;
        },
        STRING("Delete element"));
  frame_.UpdateCommandState();
  frame_.SelectEditorTool(0, 0);
  frame_.Tools().MouseMode = kMousePan;
  frame_.CmRefresh();
}

void TEditCommands::CmSelectMode() {
  if (!frame_.HasSurfaces(1)) return;
  frame_.ReleaseSelectZoom();
  frame_.SelectEditorTool(CM_SELECT, 0);
  const bool down = frame_.ButtonState(CM_SELECT) != 1;
  frame_.SetButtonState(CM_SELECT, down ? 1 : 0);
  if (down) {
    frame_.Tools().MouseMode = kMouseRubberBand;
    frame_.CheckItem(CM_SELECT, true);
    return;
  }
  frame_.ReleaseSelectTool();
}

void TEditCommands::CmCutElements() {
  TSystemImage& clipboard = NewEditorClipboard();
  // Cutting nothing leaves the system as it is, and so the undo ring too.
  if (HasSelection(session_.Document().System()))
    session_.Document().Apply(
        [&clipboard](TSystemImage& s, TEditorSelection& selection) {
          selection.CutSelection(s, clipboard);
          return true;
        },
        STRING("Cut element"));
  frame_.View()->EnableFrame(0);
  frame_.CmRefresh();
  if (frame_.ButtonState(CM_SELECT) == 1) CmSelectMode();
  frame_.UpdateCommandState();
}

void TEditCommands::CmCopyElements() {
  TSystemImage& clipboard = NewEditorClipboard();
  frame_.View()->EnableFrame(0);
  session_.Document().Selection().CopySelection(session_.Document().System(), clipboard);
  if (frame_.ButtonState(CM_SELECT) == 1) CmSelectMode();
  session_.Document().ChangeSelection(
      [](TSystemImage&, TEditorSelection& selection) { selection.SelectionFlag = 0; });
  frame_.UpdateCommandState();
}

void TEditCommands::EndInsertionCommand(int id) {
  frame_.SetButtonState(id, 0);
  frame_.CheckItem(id, false);
  frame_.Tools().MouseMode = kMousePan;
  frame_.View()->SetViewCursor(IDC_ARROW);
}

bool TEditCommands::PressInsertionCommand(int id) {
  const bool down = frame_.ButtonState(id) != 1;
  frame_.SetButtonState(id, down ? 1 : 0);
  frame_.CheckItem(id, down);
  if (down) return true;
  // A second press gives up the insertion that waits for its clicks.
  frame_.AbortPoller().ResetUserAbort(1);
  EndInsertionCommand(id);
  return false;
}

void TEditCommands::InsertElement(int page) {
  TInsertedElementInfo info;
  if (frame_.InsertInteractively(-1, &info)) RunElementFolder(nullptr, session_.Document(), info, page);
  EndInsertionCommand(CM_NEW_ELEMENT);
  frame_.CmRefresh();
}

void TEditCommands::CmPasteElements() {
  if (!EditorClipboard()) return;
  frame_.SetButtonState(CM_NEW_ELEMENT, 1);
  InsertElement(kPastePage);
}

void TEditCommands::CmNewSingleSurface() {
  if (!PressInsertionCommand(CM_NEW_SINGLE_SURFACE)) return;
  if (frame_.ButtonState(CM_NEW_ELEMENT) == 1) CmNewElement();
  frame_.InsertInteractively(1, nullptr);
  EndInsertionCommand(CM_NEW_SINGLE_SURFACE);
}

void TEditCommands::CmNewElement() {
  if (!PressInsertionCommand(CM_NEW_ELEMENT)) return;
  if (frame_.ButtonState(CM_NEW_SINGLE_SURFACE) == 1) CmNewSingleSurface();
  InsertElement(kLensPage);
}

void TEditCommands::CmEditAsTable() {
  frame_.ReleaseSelectZoom();
  frame_.Help().CmProperties();
}
