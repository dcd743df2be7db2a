// The Properties folder, the Settings folder, help and the About box.
#include "editor/about_dialog.h"
#include "editor/edit_graph.h"
#include "editor/editor_hooks.h"
#include "editor/optical_editor.h"
#include "foundation/path_utilities.h"
#include "platform/controls/help_viewer.h"
#include "platform/controls/message_box.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"

namespace {

constexpr const char* kExamplesHelp = "examples.hlp";
constexpr DWORD kExamplesContext = 3060;

}  // namespace

void TOpticalEditor::CmProperties() {
  SelectEditorTool(0, CM_SELECT);
  ReleaseSelectZoom();
  if (HWND folder = session_.PropertiesFolder()) {
    if (::IsIconic(folder)) {
      ::ShowWindow(folder, SW_SHOWNORMAL);
    } else {
      ::SendMessage(folder, WM_CLOSE, 0, 0);
      session_.SetPropertiesFolder(nullptr);
    }
  } else if (session_.Hooks().OpenProperties) {
    TWindow* opened = session_.Hooks().OpenProperties(*this);
    session_.SetPropertiesFolder(opened ? opened->GetHandle() : nullptr);
  } else {
    NotAvailable("The table editor");
  }
  propertiesOpen_ = PropertiesFolderOpen() ? 1 : 0;
  UpdateCommandState();
  RedrawSystem();
}

bool TOpticalEditor::PropertiesFolderOpen() const { return session_.PropertiesFolder() != nullptr; }

void TOpticalEditor::TellProperties(TPropertiesNotice notice) {
  HWND handle = session_.PropertiesFolder();
  if (!handle || !session_.Hooks().TellProperties) return;
  if (TWindow* folder = TWindow::FromHandle(handle)) session_.Hooks().TellProperties(*folder, notice);
}

void TOpticalEditor::CmSettings() {
  ReleaseSelectZoom();
  const int result = session_.Hooks().RunDialog ? session_.Hooks().RunDialog(*this, CM_SETTINGS) : -1;
  if (result < 0) {
    NotAvailable("The settings folder");
  } else if (result == IDOK && System().Bounds[1] > 0 && System().Bounds[3] > 0) {
    view_->SetPenColor(view_->ContrastColor());
    view_->ResetPen();
    DrawPlain();
  }
  UpdateCommandState();
}

// The help viewer takes the path as it stands, blanks and all: no command
// line is built from it.
void TOpticalEditor::CmHelpContents() { ::WinHelp(HWindow, HelpFileName.c_str(), HELP_CONTENTS, 0); }

void TOpticalEditor::CmHelpExamples() {
  const std::string path = JoinPath(GetFileDirectory(HelpFileName), kExamplesHelp);
  ::WinHelp(HWindow, path.c_str(), HELP_CONTEXT, kExamplesContext);
}

void TOpticalEditor::CmAbout() {
  TAboutDlg dialog(this);
  dialog.Execute();
}
