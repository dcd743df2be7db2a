#include "ui/tables/cell_edit.h"

#include <string>

#include "platform/controls/edit.h"
#include "platform/framework/command_enabler.h"
#include "platform/system/beep_sounds.h"
#include "platform/win/win.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_window.h"

namespace {

constexpr UINT kDlgcWantAllKeys = 4;

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

DEFINE_RESPONSE_TABLE1(TCellEdit, TEdit)
  EV_WM_KEYDOWN,
  EV_WM_CHAR,
  EV_WM_RBUTTONDOWN,
  EV_WM_LBUTTONDOWN,
  EV_WM_LBUTTONDBLCLK,
  EV_WM_SETFOCUS,
  EV_WM_KILLFOCUS,
  EV_WM_GETDLGCODE,
  EV_WM_ERASEBKGND,
  EV_COMMAND(CM_EDITCUT, CmEditCut),
  EV_COMMAND(CM_EDITPASTE, CmEditPaste),
  EV_COMMAND(CM_EDITDELETE, CmEditDelete),
  EV_COMMAND(CM_EDITCLEAR, CmEditClear),
  EV_COMMAND(CM_EDITSELECTALL, CmSelectAll),
  EV_COMMAND_ENABLE(CM_EDITSELECTALL, CeSelectAll),
  EV_NOTIFY_AT_CHILD(EN_ERRSPACE, ENErrSpace),
END_RESPONSE_TABLE;

TCellEdit::TCellEdit(TWinTableEdit* body, int id, const char* text, int x, int y, int w, int h,
                     UINT textLimit, bool multiLine, TModule* module)
    : TEdit(body, id, text, x, y, w, h, textLimit, multiLine, module), Body(body) {
  Attr.Style = (Attr.Style & ~WS_BORDER) | WS_TABSTOP;
}

TCellEdit::~TCellEdit() {
  if (CaretHidden && GetHandle()) ShowCaret(GetHandle());
}

void TCellEdit::ShowCaretOnce() {
  if (!CaretHidden) return;
  ShowCaret(GetHandle());
  CaretHidden = 0;
}

void TCellEdit::HideCaretOnce() {
  if (CaretHidden) return;
  HideCaret(GetHandle());
  CaretHidden = 1;
}

bool TCellEdit::RefuseReadOnly() {
  if (!ReadOnly) return false;
  MessageBeep(kSimpleBeep);
  return true;
}

void TCellEdit::ReportIfModified() {
  if (IsModified()) Body->CellModified();
}

void TCellEdit::SelectCell() { SetSelection(0, static_cast<UINT>(GetTextLen())); }

bool TCellEdit::WholeTextSelected() {
  UINT start = 0, end = 0;
  GetSelection(start, end);
  return start == 0 && end == static_cast<UINT>(GetTextLen()) && end > 0;
}

void TCellEdit::MoveTo(int column, int row, int caretAt) {
  const int c = Body->ActiveColumn, r = Body->ActiveRow;
  Body->SetActiveCell(column, row);
  // Another cell comes selected whole; the caret is placed only in the cell
  // that stays.
  if (Body->ActiveColumn != c || Body->ActiveRow != r) return;
  if (caretAt >= 0) {
    SetSelection(static_cast<UINT>(caretAt), static_cast<UINT>(caretAt));
  }
}

void TCellEdit::EvKeyDown(UINT key, UINT, UINT) {
  const bool ctrl = Held(VK_CONTROL), shift = Held(VK_SHIFT);
  UINT s = 0, e = 0;
  GetSelection(s, e);
  const int collapse = static_cast<int>(s);
  const int lastColumn = Body->Columns() - 1, lastRow = Body->Rows() - 1;
  const int c = Body->ActiveColumn, r = Body->ActiveRow;
  auto report = [&] { Body->CellKeyDown(key, TPoint(Body->ActiveColumn, Body->ActiveRow)); };
  switch (key) {
    case VK_RIGHT:
    case VK_LEFT:
      if (ctrl) {
        MoveTo(key == VK_RIGHT ? lastColumn : 0, r, collapse);
        report();
        return;
      }
      if (shift) break;
      if (WholeTextSelected()) {
        MoveTo(key == VK_RIGHT ? c + 1 : c - 1, r, -1);
        report();
        return;
      }
      {
        POINT before{}, after{};
        GetCaretPos(&before);
        DefaultProcessing();
        GetCaretPos(&after);
        if (before.x == after.x && before.y == after.y) {
          if (key == VK_RIGHT)
            MoveTo(c + 1, r, 0);
          else
            MoveTo(c - 1, r, GetTextLen());
        }
        report();
      }
      return;
    case VK_UP:
      MoveTo(c, ctrl ? 0 : r - 1, collapse);
      report();
      return;
    case VK_DOWN:
      MoveTo(c, ctrl ? lastRow : r + 1, collapse);
      report();
      return;
    case VK_PRIOR:
    case VK_NEXT:
      report();
      return;
    case VK_HOME:
    case VK_END:
      if (!ctrl) break;
      MoveTo(key == VK_HOME ? 0 : lastColumn, key == VK_HOME ? 0 : lastRow, -1);
      report();
      return;
    case VK_TAB:
      MoveTo(shift ? c - 1 : c + 1, r, collapse);
      report();
      return;
    case VK_CLEAR:
    case VK_DELETE:
      report();
      if (RefuseReadOnly()) return;
      DefaultProcessing();
      ReportIfModified();
      return;
    case VK_F2: {
      // Editing inside the cell, at the end of its text.
      const UINT length = static_cast<UINT>(GetTextLen());
      SetSelection(length, length);
        return;
    }
    case VK_RETURN:
    case VK_INSERT:
      report();
      DefaultProcessing();
      return;
    default: break;
  }
  DefaultProcessing();
}

void TCellEdit::EvChar(UINT key, UINT, UINT) {
  // A cell holds one line: Tab moves between cells and Enter is the table's
  // (CellKeyDown); neither becomes text.
  if (key == VK_TAB || key == '\r' || key == '\n') return;
  if (RefuseReadOnly()) return;
  if (!Body->IsCellVisible(Body->ActiveColumn, Body->ActiveRow))
    Body->SetActiveCell(Body->ActiveColumn, Body->ActiveRow);
  DefaultProcessing();
  ReportIfModified();
}

void TCellEdit::EvLButtonDown(UINT, TPoint&) {
  const TPoint cell(Body->ActiveColumn, Body->ActiveRow);
  if (Body->IsCellVisible(cell.x, cell.y)) {
    Body->CellLButtonDown(cell);
    DefaultProcessing();
  } else {
    Body->SetActiveCell(cell.x, cell.y);
  }
  if (GetFocus() != GetHandle()) SetFocus();
}

void TCellEdit::EvRButtonDown(UINT, TPoint&) {
  const TPoint cell(Body->ActiveColumn, Body->ActiveRow);
  if (Body->IsCellVisible(cell.x, cell.y))
    Body->CellRButtonDown(cell);
  else
    Body->SetActiveCell(cell.x, cell.y);
  if (GetFocus() != GetHandle()) SetFocus();
}

void TCellEdit::EvLButtonDblClk(UINT, TPoint&) {
  const TPoint cell(Body->ActiveColumn, Body->ActiveRow);
  if (Body->IsCellVisible(cell.x, cell.y)) {
    Body->CellLButtonDblClk(cell);
    DefaultProcessing();
  } else {
    Body->SetActiveCell(cell.x, cell.y);
  }
  if (GetFocus() != GetHandle()) SetFocus();
}

void TCellEdit::EvKillFocus(HWND) {
  Invalidate(false);
  Body->CommitEdit();
  UpdateWindow();
  DefaultProcessing();
  ReportIfModified();
}

void TCellEdit::EvSetFocus(HWND) {
  Invalidate(false);
  UpdateWindow();
  DefaultProcessing();
  CaretHidden = 0;
  if (ReadOnly) HideCaretOnce();
}

UINT TCellEdit::EvGetDlgCode(MSG*) { return kDlgcWantAllKeys; }

bool TCellEdit::CanClose() {
  if (!TEdit::CanClose()) return false;
  Body->CommitEdit();
  return true;
}

void TCellEdit::CmEditCut() {
  if (RefuseReadOnly()) return;
  SendMessage(WM_CUT);
  ReportIfModified();
}

void TCellEdit::CmEditPaste() {
  if (RefuseReadOnly()) return;
  SendMessage(WM_PASTE);
  ReportIfModified();
}

void TCellEdit::CmEditDelete() {
  if (RefuseReadOnly()) return;
  DeleteSelection();
  ReportIfModified();
}

void TCellEdit::CmEditClear() {
  if (RefuseReadOnly()) return;
  Clear();
  ReportIfModified();
}

void TCellEdit::CmSelectAll() {
  SetSelection(0, static_cast<UINT>(GetLineLength(0)));
}

void TCellEdit::CeSelectAll(TCommandEnabler& ce) {
  UINT start = 0, end = 0;
  GetSelection(start, end);
  const UINT length = static_cast<UINT>(GetTextLen());
  ce.Enable(length > 0 && !(start == 0 && end == length));
}

void TCellEdit::ENErrSpace() {
  MessageBeep(kDefaultBeep);
  DefaultProcessing();
}
