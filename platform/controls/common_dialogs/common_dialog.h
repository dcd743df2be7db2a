#pragma once
// What every modal common dialog shares: its owner, caption and template,
// the user's OK and Cancel, the error code of the last call, and the hook
// through which tests act as the user.
//
// A dialog's behaviour (what its lists show, what each button does, what is
// written back to the caller's structure) lives in its model class, so the
// same model is driven by the user's clicks on the template's controls and
// by a test's script.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/win/types.h"

struct DRAWITEMSTRUCT;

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

  // On the display the dialog is its template's window: the controls show
  // the model after every change, and their notifications become the
  // model's actions. OK and Cancel are handled for every dialog.
  virtual void ShowIn(HWND dialog) = 0;
  virtual void Command(HWND dialog, int id, int code) = 0;
  // Owner-drawn controls of the template; false when not drawn here.
  virtual bool DrawItem(HWND dialog, const DRAWITEMSTRUCT& item);

 private:
  friend std::intptr_t CommonDialogProc(HWND, UINT, WPARAM, LPARAM);
  friend bool RunCommonDialog(CommonDialog& dialog);

  HWND owner_;
  std::string caption_;
  std::string templateName_;
  HWND window_ = nullptr;
  bool showing_ = false;  // notifications caused by filling the controls are not the user's
  bool ended_ = false;
  bool accepted_ = false;
};

// While set, every modal common dialog is handed to the answerer, which acts
// as the user; a dialog the answerer leaves open counts as cancelled. An
// empty function restores the default.
using CommonDialogAnswerer = std::function<void(CommonDialog&)>;
void SetCommonDialogAnswerer(CommonDialogAnswerer answerer);

// Runs the dialog and returns whether it ended with OK: handed to the
// answerer when one is set, else shown modally from its template. Without a
// display the dialog is reported on standard error and cancelled, so nothing
// is chosen behind the user's back.
bool RunCommonDialog(CommonDialog& dialog);
