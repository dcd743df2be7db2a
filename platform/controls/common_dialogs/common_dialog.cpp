#include "platform/controls/common_dialogs/common_dialog.h"

#include <cstdio>
#include <utility>

#include "platform/controls/message_box.h"

namespace {

DWORD& LastError() {
  static DWORD error = 0;
  return error;
}

CommonDialogAnswerer& Answerer() {
  static CommonDialogAnswerer answerer;
  return answerer;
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
  return MessageBox(owner_, text.c_str(), caption_.c_str(), type);
}

void SetCommonDialogAnswerer(CommonDialogAnswerer answerer) {
  Answerer() = std::move(answerer);
}

bool RunCommonDialog(CommonDialog& dialog) {
  if (Answerer()) {
    Answerer()(dialog);
  } else {
    std::fprintf(stderr, "[%s] no display to show the dialog on: cancelled\n",
                 dialog.caption().c_str());
  }
  return dialog.ended() && dialog.accepted();
}
