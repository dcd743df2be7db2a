#include "platform/framework/edit.h"

#include <cstring>

#include "platform/controls/edit.h"
#include "platform/win/message_beep.h"

DEFINE_RESPONSE_TABLE1(TEdit, TStatic)
  EV_COMMAND(CM_EDITUNDO, CmEditUndo),
  EV_COMMAND(CM_EDITCUT, CmEditCut),
  EV_COMMAND(CM_EDITCOPY, CmEditCopy),
  EV_COMMAND(CM_EDITPASTE, CmEditPaste),
  EV_COMMAND(CM_EDITDELETE, CmEditDelete),
  EV_COMMAND(CM_EDITCLEAR, CmEditClear),
  EV_COMMAND_ENABLE(CM_EDITUNDO, CeCanUndo),
  EV_COMMAND_ENABLE(CM_EDITCUT, CeHasSelection),
  EV_COMMAND_ENABLE(CM_EDITCOPY, CeHasSelection),
  EV_COMMAND_ENABLE(CM_EDITDELETE, CeHasSelection),
  EV_WM_CHAR,
END_RESPONSE_TABLE;

TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLimit,
             bool multiline, TModule* module)
    : TStatic(parent, id, text, x, y, w, h, textLimit, module) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
  if (multiline) Attr.Style |= ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL;
}

TEdit::TEdit(TWindow* parent, int resourceId, UINT textLimit, TModule* module)
    : TStatic(parent, resourceId, textLimit, module) {}

void TEdit::SetupWindow() {
  TStatic::SetupWindow();
  if (TextLimit > 0) LimitText(TextLimit - 1);
}

void TEdit::GetSelection(UINT& start, UINT& end) const {
  DWORD s = 0, e = 0;
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = s, end = e;
}

void TEdit::SetSelection(UINT start, UINT end) { SendMessage(EM_SETSEL, start, static_cast<LPARAM>(end)); }
bool TEdit::IsModified() const { return SendMessage(EM_GETMODIFY) != 0; }
void TEdit::ClearModify() { SendMessage(EM_SETMODIFY, FALSE); }
int TEdit::GetNumLines() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }

int TEdit::GetLineIndex(int lineNumber) const {
  return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(lineNumber)));
}

int TEdit::GetLineLength(int lineNumber) const {
  const int index = GetLineIndex(lineNumber);
  return index < 0 ? 0 : static_cast<int>(SendMessage(EM_LINELENGTH, static_cast<WPARAM>(index)));
}

bool TEdit::GetLine(char* buffer, int size, int lineNumber) const {
  if (size <= 0) return false;
  if (size < 2) {
    buffer[0] = '\0';
    return false;
  }
  const WORD room = static_cast<WORD>(size - 1);
  std::memcpy(buffer, &room, sizeof room);
  const int n = static_cast<int>(SendMessage(EM_GETLINE, static_cast<WPARAM>(lineNumber), reinterpret_cast<LPARAM>(buffer)));
  buffer[n] = '\0';
  return n == GetLineLength(lineNumber);
}

int TEdit::GetLineFromPos(UINT charPos) const {
  return static_cast<int>(SendMessage(EM_LINEFROMCHAR, charPos));
}

void TEdit::Insert(const char* text) { SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text)); }
void TEdit::DeleteSelection() { SendMessage(WM_CLEAR); }
void TEdit::Undo() { SendMessage(EM_UNDO); }
bool TEdit::CanUndo() const { return SendMessage(EM_CANUNDO) != 0; }
void TEdit::Cut() { SendMessage(WM_CUT); }
void TEdit::Copy() { SendMessage(WM_COPY); }
void TEdit::Paste() { SendMessage(WM_PASTE); }
void TEdit::SetReadOnly(bool readOnly) { SendMessage(EM_SETREADONLY, readOnly); }
void TEdit::LimitText(UINT length) { SendMessage(EM_LIMITTEXT, length); }
bool TEdit::IsMultiline() const { return (GetStyle() & ES_MULTILINE) != 0; }

void TEdit::CeHasSelection(TCommandEnabler& ce) {
  UINT start = 0, end = 0;
  GetSelection(start, end);
  ce.Enable(start != end);
}

bool TEdit::IsValid(bool reportError) {
  if (!Validator || !HWindow) return true;
  const std::string text = GetText();
  if (Validator->IsValid(text.c_str())) return true;
  if (reportError) Validator->Error(this);
  return false;
}

bool TEdit::CanClose() { return TStatic::CanClose() && IsValid(true); }

void TEdit::EvChar(UINT key, UINT, UINT) {
  // A printable key the validator refuses is dropped with a beep.
  if (Validator && key >= ' ' && key < 256) {
    UINT start = 0, end = 0;
    GetSelection(start, end);
    std::string text = GetText();
    text.replace(start, end - start, 1, static_cast<char>(key));
    if (!Validator->IsValidInput(text.c_str())) {
      ::MessageBeep(0);
      return;
    }
  }
  DefaultProcessing();
}
