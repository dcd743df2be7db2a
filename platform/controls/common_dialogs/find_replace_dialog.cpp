#include "platform/controls/common_dialogs/find_replace_dialog.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "platform/controls/button.h"
#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/common_dialog_ids.h"
#include "platform/controls/common_dialogs/dialog_controls.h"
#include "platform/win/registered_message.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/message_box.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"

std::intptr_t FindReplaceDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr DWORD kButtons = FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM;
constexpr DWORD kOptions = FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE;

std::map<HWND, std::unique_ptr<FindReplaceDialog>>& Dialogs() {
  static std::map<HWND, std::unique_ptr<FindReplaceDialog>> dialogs;
  return dialogs;
}

void CopyCut(const std::string& text, char* buffer, WORD size) {
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1u);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

bool CheckData(const FINDREPLACE* fr, bool replace) {
  if (!fr || !IsWindow(fr->hwndOwner) || !fr->lpstrFindWhat || (replace && !fr->lpstrReplaceWith)) {
    SetCommDlgExtendedError(CDERR_INITIALIZATION);
    return false;
  }
  if (fr->lStructSize != sizeof(FINDREPLACE)) {
    SetCommDlgExtendedError(CDERR_STRUCTSIZE);
    return false;
  }
  if (fr->wFindWhatLen == 0 || (replace && fr->wReplaceWithLen == 0)) {
    SetCommDlgExtendedError(FRERR_BUFFERLENGTHZERO);
    return false;
  }
  return true;
}

HWND OpenFindReplace(FINDREPLACE* fr, bool replace) {
  SetCommDlgExtendedError(0);
  if (!CheckData(fr, replace)) return nullptr;
  auto dialog = std::make_unique<FindReplaceDialog>(*fr, replace);
  HWND window = CreateDialogParam(nullptr, dialog->templateName(), fr->hwndOwner,
                                  FindReplaceDialogProc, reinterpret_cast<LPARAM>(dialog.get()));
  if (!window) {
    SetCommDlgExtendedError(CDERR_DIALOGFAILURE);
    return nullptr;
  }
  Dialogs()[window] = std::move(dialog);
  ShowWindow(window, SW_SHOW);
  return window;
}

}  // namespace

std::intptr_t FindReplaceDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<FindReplaceDialog*>(lParam);
    dialog->window_ = hwnd;
    SetWindowText(hwnd, dialog->caption());
    dialog->ShowIn(hwnd);
    return TRUE;
  }
  // However the window goes (Cancel, DestroyWindow, its owner destroyed), its
  // dialog goes with it.
  if (message == WM_NCDESTROY) {
    Dialogs().erase(hwnd);
    return FALSE;
  }
  FindReplaceDialog* dialog = FindReplaceDialog::Of(hwnd);
  if (!dialog || message != WM_COMMAND) return FALSE;
  dialog->Command(hwnd, LOWORD(wParam), HIWORD(wParam));
  return TRUE;
}

HWND FindText(FINDREPLACE* fr) { return OpenFindReplace(fr, false); }
HWND ReplaceText(FINDREPLACE* fr) { return OpenFindReplace(fr, true); }

FindReplaceDialog* FindReplaceDialog::Of(HWND dialog) {
  const auto it = Dialogs().find(dialog);
  return it == Dialogs().end() ? nullptr : it->second.get();
}

FindReplaceDialog::FindReplaceDialog(FINDREPLACE& fr, bool replace)
    : fr_(fr),
      replace_(replace),
      findWhat_(fr.lpstrFindWhat, strnlen(fr.lpstrFindWhat, fr.wFindWhatLen)),
      replaceWith_(replace ? std::string(fr.lpstrReplaceWith,
                                         strnlen(fr.lpstrReplaceWith, fr.wReplaceWithLen))
                           : std::string()),
      // The replace dialog has no direction: it always searches down.
      options_((fr.Flags & kOptions) | (replace ? FR_DOWN : 0)) {}

const char* FindReplaceDialog::templateName() const {
  if ((fr_.Flags & FR_ENABLETEMPLATE) && fr_.lpTemplateName) return fr_.lpTemplateName;
  return replace_ ? "REPLACEDLGORD" : "FINDDLGORD";
}

