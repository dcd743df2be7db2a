#include "platform/framework/edit_search.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/controls/edit.h"
#include "platform/controls/message_box.h"
#include "platform/system/character_sets.h"
#include "platform/win/registered_message.h"

DEFINE_RESPONSE_TABLE1(TEditSearch, TEdit)
  EV_COMMAND(CM_EDITFIND, CmEditFind),
  EV_COMMAND(CM_EDITREPLACE, CmEditReplace),
  EV_COMMAND(CM_EDITFINDNEXT, CmEditFindNext),
  EV_COMMAND_ENABLE(CM_EDITFIND, CeEditFindReplace),
  EV_COMMAND_ENABLE(CM_EDITREPLACE, CeEditFindReplace),
  EV_COMMAND_ENABLE(CM_EDITFINDNEXT, CeEditFindNext),
END_RESPONSE_TABLE;

namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool SameChar(char a, char b, bool matchCase) {
  return matchCase ? a == b
                   : AnsiLower(a) == AnsiLower(b);
}

}  // namespace

TEditSearch::TEditSearch(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module)
    : TEdit(parent, id, text, x, y, w, h, 0, true, module), FindMessage(::RegisterWindowMessage(FINDMSGSTRING)) {}

TEditSearch::~TEditSearch() {
  if (SearchDialog && ::IsWindow(SearchDialog)) ::DestroyWindow(SearchDialog);
}

LRESULT TEditSearch::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != FindMessage || FindMessage == 0) return TEdit::WindowProc(msg, wParam, lParam);
  FromDialog();
  if (Request.Flags & FR_DIALOGTERM) {
    SearchDialog = nullptr;
  } else if (Request.Flags & FR_REPLACEALL) {
    DoReplaceAll();
  } else if (Request.Flags & FR_REPLACE) {
    DoReplace();
  } else if (Request.Flags & FR_FINDNEXT) {
    DoSearch();
  }
  return 0;
}

void TEditSearch::FromDialog() {
  SearchFlags = Request.Flags & (FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD);
  FindWhat = FindBuffer;
  ReplaceWith = ReplaceBuffer;
}

void TEditSearch::OpenDialog(bool replace) {
  if (SearchDialog && ::IsWindow(SearchDialog)) ::DestroyWindow(SearchDialog);
  Request = FINDREPLACE{};
  Request.hwndOwner = HWindow;
  Request.Flags = SearchFlags;
  std::strncpy(FindBuffer, FindWhat.c_str(), sizeof FindBuffer - 1);
  std::strncpy(ReplaceBuffer, ReplaceWith.c_str(), sizeof ReplaceBuffer - 1);
  Request.lpstrFindWhat = FindBuffer;
  Request.wFindWhatLen = sizeof FindBuffer;
  Request.lpstrReplaceWith = ReplaceBuffer;
  Request.wReplaceWithLen = sizeof ReplaceBuffer;
  SearchDialog = replace ? ::ReplaceText(&Request) : ::FindText(&Request);
}

void TEditSearch::CmEditFind() { OpenDialog(false); }
void TEditSearch::CmEditReplace() { OpenDialog(true); }

void TEditSearch::CmEditFindNext() {
  if (FindWhat.empty()) OpenDialog(false);
  else DoSearch();
}

void TEditSearch::CeEditFindReplace(TCommandEnabler& ce) { ce.Enable(GetTextLen() > 0); }
void TEditSearch::CeEditFindNext(TCommandEnabler& ce) { ce.Enable(GetTextLen() > 0); }

std::size_t TEditSearch::Search(const std::string& text, std::size_t from, bool down) const {
  const bool matchCase = (SearchFlags & FR_MATCHCASE) != 0;
  const bool wholeWord = (SearchFlags & FR_WHOLEWORD) != 0;
  const std::size_t n = FindWhat.size();
  if (n == 0 || n > text.size()) return std::string::npos;
  auto matchesAt = [&](std::size_t at) {
    for (std::size_t k = 0; k < n; ++k)
      if (!SameChar(text[at + k], FindWhat[k], matchCase)) return false;
    if (!wholeWord) return true;
    return (at == 0 || !IsWordChar(text[at - 1])) && (at + n == text.size() || !IsWordChar(text[at + n]));
  };
  if (down) {
    for (std::size_t at = from; at + n <= text.size(); ++at)
      if (matchesAt(at)) return at;
  } else {
    for (std::size_t at = std::min(from, text.size() - n) + 1; at-- > 0;)
      if (matchesAt(at)) return at;
  }
  return std::string::npos;
}

bool TEditSearch::DoSearch() {
  const std::string text = GetText();
  UINT start = 0, end = 0;
  GetSelection(start, end);
  const bool down = (SearchFlags & FR_DOWN) != 0;
  // Down starts after the selection, up before it, so a found match is
  // not found again.
  const std::size_t at = down ? Search(text, end, true) : (start == 0 ? std::string::npos : Search(text, start - 1, false));
  if (at == std::string::npos) {
    const std::string message = "Cannot find \"" + FindWhat + "\".";
    ::MessageBox(SearchDialog ? SearchDialog : HWindow, message.c_str(), "Find", MB_OK | MB_ICONINFORMATION);
    return false;
  }
  SetSelection(static_cast<UINT>(at), static_cast<UINT>(at + FindWhat.size()));
  SendMessage(EM_SCROLLCARET);
  return true;
}

void TEditSearch::DoReplace() {
  const std::string text = GetText();
  UINT start = 0, end = 0;
  GetSelection(start, end);
  const bool down = (SearchFlags & FR_DOWN) != 0;
  if (end > start && Search(text, start, true) == start && end - start == FindWhat.size()) {
    Insert(ReplaceWith.c_str());
    if (!down) SetSelection(start, start);
  }
  DoSearch();
}

int TEditSearch::DoReplaceAll() {
  int count = 0;
  SetSelection(0, 0);
  const DWORD saved = SearchFlags;
  SearchFlags |= FR_DOWN;
  std::string text = GetText();
  std::size_t from = 0;
  std::string result;
  for (std::size_t at; (at = Search(text, from, true)) != std::string::npos; from = at + FindWhat.size()) {
    result.append(text, from, at - from);
    result += ReplaceWith;
    ++count;
  }
  SearchFlags = saved;
  if (count == 0) return 0;
  result.append(text, from, std::string::npos);
  SetSelection(0, static_cast<UINT>(text.size()));
  Insert(result.c_str());
  return count;
}
