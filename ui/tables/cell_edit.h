#pragma once
// TCellEdit: the one edit control a grid keeps on its active cell. It edits
// that cell's text, turns navigation keys into moves of the active cell,
// refuses typing and editing on read-only cells, and reports keys, edits
// and clicks to the table through its body.

#include "platform/framework/edit.h"

class TWinTableEdit;

class TCellEdit : public TEdit {
 public:
  TCellEdit(TWinTableEdit* body, int id, const char* text, int x, int y, int w, int h,
            UINT textLimit, bool multiLine, TModule* module = nullptr);
  ~TCellEdit() override;

  bool CanClose() override;
  // The cell as a whole: its text selected, so that typing replaces it and
  // Left and Right move to the next cell. F2 or a click into the text edits
  // inside it.
  void SelectCell();
  bool WholeTextSelected();
  void ShowCaretOnce();
  void HideCaretOnce();

  void EvKeyDown(UINT key, UINT repeatCount, UINT flags);
  void EvChar(UINT key, UINT repeatCount, UINT flags);
  void EvLButtonDown(UINT modKeys, TPoint& point);
  void EvRButtonDown(UINT modKeys, TPoint& point);
  void EvLButtonDblClk(UINT modKeys, TPoint& point);
  void EvSetFocus(HWND lost);
  void EvKillFocus(HWND gets);
  UINT EvGetDlgCode(MSG* msg);
  bool EvEraseBkgnd(HDC) { return true; }
  void CmEditCut();
  void CmEditPaste();
  void CmEditDelete();
  void CmEditClear();
  void CmSelectAll();
  void CeSelectAll(TCommandEnabler& ce);
  void ENErrSpace();

  TWinTableEdit* Body;
  int ReadOnly = 0;
  int CaretHidden = 0;

 private:
  bool RefuseReadOnly();
  void ReportIfModified();
  void MoveTo(int column, int row, int caretAt);

  DECLARE_RESPONSE_TABLE(TCellEdit);
};
