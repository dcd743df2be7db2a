#pragma once
// The find and replace dialogs: the text to find (and its replacement),
// whole word, match case, the direction, and the buttons whose presses go to
// the owner. The dialog is its template's modeless window and lives until
// Cancel, or until its window or its owner is destroyed.

#include <cstdint>
#include <string>

#include "platform/controls/common_dialogs/find_replace.h"

class FindReplaceDialog {
 public:
  // The dialog of a window returned by FindText or ReplaceText, or null.
  static FindReplaceDialog* Of(HWND dialog);

  FindReplaceDialog(FINDREPLACE& fr, bool replace);

  bool replace() const { return replace_; }
  HWND window() const { return window_; }
  const char* caption() const { return replace_ ? "Replace" : "Find"; }
  const char* templateName() const;
  const std::string& findWhat() const { return findWhat_; }
  const std::string& replaceWith() const { return replaceWith_; }
  bool wholeWord() const { return (options_ & FR_WHOLEWORD) != 0; }
  bool matchCase() const { return (options_ & FR_MATCHCASE) != 0; }
  bool down() const { return (options_ & FR_DOWN) != 0; }

  void TypeFindWhat(const std::string& text) { findWhat_ = text; }
  void TypeReplaceWith(const std::string& text) { replaceWith_ = text; }
  // Options the caller greyed (FR_NOWHOLEWORD, FR_NOMATCHCASE, FR_NOUPDOWN)
  // do not change.
  void CheckWholeWord(bool checked);
  void CheckMatchCase(bool checked);
  void SelectDirection(bool down);
  // The buttons are greyed while there is nothing to find.
  void PressFindNext() { Notify(FR_FINDNEXT); }
  void PressReplace();
  void PressReplaceAll();
  // Tells the owner the dialog closes, then destroys it (and this object).
  void PressCancel();

 private:
  friend std::intptr_t FindReplaceDialogProc(HWND, UINT, WPARAM, LPARAM);

  void SetOption(DWORD option, DWORD greyed, bool on);
  void Notify(DWORD button);
  // The template's controls show the dialog; their notifications become its
  // actions.
  void ShowIn(HWND dialog);
  void Command(HWND dialog, int id, int code);

  FINDREPLACE& fr_;
  bool replace_;
  HWND window_ = nullptr;
  std::string findWhat_;
  std::string replaceWith_;
  DWORD options_;
};
