#include "ui/text/o_edit_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "foundation/path_utilities.h"
#include "platform/controls/edit.h"
#include "platform/controls/message_box.h"
#include "platform/gdi/gdi.h"
#include "platform/system/file_replacement.h"
#include "platform/system/files.h"
#include "platform/win/win.h"
#include "ui/text/o_editor.h"

namespace {

constexpr const char* kCaption = "Editor";

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TOEditFile, TEdit)
  EV_WM_KEYDOWN,
  EV_WM_LBUTTONDOWN,
END_RESPONSE_TABLE;

TOEditFile::TOEditFile(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                       const char* fileName, TModule* module)
    : TEdit(parent, id, text, x, y, w, h, 0, true, module), FileName(fileName ? fileName : "") {
  Attr.Style |= WS_VSCROLL | WS_HSCROLL;
}

void TOEditFile::SetupWindow() {
  TEdit::SetupWindow();
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FIXED_FONT)), TRUE);
  if (!FileName.empty()) Read(FileName);
}

bool TOEditFile::Read(const std::string& fileName) {
  std::FILE* f = ::OpenFile(fileName, "rb");
  if (!f) return false;
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  // The edit control keeps lines apart with CR LF.
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) shown += '\r';
    shown += text[i];
  }
  SetWindowText(shown.c_str());
  ClearModify();
  FileName = fileName;
  CaretLine = CaretIndex = 0;
  return true;
}

bool TOEditFile::Write(const std::string& fileName) {
  const std::string text = GetText();
  const bool written = WriteFileReplacing(fileName, [&](std::FILE* f) {
    return std::fwrite(text.data(), 1, text.size(), f) == text.size();
  });
  if (written) ClearModify();
  return written;
}

bool TOEditFile::CanClear() {
  if (!IsModified()) return true;
  char message[512];
  std::snprintf(message, sizeof message,
                "The text in the %s file has changed.\n\nDo you want to save the changes?",
                FileName.empty() ? "Untitled" : FileName.c_str());
  const int answer = ::MessageBox(GetHandle(), message, kCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) return false;
  if (answer == IDYES) {
    if (FileName.empty()) return false;  // no name to save under
    return SaveAs(FileName);
  }
  return true;
}

bool TOEditFile::CanClose() { return TEdit::CanClose() && CanClear(); }

bool TOEditFile::SaveAs(const std::string& fileName) {
  if (Write(fileName)) {
    FileName = fileName;
    if (Editor) Editor->SetDirectory(GetFileDirectory(fileName).c_str());
    return true;
  }
  char message[600];
  std::snprintf(message, sizeof message, "Unable to write file %s to disk.", fileName.c_str());
  ::MessageBox(GetHandle(), message, kCaption, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void TOEditFile::CmFileSave() {
  if (!FileName.empty()) SaveAs(FileName);
  SetFocus();
}

void TOEditFile::CmFileNew() {
  if (!CanClear()) return;
  SetWindowText("");
  ClearModify();
  FileName.clear();
  CaretLine = CaretIndex = 0;
  UpdateStatus();
  SetFocus();
}

bool TOEditFile::OpenFile(const std::string& fileName) {
  if (!CanClear()) return false;
  const bool read = Read(fileName);
  if (read && Editor) Editor->SetDirectory(GetFileDirectory(fileName).c_str());
  CaretLine = CaretIndex = 0;
  UpdateStatus();
  SetFocus();
  return read;
}

bool TOEditFile::Search(const std::string& text, bool matchCase) {
  lastSearch_ = text;
  lastMatchCase_ = matchCase;
  if (text.empty()) return false;
  UINT start = 0, end = 0;
  GetSelection(start, end);
  const std::string all = GetText();
  const std::string hay = matchCase ? all : Lower(all);
  const std::string needle = matchCase ? text : Lower(text);
  const std::size_t at = hay.find(needle, end);
  if (at == std::string::npos) return false;
  SetSelection(static_cast<UINT>(at), static_cast<UINT>(at + text.size()));
  SendMessage(EM_SCROLLCARET);
  UpdateCaret();
  UpdateStatus();
  return true;
}

bool TOEditFile::SearchNext() { return Search(lastSearch_, lastMatchCase_); }

void TOEditFile::UpdateCaret() {
  UINT start = 0, end = 0;
  GetSelection(start, end);
  CaretLine = GetLineFromPos(end);
  CaretIndex = static_cast<int>(start);
}

std::string TOEditFile::StatusText() const {
  const int first = GetHandle() ? GetLineIndex(CaretLine) : 0;
  char text[64];
  std::snprintf(text, sizeof text, "  Lin= %-4d  Col= %-4d", CaretLine + 1, CaretIndex - first + 1);
  return text;
}

void TOEditFile::UpdateStatus() {
  if (Editor) Editor->SetStatusText(StatusText().c_str());
}

bool TOEditFile::SetCaret(int index) {
  CaretIndex = index;
  return SendMessage(EM_SETSEL, static_cast<WPARAM>(index), index) != 0;
}

void TOEditFile::GoToLine(int line) {
  CaretLine = line;
  const int start = GetLineIndex(line);
  const int end = start + GetLineLength(line);
  SetSelection(static_cast<UINT>(start), static_cast<UINT>(end));
  CaretIndex = end;
  UpdateStatus();
}

void TOEditFile::EvKeyDown(UINT, UINT, UINT) {
  DefaultProcessing();
  UpdateCaret();
  UpdateStatus();
}

void TOEditFile::EvLButtonDown(UINT, TPoint&) {
  DefaultProcessing();
  UpdateCaret();
  UpdateStatus();
}
