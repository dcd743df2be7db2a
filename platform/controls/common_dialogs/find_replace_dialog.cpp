#include "platform/controls/common_dialogs/find_replace_dialog.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/registered_message.h"
#include "platform/win/message_queue.h"
#include "platform/win/system_colors.h"
#include "platform/win/window.h"

namespace {

constexpr const char* kWindowClass = "CommonFindReplace";
constexpr DWORD kButtons = FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM;
constexpr DWORD kOptions = FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE;

std::map<HWND, std::unique_ptr<FindReplaceDialog>>& Dialogs() {
  static std::map<HWND, std::unique_ptr<FindReplaceDialog>> dialogs;
  return dialogs;
}

LRESULT FindReplaceProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // However the window goes (Cancel, DestroyWindow, its owner destroyed), its
  // dialog goes with it.
  if (message == WM_NCDESTROY) Dialogs().erase(hwnd);
  return DefWindowProc(hwnd, message, wParam, lParam);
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
  static const bool registered = [] {
    WNDCLASS wc;
    wc.lpfnWndProc = FindReplaceProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kWindowClass;
    return RegisterClass(&wc) != 0;
  }();
  HWND window = registered ? CreateWindowEx(0, kWindowClass, replace ? "Replace" : "Find",
                                            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0,
                                            0, 0, fr->hwndOwner, nullptr, nullptr, nullptr)
                           : nullptr;
  if (!window) {
    SetCommDlgExtendedError(CDERR_DIALOGFAILURE);
    return nullptr;
  }
  Dialogs()[window] = std::make_unique<FindReplaceDialog>(*fr, replace, window);
  return window;
}

}  // namespace

HWND FindText(FINDREPLACE* fr) {
  return OpenFindReplace(fr, false);
}
HWND ReplaceText(FINDREPLACE* fr) {
  return OpenFindReplace(fr, true);
}

FindReplaceDialog* FindReplaceDialog::Of(HWND dialog) {
  const auto it = Dialogs().find(dialog);
  return it == Dialogs().end() ? nullptr : it->second.get();
}

FindReplaceDialog::FindReplaceDialog(FINDREPLACE& fr, bool replace, HWND window)
    : fr_(fr),
      replace_(replace),
      window_(window),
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
