#include "ui/text/o_editor.h"

#include "platform/framework/command_enabler.h"
#include "platform/framework/gadget.h"
#include "platform/framework/gdi_object.h"
#include "platform/win/win.h"
#include "resources/ui_editor_ids.h"
#include "ui/dialogs/file_name.h"
#include "ui/printing/o_printer.h"
#include "ui/text/printout_editor.h"

namespace {

constexpr const char* kAllFiles = "All Files  (*.*)|*.*|";
constexpr std::size_t kFilterRoom = 255;    // characters without the terminator
constexpr std::size_t kDirectoryRoom = 79;
constexpr int kStatusFontHeight = -11;  // 8 points on the 96-dpi screen

}  // namespace

DEFINE_RESPONSE_TABLE1(TOEditor, TDecoratedFrame)
  EV_COMMAND(CM_FILE_NEW, CmFileNew),
  EV_COMMAND(CM_FILE_SAVE, CmFileSave),
  EV_COMMAND(CM_FILE_OPEN, CmFileOpen),
  EV_COMMAND(CM_FILE_SAVEAS, CmFileSaveAs),
  EV_COMMAND(CM_EDIT_FINDNEXT, CmFindNext),
  EV_COMMAND(CM_EXIT_EDITOR, CmExit),
  EV_COMMAND(CM_PRINT_FILE, CmPrint),
  EV_COMMAND_ENABLE(CM_PRINT_FILE, CeHasText),
  EV_COMMAND_ENABLE(CM_EDIT_FIND, CeHasText),
  EV_COMMAND_ENABLE(CM_EDIT_REPLACE, CeHasText),
  EV_COMMAND_ENABLE(CM_EDIT_FINDNEXT, CeHasText),
END_RESPONSE_TABLE;

TOEditor::TOEditor(TWindow* parent, const char* title, const char* text, const char* fileName,
                   int x, int y, int width, int height)
    : TDecoratedFrame(parent, title,
                      new TOEditFile(nullptr, 0, text ? text : "", 0, 0, 0, 0, fileName)),
      filter_(kAllFiles),
      status_(new TStatusBar(nullptr, TGadget::Recessed, 0,
                             new TFont("MS Sans Serif", kStatusFontHeight, 0, 0, 0, FW_BOLD))) {
  editFile_ = static_cast<TOEditFile*>(GetClientWindow());
  Attr.Style = WS_VISIBLE | WS_OVERLAPPEDWINDOW;
  Attr.X = x == 0 ? CW_USEDEFAULT : x;
  Attr.Y = y == 0 ? CW_USEDEFAULT : y;
  Attr.W = width == 0 ? kEditorDefaultWidth : width;
  Attr.H = height == 0 ? kEditorDefaultHeight : height;
  AssignMenu(MAKEINTRESOURCE(IDM_EDITOR));
  Attr.AccelTable = MAKEINTRESOURCE(IDA_EDITOR);
  Insert(*status_, Bottom);
}

void TOEditor::SetupWindow() {
  TDecoratedFrame::SetupWindow();
  editFile_->Editor = this;
  editFile_->UpdateStatus();
}


void TOEditor::SetFilter(const char* filter) {
  filter_ = filter && *filter ? std::string(filter).substr(0, kFilterRoom) : kAllFiles;
}

void TOEditor::SetDirectory(const char* directory) {
  directory_ = directory ? std::string(directory).substr(0, kDirectoryRoom) : "";
}

void TOEditor::SetPrintFont(const TOFont& font) {
  printFont_ = font;
  printFont_.Create();
  customPrintFont_ = 1;
}

void TOEditor::SetStatusText(const char* text) { status_->SetText(text); }

std::string TOEditor::GetStatusText() const {
  const auto* text = dynamic_cast<const TTextGadget*>(status_->FirstGadget());
  return text ? text->GetText() : std::string();
}

namespace {

const std::string kTextExtension = "txt";

}  // namespace

void TOEditor::CmFileOpen() {
  if (!editFile_->CanClear()) return;
  TFileName dialog(this, filter_.c_str(), kFileOpen);
  dialog.SetInitialDir(directory_);
  dialog.SetDefExt(kTextExtension);
  const std::string path = dialog.Execute();
  if (!path.empty()) editFile_->OpenFile(path);
  editFile_->SetFocus();
}

void TOEditor::CmFileSaveAs() {
  TFileName dialog(this, filter_.c_str(), kFileSave);
  dialog.SetInitialDir(directory_);
  dialog.SetDefExt(kTextExtension);
  dialog.SetFileName(editFile_->GetFileName().c_str());
  const std::string path = dialog.Execute();
  if (!path.empty()) editFile_->SaveAs(path);
  editFile_->SetFocus();
}

void TOEditor::CmFileSave() {
  // A modified text without a name asks for one first.
  if (editFile_->GetFileName().empty() && editFile_->IsModified())
    CmFileSaveAs();
  else
    editFile_->CmFileSave();
}

void TOEditor::CmExit() {
  if (Parent) Parent->SetFocus();
  SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void TOEditor::CeHasText(TCommandEnabler& ce) { ce.Enable(editFile_->GetTextLen() > 0); }

bool TOEditor::CmPrint() {
  const std::string text = editFile_->GetText();
  const std::string& fileName = editFile_->GetFileName();
  TPrintoutEditor printout("Editor", this, text.c_str(), fileName.c_str());
  TOPrinter printer(1, nullptr);
  return printer.Print(this, printout, true);
}
