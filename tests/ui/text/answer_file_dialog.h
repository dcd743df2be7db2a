#pragma once
// Answers the next file dialog with a name, or cancels it (empty name);
// the dialogs after it get the answerer then.

#include <string>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/file_dialog.h"

inline void AnswerFileDialog(const std::string& name, CommonDialogAnswerer then = {}) {
  SetCommonDialogAnswerer([name, then](CommonDialog& dialog) {
    auto* files = dynamic_cast<FileDialog*>(&dialog);
    if (!files || name.empty()) {
      dialog.PressCancel();
    } else {
      files->TypeFileName(name);
      files->PressOk();
    }
    SetCommonDialogAnswerer(then);
  });
}
