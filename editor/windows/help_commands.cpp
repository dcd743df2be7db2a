#include "editor/windows/help_commands.h"

#include "editor/editor_hooks.h"
#include "editor/windows/about_dialog.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/editor_session.h"
#include "editor/windows/optical_editor.h"
#include "foundation/path_utilities.h"
#include "platform/controls/help_viewer.h"
#include "platform/controls/message_box.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"

namespace {

constexpr const char* kExamplesHelp = "examples.hlp";
constexpr DWORD kExamplesContext = 3060;

}  // namespace

bool THelpCommands::Command(int id) {
  switch (id) {
    case CM_PROPERTIES: CmProperties(); return true;
    case CM_SETTINGS: CmSettings(); return true;
    case CM_HELP_CONTENTS: CmHelpContents(); return true;
    case CM_HELP_EXAMPLES: CmHelpExamples(); return true;
    case CM_ABOUT: CmAbout(); return true;
    default: return false;
  }
}

void THelpCommands::CmProperties() {
  frame_.SelectEditorTool(0, CM_SELECT);
  frame_.ReleaseSelectZoom();
  if (HWND folder = session_.PropertiesFolder()) {
    if (::IsIconic(folder)) {
      ::ShowWindow(folder, SW_SHOWNORMAL);
    } else {
      ::SendMessage(folder, WM_CLOSE, 0, 0);
      session_.SetPropertiesFolder(nullptr);
    }
  } else if (session_.Hooks().OpenProperties) {
    TWindow* opened = session_.Hooks().OpenProperties(frame_);
    session_.SetPropertiesFolder(opened ? opened->GetHandle() : nullptr);
  } else {
    frame_.NotAvailable("The table editor");
  }
  propertiesShown_ = session_.PropertiesFolder() != nullptr;
  frame_.UpdateCommandState();
  frame_.RedrawSystem();
}

void THelpCommands::TellProperties(TPropertiesNotice notice) {
  HWND handle = session_.PropertiesFolder();
  if (!handle || !session_.Hooks().TellProperties) return;
  if (TWindow* folder = TWindow::FromHandle(handle)) session_.Hooks().TellProperties(*folder, notice);
}

void THelpCommands::CmSettings() {
  frame_.ReleaseSelectZoom();
  const int result = session_.Hooks().RunDialog ? session_.Hooks().RunDialog(frame_, CM_SETTINGS) : -1;
  const TSystemImage& system = session_.Document().System();
  if (result < 0) {
    frame_.NotAvailable("The settings folder");
  } else if (result == IDOK && system.Bounds[1] > 0 && system.Bounds[3] > 0) {
    TEditGraph& view = *frame_.View();
    view.SetPenColor(view.ContrastColor());
    view.ResetPen();
    frame_.DrawPlain();
  }
  frame_.UpdateCommandState();
}

// The help viewer takes the path as it stands, blanks and all: no command
// line is built from it.
void THelpCommands::CmHelpContents() { ::WinHelp(frame_.GetHandle(), HelpFileName.c_str(), HELP_CONTENTS, 0); }

void THelpCommands::CmHelpExamples() {
  const std::string path = JoinPath(GetFileDirectory(HelpFileName), kExamplesHelp);
  ::WinHelp(frame_.GetHandle(), path.c_str(), HELP_CONTEXT, kExamplesContext);
}

void THelpCommands::CmAbout() {
  TAboutDlg dialog(&frame_);
  dialog.Execute();
}
