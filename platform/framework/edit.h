#pragma once
// TEdit: an edit control as an object, with the standard edit commands
// (undo, cut, copy, paste, delete, clear) answered by its response table.

#include <string>

#include "platform/framework/static.h"

// The standard edit commands of menus and tool bars.
constexpr int CM_EDITUNDO = 24321;
constexpr int CM_EDITCUT = 24322;
constexpr int CM_EDITCOPY = 24323;
constexpr int CM_EDITPASTE = 24324;
constexpr int CM_EDITDELETE = 24325;
constexpr int CM_EDITCLEAR = 24326;

class TEdit : public TStatic {
 public:
  TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLimit = 0,
        bool multiline = false, TModule* module = nullptr);
  TEdit(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);

  const char* GetClassName() override { return "Edit"; }
  void SetupWindow() override;

  void GetSelection(UINT& start, UINT& end) const;
  void SetSelection(UINT start, UINT end);
  bool IsModified() const;
  void ClearModify();
  int GetNumLines() const;
  int GetLineLength(int lineNumber) const;
  bool GetLine(char* buffer, int size, int lineNumber) const;
  int GetLineIndex(int lineNumber) const;
  int GetLineFromPos(UINT charPos) const;
  void Insert(const char* text);
  void DeleteSelection();
  void Undo();
  bool CanUndo() const;
  void Cut();
  void Copy();
  void Paste();
  void SetReadOnly(bool readOnly);
  void LimitText(UINT length);
  bool IsMultiline() const;

  void CmEditUndo() { Undo(); }
  void CmEditCut() { Cut(); }
  void CmEditCopy() { Copy(); }
  void CmEditPaste() { Paste(); }
  void CmEditDelete() { DeleteSelection(); }
  void CmEditClear() { Clear(); }
  void CeHasSelection(TCommandEnabler& ce);
  void CeCanUndo(TCommandEnabler& ce) { ce.Enable(CanUndo()); }

  DECLARE_RESPONSE_TABLE(TEdit);
};
