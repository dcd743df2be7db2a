#pragma once
// What every modal common dialog shares: its owner, caption and template,
// the user's OK and Cancel, the error code of the last call, and the hook
// through which tests act as the user.
//
// A dialog's behaviour (what its lists show, what each button does, what is
// written back to the caller's structure) lives in its model class, so the
// same model is driven by the user's clicks on the template's controls and
// by a test's script.

#include <functional>
#include <string>

#include "platform/win/types.h"

// Error codes of CommDlgExtendedError.
constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF;
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD CDERR_INITIALIZATION = 0x0002;
constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;
constexpr DWORD FRERR_BUFFERLENGTHZERO = 0x4001;

// The error of the last common-dialog call; 0 after success or Cancel.
DWORD CommDlgExtendedError();
void SetCommDlgExtendedError(DWORD error);

class CommonDialog {
 public:
  CommonDialog(HWND owner, std::string caption, std::string templateName);
  virtual ~CommonDialog() = default;
  CommonDialog(const CommonDialog&) = delete;
  CommonDialog& operator=(const CommonDialog&) = delete;

  HWND owner() const { return owner_; }
  const std::string& caption() const { return caption_; }
  const std::string& templateName() const { return templateName_; }

  // OK checks what the user entered; the dialog ends only when it is
  // acceptable, otherwise the user is told why and may correct it.
  virtual void PressOk() = 0;
  void PressCancel() { End(false); }

  bool ended() const { return ended_; }
  bool accepted() const { return accepted_; }

 protected:
  void End(bool accepted);
  // A message box over the dialog; returns the button pressed.
  int Tell(const std::string& text, UINT type) const;

 private:
  HWND owner_;
  std::string caption_;
  std::string templateName_;
  bool ended_ = false;
  bool accepted_ = false;
};

// While set, every modal common dialog is handed to the answerer, which acts
// as the user; a dialog the answerer leaves open counts as cancelled. An
// empty function restores the default.
using CommonDialogAnswerer = std::function<void(CommonDialog&)>;
void SetCommonDialogAnswerer(CommonDialogAnswerer answerer);

// Runs the dialog and returns whether it ended with OK. Until a display is
// attached, a dialog without an answerer is reported on standard error and
// cancelled, so nothing is chosen behind the user's back.
bool RunCommonDialog(CommonDialog& dialog);
