#include "platform/controls/common_dialogs/common_dialog.h"

#include <strings.h>

#include <array>
#include <cstdio>
#include <utility>

#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/controls/owner_draw.h"
#include "platform/win/display.h"
#include "platform/win/window.h"

namespace {

DWORD& LastError() {
  static DWORD error = 0;
  return error;
}

CommonDialogAnswerer& Answerer() {
  static CommonDialogAnswerer answerer;
  return answerer;
}

bool IsEditControl(HWND control) {
  std::array<char, 16> name{};
  return control && GetClassName(control, name.data(), static_cast<int>(name.size())) > 0 &&
         strcasecmp(name.data(), "Edit") == 0;
}

}  // namespace

DWORD CommDlgExtendedError() {
  return LastError();
}
void SetCommDlgExtendedError(DWORD error) {
  LastError() = error;
}

CommonDialog::CommonDialog(HWND owner, std::string caption, std::string templateName)
    : owner_(owner), caption_(std::move(caption)), templateName_(std::move(templateName)) {}

void CommonDialog::End(bool accepted) {
  ended_ = true;
  accepted_ = accepted;
}

int CommonDialog::Tell(const std::string& text, UINT type) const {
  return MessageBox(window_ ? window_ : owner_, text.c_str(), caption_.c_str(), type);
}

bool CommonDialog::DrawItem(HWND, const DRAWITEMSTRUCT&) {
  return false;
}

std::intptr_t CommonDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtr(hwnd, DWLP_USER, lParam);
    auto* dialog = reinterpret_cast<CommonDialog*>(lParam);
    dialog->window_ = hwnd;
    SetWindowText(hwnd, dialog->caption().c_str());
    dialog->showing_ = true;
    dialog->ShowIn(hwnd);
    dialog->showing_ = false;
    return TRUE;
  }
  auto* dialog = reinterpret_cast<CommonDialog*>(GetWindowLongPtr(hwnd, DWLP_USER));
  if (!dialog) return FALSE;
  if (message == WM_DRAWITEM) {
    return dialog->DrawItem(hwnd, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
  }
  if (message != WM_COMMAND || dialog->showing_) return FALSE;
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == IDOK && code == BN_CLICKED) {
    dialog->PressOk();
  } else if (id == IDCANCEL) {
    dialog->PressCancel();
  } else {
    dialog->Command(hwnd, id, code);
  }
  if (dialog->ended()) {
    EndDialog(hwnd, dialog->accepted() ? IDOK : IDCANCEL);
    return TRUE;
  }
  // What a field tells is already on show, and refilling it while the user
  // types would undo the typing.
  if (!IsEditControl(reinterpret_cast<HWND>(lParam))) {
    dialog->showing_ = true;
    dialog->ShowIn(hwnd);
    dialog->showing_ = false;
  }
  return TRUE;
}

void SetCommonDialogAnswerer(CommonDialogAnswerer answerer) {
  Answerer() = std::move(answerer);
}

bool RunCommonDialog(CommonDialog& dialog) {
  if (Answerer()) {
    Answerer()(dialog);
  } else if (CurrentDisplay() == nullptr) {
    std::fprintf(stderr, "[%s] no display to show the dialog on: cancelled\n",
                 dialog.caption().c_str());
  } else if (DialogBoxParam(nullptr, dialog.templateName().c_str(), dialog.owner(),
                            CommonDialogProc, reinterpret_cast<LPARAM>(&dialog)) == -1) {
    SetCommDlgExtendedError(CDERR_DIALOGFAILURE);
  }
  dialog.window_ = nullptr;
  return dialog.ended() && dialog.accepted();
}
