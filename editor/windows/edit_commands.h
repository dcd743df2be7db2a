#pragma once
// TEditCommands: undo and redo, delete, the Select tool, cut, copy and
// paste of elements, the insertion commands and Edit as table. Every change
// goes through the session's document, which records its undo step; a
// change that changes nothing records none.

class TEditorSession;
class TOpticalEditor;

class TEditCommands {
 public:
  TEditCommands(TEditorSession& session, TOpticalEditor& frame) : session_(session), frame_(frame) {}

  // Runs the command when it is one of the group's; false for any other.
  bool Command(int id);

 private:
  void CmUndo();
  void CmRedo();
  void CmDeleteElements();
  void CmSelectMode();
  void CmCutElements();
  void CmCopyElements();
  void CmPasteElements();
  void CmNewSingleSurface();
  void CmNewElement();
  void CmEditAsTable();
  // Runs New Element or Paste: the placement, then the folder on its page.
  void InsertElement(int page);
  // The insertion commands toggle: false when the press put the button up.
  bool PressInsertionCommand(int id);
  void EndInsertionCommand(int id);

  TEditorSession& session_;
  TOpticalEditor& frame_;
};
