#include "ui/text/o_editor.h"

#include "platform/controls/message_box.h"
#include "platform/framework/application.h"
#include "platform/framework/command_enabler.h"
#include "platform/framework/gadget.h"
#include "platform/framework/gdi_object.h"
#include "platform/win/message_queue.h"
#include "platform/win/win.h"
#include "resources/ui_editor_ids.h"
#include "ui/dialogs/o_control_bar.h"
#include "ui/printing/o_printer.h"
#include "ui/text/printout_editor.h"

namespace {

constexpr const char* kAllFiles = "All Files  (*.*)|*.*|";
constexpr std::size_t kFilterRoom = 255;    // characters without the terminator
constexpr std::size_t kDirectoryRoom = 79;
// Font heights in pixels on the 96-dpi screen.
constexpr int kStatusFontHeight = -11;  // 8 points
constexpr int kGadgetFontHeight = -13;  // 10 points

struct ToolButton {
  int command;
  int gapAfter;  // pixels; the wider gaps part the groups
};

constexpr ToolButton kToolButtons[] = {
    {CM_FILE_NEW, 2},    {CM_FILE_OPEN, 2},    {CM_FILE_SAVE, 10},     {CM_EDIT_CUT, 2},
    {CM_EDIT_COPY, 2},   {CM_EDIT_PASTE, 10},  {CM_EDIT_FIND, 2},      {CM_EDIT_REPLACE, 2},
    {CM_EDIT_FINDNEXT, 10}, {CM_PRINT_FILE, 2}, {CM_EXIT_EDITOR, 10},
};

TOControlBar* NewToolBar() {
  auto* bar = new TOControlBar(nullptr, TGadgetWindow::Horizontal,
                               new TFont("MS Sans Serif", kGadgetFontHeight));
  for (const ToolButton& button : kToolButtons) {
    bar->Insert(*new TButtonGadget(MAKEINTRESOURCE(button.command), button.command,
                                   TButtonGadget::Command, true));
    bar->Insert(*new TSeparatorGadget(button.gapAfter));
  }
  bar->SetHintsOn(1);
  return bar;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TOEditor, TDecoratedFrame)
  EV_COMMAND(CM_EXIT_EDITOR, CmExit),
  EV_COMMAND(CM_PRINT_FILE, CmPrint),
  EV_COMMAND_ENABLE(CM_PRINT_FILE, CeHasText),
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TOEditor::TOEditor(TWindow* parent, const char* title, const char* text, const char* fileName,
                   int x, int y, int width, int height)
    : TDecoratedFrame(parent, title,
                      new TOEditFile(nullptr, 0, text ? text : "", 0, 0, 0, 0, fileName), true),
      filter_(kAllFiles),
      status_(new TStatusBar(nullptr, TGadget::Recessed, 0,
                             new TFont("MS Sans Serif", kStatusFontHeight, 0, 0, 0, FW_BOLD))),
      toolBar_(NewToolBar()) {
  editFile_ = static_cast<TOEditFile*>(GetClientWindow());
  Attr.Style = WS_VISIBLE | WS_OVERLAPPEDWINDOW;
  Attr.X = x == 0 ? CW_USEDEFAULT : x;
  Attr.Y = y == 0 ? CW_USEDEFAULT : y;
  Attr.W = width == 0 ? kEditorDefaultWidth : width;
  Attr.H = height == 0 ? kEditorDefaultHeight : height;
  AssignMenu(MAKEINTRESOURCE(IDM_EDITOR));
  Attr.AccelTable = MAKEINTRESOURCE(IDA_EDITOR);
  Insert(*toolBar_, Top);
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

int TOEditor::RunModal() {
  modal_ = 1;
  // Only handles from here on: the window's owner may delete this editor
  // when it is closed.
  const HWND editor = GetHandle();
  const HWND owner = Parent ? Parent->GetHandle() : nullptr;
  const bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
  if (ownerWasEnabled) ::EnableWindow(owner, FALSE);
  TApplication* application = GetApplication();
  ::NotifyModalLoopStarted(editor);
  MSG msg;
  while (::IsWindow(editor)) {
    if (!::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!::WaitMessage()) break;  // nothing can ever come
      continue;
    }
    if (msg.message == WM_QUIT) {
      // The program is ending: the loop that waits for the quit gets it.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    const bool forEditor = msg.hwnd == editor || ::IsChild(editor, msg.hwnd);
    if (forEditor && PreProcessMsg(msg)) continue;
    if (application && application->ProcessAppMsg(msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
  }
  if (ownerWasEnabled && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
  return IDCANCEL;
}

void TOEditor::EvDestroy() {
  if (modal_) {
    // The parent must take the activation back before this window goes.
    if (Parent && Parent->GetHandle()) Parent->EnableWindow(true);
    TApplication* application = GetApplication();
    if (TWindow* main = application ? application->GetMainWindow() : nullptr; main && main->GetHandle())
      main->SetFocus();
  }
  TDecoratedFrame::EvDestroy();
}

void TOEditor::CmExit() {
  if (Parent) Parent->SetFocus();
  SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void TOEditor::CeHasText(TCommandEnabler& ce) { ce.Enable(editFile_->GetTextLen() > 0); }

bool TOEditor::CmPrint() {
  const std::string text = editFile_->GetText();
  TPrintoutEditor printout("Editor", this, text.c_str(), editFile_->GetFileName());
  TOPrinter printer(1, nullptr);
  return printer.Print(this, printout, true);
}
