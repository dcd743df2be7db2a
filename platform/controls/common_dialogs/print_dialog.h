#pragma once
// The print dialog (range of pages, copies, collation, and "Setup..." for
// the print-setup dialog) and the print-setup dialog (orientation and
// paper). Numbers are typed as text and checked on OK.

#include <string>

#include "platform/controls/common_dialogs/common_dialog.h"
#include "platform/controls/common_dialogs/print_dlg.h"

class PrintDialog : public CommonDialog {
 public:
  enum class Range { All, Selection, Pages };
  explicit PrintDialog(PRINTDLG& pd);

  bool setup() const { return setup_; }
  const char* printer() const { return pd_.DevMode.dmDeviceName; }
  Range range() const { return range_; }
  const std::string& fromPage() const { return from_; }
  const std::string& toPage() const { return to_; }
  const std::string& copies() const { return copies_; }
  bool collate() const { return collate_; }
  short orientation() const { return devMode_.dmOrientation; }
  short paperSize() const { return devMode_.dmPaperSize; }

  // Choices the caller switched off (PD_NOSELECTION, PD_NOPAGENUMS) are
  // greyed and cannot be taken.
  void SelectRange(Range range);
  // Typing in a page field chooses the range of pages.
  void TypeFromPage(const std::string& text);
  void TypeToPage(const std::string& text);
  void TypeCopies(const std::string& text) { copies_ = text; }
  void CheckCollate(bool checked) { collate_ = checked; }
  void SelectOrientation(short orientation);
  void SelectPaper(short paperSize);
  // "Setup...": the print-setup dialog over this one; its OK keeps the
  // orientation and paper chosen there.
  void PressSetup();
  void PressOk() override;

 protected:
  void ShowIn(HWND dialog) override;
  void Command(HWND dialog, int id, int code) override;

 private:
  bool CheckNumbers();
  void ShowControls(HWND dialog);
  // The caller's hook of this dialog (PD_ENABLEPRINTHOOK, or for print
  // setup PD_ENABLESETUPHOOK), or null.
  LPPRINTHOOKPROC Hook() const;
  // On the display the hook hears WM_INITDIALOG once the dialog is filled,
  // then every message of the dialog before the dialog handles it.
  void InstallHook(HWND dialog);

  PRINTDLG& pd_;
  bool setup_;
  DEVMODE devMode_;
  Range range_ = Range::All;
  std::string from_;
  std::string to_;
  std::string copies_;
  bool collate_;
  WORD fromValue_ = 0;
  WORD toValue_ = 0;
  WORD copiesValue_ = 1;
  bool hooked_ = false;
};
