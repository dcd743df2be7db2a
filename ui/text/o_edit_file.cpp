#include "ui/text/o_edit_file.h"

#include <cstdio>
#include <string>

#include "foundation/path_utilities.h"
#include "platform/controls/edit.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "ui/text/o_editor.h"

namespace {

char kTextExtension[] = "txt";

}  // namespace

DEFINE_RESPONSE_TABLE1(TOEditFile, TEditFile)
  EV_COMMAND(CM_FILENEW, CmFileNew),
  EV_COMMAND(CM_FILEOPEN, CmFileOpen),
  EV_COMMAND(CM_FILESAVE, CmFileSave),
  EV_COMMAND(CM_FILESAVEAS, CmFileSaveAs),
  EV_WM_KEYDOWN,
  EV_WM_LBUTTONDOWN,
END_RESPONSE_TABLE;

TOEditFile::TOEditFile(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                       const char* fileName, TModule* module)
    : TEditFile(parent, id, text, x, y, w, h, fileName, module) {
  Attr.Style |= WS_VSCROLL | WS_HSCROLL;
}

void TOEditFile::SetupWindow() {
  TEditFile::SetupWindow();
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FIXED_FONT)), TRUE);
}

void TOEditFile::PrepareFileData() {
  if (!Editor) return;
  FileData.SetFilter(Editor->GetFilter().c_str());
  FileData.InitialDir = Editor->DirectoryBuffer();
  FileData.DefExt = kTextExtension;
}

void TOEditFile::FollowDirectory() {
  if (Editor && FileName) Editor->SetDirectory(GetFileDirectory(FileName).c_str());
}

void TOEditFile::CaretToStart() {
  CaretLine = CaretIndex = 0;
  UpdateStatus();
  SetFocus();
}

void TOEditFile::CmFileNew() {
  NewFile();
  CaretToStart();
}

void TOEditFile::CmFileOpen() {
  PrepareFileData();
  if (Open()) FollowDirectory();
  CaretToStart();
}

void TOEditFile::CmFileSave() {
  if (!FileName && IsModified())
    CmFileSaveAs();
  else
    Save();
  SetFocus();
}

void TOEditFile::CmFileSaveAs() {
  PrepareFileData();
  if (SaveAs()) FollowDirectory();
  SetFocus();
}

bool TOEditFile::DoSearch() {
  const bool found = TEditFile::DoSearch();
  UpdateCaret();
  UpdateStatus();
  return found;
}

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
