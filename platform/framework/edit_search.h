#pragma once
// TEditSearch: an edit with the find and replace commands. The modeless
// find and replace dialogs send their buttons to it; the search runs in
// the edit's text from the caret, down or up, with case and whole words as
// the dialog says.

#include <string>

#include "platform/controls/common_dialogs/find_replace.h"
#include "platform/framework/edit.h"

constexpr int CM_EDITFIND = 24351;
constexpr int CM_EDITREPLACE = 24352;
constexpr int CM_EDITFINDNEXT = 24353;

class TEditSearch : public TEdit {
 public:
  TEditSearch(TWindow* parent = nullptr, int id = 0, const char* text = nullptr, int x = 0, int y = 0, int w = 0,
              int h = 0, TModule* module = nullptr);
  ~TEditSearch() override;

  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

  void CmEditFind();
  void CmEditReplace();
  void CmEditFindNext();
  void CeEditFindReplace(TCommandEnabler& ce);
  void CeEditFindNext(TCommandEnabler& ce);

  // Finds the next match from the caret; true when one was selected. A
  // failed search tells the user. Virtual, so that an edit that shows where
  // its caret is can follow every search.
  virtual bool DoSearch();
  // Replaces the selection when it is a match, then finds the next.
  void DoReplace();
  // Replaces every match in the text; returns how many.
  int DoReplaceAll();

  // What the dialogs show and return.
  DWORD SearchFlags = FR_DOWN;
  std::string FindWhat;
  std::string ReplaceWith;

 private:
  void OpenDialog(bool replace);
  void FromDialog();
  std::size_t Search(const std::string& text, std::size_t from, bool down) const;

  HWND SearchDialog = nullptr;
  FINDREPLACE Request;
  char FindBuffer[256] = {};
  char ReplaceBuffer[256] = {};
  UINT FindMessage;

  DECLARE_RESPONSE_TABLE(TEditSearch);
};