void FindReplaceDialog::SetOption(DWORD option, DWORD greyed, bool on) {
  if (fr_.Flags & greyed) return;
  options_ = on ? (options_ | option) : (options_ & ~option);
}

void FindReplaceDialog::CheckWholeWord(bool checked) {
  SetOption(FR_WHOLEWORD, FR_NOWHOLEWORD | FR_HIDEWHOLEWORD, checked);
}

void FindReplaceDialog::CheckMatchCase(bool checked) {
  SetOption(FR_MATCHCASE, FR_NOMATCHCASE | FR_HIDEMATCHCASE, checked);
}

void FindReplaceDialog::SelectDirection(bool towardsEnd) {
  if (replace_) return;
  SetOption(FR_DOWN, FR_NOUPDOWN | FR_HIDEUPDOWN, towardsEnd);
}

void FindReplaceDialog::PressReplace() {
  if (replace_) Notify(FR_REPLACE);
}

void FindReplaceDialog::PressReplaceAll() {
  if (replace_) Notify(FR_REPLACEALL);
}

void FindReplaceDialog::PressCancel() {
  const HWND window = window_;
  Notify(FR_DIALOGTERM);
  DestroyWindow(window);
}

void FindReplaceDialog::Notify(DWORD button) {
  if (button != FR_DIALOGTERM && findWhat_.empty()) return;
  CopyCut(findWhat_, fr_.lpstrFindWhat, fr_.wFindWhatLen);
  if (replace_) CopyCut(replaceWith_, fr_.lpstrReplaceWith, fr_.wReplaceWithLen);
  fr_.Flags = (fr_.Flags & ~(kButtons | kOptions)) | options_ | button;
  SendMessage(fr_.hwndOwner, RegisterWindowMessage(FINDMSGSTRING), 0,
              reinterpret_cast<LPARAM>(&fr_));
}

void FindReplaceDialog::ShowIn(HWND dialog) {
  ShowText(dialog, edt1, findWhat_);
  if (replace_) ShowText(dialog, edt2, replaceWith_);
  CheckDlgButton(dialog, chx1, wholeWord() ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, chx2, matchCase() ? BST_CHECKED : BST_UNCHECKED);
  EnableControl(dialog, chx1, !(fr_.Flags & FR_NOWHOLEWORD));
  EnableControl(dialog, chx2, !(fr_.Flags & FR_NOMATCHCASE));
  ShowControl(dialog, chx1, !(fr_.Flags & FR_HIDEWHOLEWORD));
  ShowControl(dialog, chx2, !(fr_.Flags & FR_HIDEMATCHCASE));
  if (!replace_) {
    CheckRadioButton(dialog, rad1, rad2, down() ? rad2 : rad1);
    for (int id : {grp1, rad1, rad2}) {
      EnableControl(dialog, id, !(fr_.Flags & FR_NOUPDOWN));
      ShowControl(dialog, id, !(fr_.Flags & FR_HIDEUPDOWN));
    }
  }
  for (int id : {IDOK, psh1, psh2}) EnableControl(dialog, id, !findWhat_.empty());
}

void FindReplaceDialog::Command(HWND dialog, int id, int code) {
  // A press goes to the owner, which may close the dialog: nothing of this
  // object is touched after one.
  switch (id) {
    case IDOK:
      PressFindNext();
      return;
    case psh1:
      PressReplace();
      return;
    case psh2:
      PressReplaceAll();
      return;
    case IDCANCEL:
      PressCancel();
      return;
    case edt1:
      if (code != EN_CHANGE) return;
      TypeFindWhat(ControlText(dialog, edt1));
      for (int button : {IDOK, psh1, psh2}) EnableControl(dialog, button, !findWhat_.empty());
      return;
    case edt2:
      if (code == EN_CHANGE) TypeReplaceWith(ControlText(dialog, edt2));
      return;
    case chx1:
      CheckWholeWord(IsDlgButtonChecked(dialog, chx1) == BST_CHECKED);
      break;
    case chx2:
      CheckMatchCase(IsDlgButtonChecked(dialog, chx2) == BST_CHECKED);
      break;
    case rad1:
    case rad2:
      SelectDirection(id == rad2);
      break;
    default:
      return;
  }
  ShowIn(dialog);
}
