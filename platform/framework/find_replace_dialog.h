#pragma once
// The find and replace dialogs of the framework. They are modeless: Create
// opens them, and the parent hears every button as the message registered
// under FINDMSGSTRING; UpdateData then brings the flags and texts into the
// data. The dialog closes with its object at the latest.

#include <vector>

#include "platform/controls/common_dialogs/find_replace.h"
#include "platform/framework/window.h"

class TFindReplaceDialog {
 public:
  class TData {
   public:
    static constexpr int kDefaultBuffSize = 81;

    explicit TData(DWORD flags = FR_DOWN, int buffSize = kDefaultBuffSize);
    TData(const TData& other);
    TData& operator=(const TData& other);

    DWORD Flags;
    DWORD Error = 0;
    char* FindWhat;     // BuffSize characters
    char* ReplaceWith;  // BuffSize characters
    int BuffSize;

   private:
    void Rebind();

    std::vector<char> findBuffer_;
    std::vector<char> replaceBuffer_;
  };

  TFindReplaceDialog(TWindow* parent, TData& data, const char* templateId = nullptr,
                     const char* title = nullptr, TModule* module = nullptr);
  virtual ~TFindReplaceDialog();
  TFindReplaceDialog(const TFindReplaceDialog&) = delete;
  TFindReplaceDialog& operator=(const TFindReplaceDialog&) = delete;

  // Opens the dialog; false (with the reason in the data's Error) when it
  // cannot be opened. A dialog that is open already stays as it is.
  bool Create();
  // The flags of the last button pressed, into the data.
  void UpdateData(LPARAM lParam = 0);
  // The dialog's window while it is open.
  HWND DialogWindow() const;

 protected:
  // FindText or ReplaceText.
  virtual HWND Open(FINDREPLACE* fr) = 0;

 private:
  TWindow* parent_;
  TData& data_;
  FINDREPLACE fr_;
  HWND window_ = nullptr;
  const char* templateId_;
};

class TFindDialog : public TFindReplaceDialog {
 public:
  using TFindReplaceDialog::TFindReplaceDialog;

 protected:
  HWND Open(FINDREPLACE* fr) override { return FindText(fr); }
};

class TReplaceDialog : public TFindReplaceDialog {
 public:
  using TFindReplaceDialog::TFindReplaceDialog;

 protected:
  HWND Open(FINDREPLACE* fr) override { return ReplaceText(fr); }
};
