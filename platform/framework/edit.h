#pragma once
// TEdit: an edit control as an object, with the standard edit commands
// (undo, cut, copy, paste, delete, clear) answered by its response table.

#include <string>

#include <memory>

#include "platform/framework/static.h"
#include "platform/framework/validator.h"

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

  // The edit owns its validator; null removes it.
  void SetValidator(TValidator* validator) { Validator.reset(validator); }
  TValidator* GetValidator() const { return Validator.get(); }
  // True without a validator; with reportError a refused text is told.
  bool IsValid(bool reportError = false);
  bool CanClose() override;
  void EvChar(UINT key, UINT repeatCount, UINT flags);

  void CmEditUndo() { Undo(); }
  void CmEditCut() { Cut(); }
  void CmEditCopy() { Copy(); }
  void CmEditPaste() { Paste(); }
  void CmEditDelete() { DeleteSelection(); }
  void CmEditClear() { Clear(); }
  void CeHasSelection(TCommandEnabler& ce);
  void CeCanUndo(TCommandEnabler& ce) { ce.Enable(CanUndo()); }

  std::unique_ptr<TValidator> Validator;

  DECLARE_RESPONSE_TABLE(TEdit);
};
