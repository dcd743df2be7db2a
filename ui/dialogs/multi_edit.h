#pragma once
// Bound edit fields: a dialog owns one TMultiEdit, binds each edit control of
// its template to a program variable (address, type letter, printf format;
// see bound_value.h), and moves all values at once: TransferToControls
// shows every variable, TransferFromControls reads every field back.
// Arrow keys move between the fields of one group (the nearest field in the
// direction), Page Up and Page Down to the first and the last.

#include "foundation/mem.h"
#include "platform/framework/edit.h"

class TEditCollection;

class TBaseEdit : public TEdit {
 public:
  TBaseEdit(TWindow* dialog, int controlId, TEditCollection* owner, int textLength);

  LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void EvSetFocus(HWND lostFocus);
  void EvKillFocus(HWND getsFocus);
  void EvKeyDown(UINT key, UINT repeatCount, UINT flags);

  TEditCollection* Owner;

  DECLARE_RESPONSE_TABLE(TBaseEdit);
};

struct ValueParameters {
  TBaseEdit* Edit = nullptr;
  int CtlId = 0;
  void* Address = nullptr;
  char Type = 0;
  const char* Format = nullptr;  // kept by pointer: lives as long as the group
};

class TEditCollection {
 public:
  explicit TEditCollection(int capacity) : Delta(5) { Items.Resize(capacity > 0 ? capacity : 5, 1); }
  int Add(const ValueParameters& binding);
  int IndexOf(const TBaseEdit* edit) const;
  ValueParameters& At(int i) { return Items[i]; }

  int Delta;
  int Count = 0;
  Mem<ValueParameters> Items;
};

// The focused field of the program's dialogs (SetupColors): COLORREF
// 0xC00000, a dark blue, behind black text.
constexpr COLORREF kFocusFieldColor = 0xC00000;
constexpr COLORREF kFocusFieldTextColor = 0;

class TMultiEdit {
 public:
  TMultiEdit(TWindow* dialog, int capacity = 5, int textLength = 0);
  ~TMultiEdit();
  TMultiEdit(const TMultiEdit&) = delete;
  TMultiEdit& operator=(const TMultiEdit&) = delete;

  // Before the dialog window exists, so the field is bound to its control.
  void AddEdit(int controlId, void* address, char type, const char* format);
  void TransferToControls();
  void TransferFromControls();
  // controlId 0: the binding of address; else the binding of that control,
  // with address in place of the bound variable. 0 when nothing matches.
  int TransferToControl(void* address, int controlId);
  int TransferFromControl(void* address, int controlId);
  ValueParameters* FindByAddress(const void* address);
  ValueParameters* FindByControlId(int controlId);
  int IsModified(int index);
  void SetupColors(COLORREF color, COLORREF textColor);
  int Count() const { return Edits.Count; }

  TWindow* Dialog;
  int TextLength;
  TEditCollection Edits;
  COLORREF FocusTextColor = 0;
  COLORREF FocusBkColor = 0;
  HBRUSH FocusBrush = nullptr;
  int FirstId = 0, LastId = 0;

 private:
  ValueParameters* Select(void* address, int controlId);
};

// One formatted number as a control's text, repainted at once.
void SetStaticTextF(TWindow* window, double value, const char* format);
void SetStaticTextF1(TWindow* window, int value, const char* format);
