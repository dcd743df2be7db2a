// platform_demo            shows a frame with a menu on the X display
// platform_demo --png DIR  renders the frame, a menu, the dialog with every
//                          control and a message box, headless, as PNG files
//
// A look at the classic controls and the framework as the program uses them.

#include <cstdio>
#include <string>

#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/display/display_choice.h"
#include "platform/framework/application.h"
#include "platform/framework/button.h"
#include "platform/framework/combo_box.h"
#include "platform/framework/dc.h"
#include "platform/framework/dialog.h"
#include "platform/framework/edit.h"
#include "platform/framework/decorated_frame.h"
#include "platform/framework/gadget_window.h"
#include "platform/framework/gauge.h"
#include "platform/framework/list_box.h"
#include "platform/framework/scroll_bar.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/message_queue.h"
#include "platform/win/virtual_keys.h"
#include "tools/platform_demo/demo_ids.h"

namespace {

class TControlsDialog : public TDialog {
 public:
  explicit TControlsDialog(TWindow* parent) : TDialog(parent, "ALLCONTROLSDLG") {
    Name = new TEdit(this, IDC_NAME, 64);
    Notes = new TEdit(this, IDC_NOTES, 256);
    Locked = new TEdit(this, IDC_LOCKED, 32);
    Solid = new TCheckBox(this, IDC_SOLID);
    Mixed = new TCheckBox(this, IDC_MIXED);
    Exit = new TRadioButton(this, IDC_MODE2);
    Glasses = new TListBox(this, IDC_GLASSES);
    Units = new TComboBox(this, IDC_UNITS);
    Catalog = new TComboBox(this, IDC_CATALOG);
    Zoom = new TScrollBar(this, IDC_ZOOM);
  }

  void SetupWindow() override {
    TDialog::SetupWindow();
    Name->SetText("Cooke triplet");
    Notes->SetText("f/4.5, 50 mm\r\nThree air-spaced elements");
    Locked->SetText("read only");
    Solid->Check();
    Mixed->SetCheck(2);
    Exit->Check();
    for (const char* glass : {"SK16", "F4", "BK7", "SF2", "LAK9", "N-SF6"}) Glasses->AddString(glass);
    Glasses->SetSelIndex(1);
    for (const char* unit : {"millimetres", "centimetres", "inches"}) Units->AddString(unit);
    Units->SetSelIndex(0);
    for (const char* catalog : {"Schott", "Ohara", "Hoya"}) Catalog->AddString(catalog);
    Catalog->SetText("Schott");
    Zoom->SetRange(0, 100);
    Zoom->SetPosition(35);
    // The gauge goes over the placeholder text of the template.
    RECT spot;
    ::GetWindowRect(GetDlgItem(IDC_GAUGE), &spot);
    TPoint topLeft(spot.left, spot.top);
    ScreenToClient(topLeft);
    auto* gauge = new TGauge(this, "%d %%", IDC_GAUGE + 100, topLeft.x, topLeft.y, spot.right - spot.left,
                             spot.bottom - spot.top);
    gauge->Create();
    gauge->SetValue(62);
  }

  TEdit* Name;
  TEdit* Notes;
  TEdit* Locked;
  TCheckBox* Solid;
  TCheckBox* Mixed;
  TRadioButton* Exit;
  TListBox* Glasses;
  TComboBox* Units;
  TComboBox* Catalog;
  TScrollBar* Zoom;
};

class TDemoClient : public TWindow {
 public:
  TDemoClient() : TWindow(nullptr) {}
  void Paint(TDC& dc, bool, TRect&) override {
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(16, 16, "Optical workbench: the platform layer in its classic look.");
    dc.TextOut(16, 36, "View > Controls... opens the dialog with every control.");
  }
};

class TDemoFrame : public TDecoratedFrame {
 public:
  TDemoFrame() : TDecoratedFrame(nullptr, "Platform Demo", new TDemoClient, true) {
    Attr.X = 40, Attr.Y = 40, Attr.W = 560, Attr.H = 360;
    Attr.AccelTable = "DEMOACCEL";
    AssignMenu(MAKEINTRESOURCE(IDM_DEMO));
    auto* tools = new TControlBar(this);
    tools->Insert(*new TButtonGadget(MAKEINTRESOURCE(IDB_NEW), CM_FILENEW));
    tools->Insert(*new TButtonGadget(MAKEINTRESOURCE(IDB_OPEN), CM_FILEOPEN));
    tools->Insert(*new TButtonGadget(MAKEINTRESOURCE(IDB_SAVE), CM_FILESAVE));
    tools->Insert(*new TSeparatorGadget(8));
    Insert(*tools, Top);
    auto* status = new TStatusBar(this);
    status->Insert(*new TTextGadget(0, TGadget::Recessed, TTextGadget::Center, 12, "Line 1, Col 1"));
    status->SetText("Ready");
    Insert(*status, Bottom);
  }
  void CmControls() {
    TControlsDialog dialog(this);
    dialog.Execute();
  }
  void CmExit() { CloseWindow(); }
  void CmAbout() { MessageBox("Classic controls drawn by our own platform layer.", "About", MB_OK | MB_ICONINFORMATION); }
  void CmNothing() {}

  DECLARE_RESPONSE_TABLE(TDemoFrame);
};
DEFINE_RESPONSE_TABLE1(TDemoFrame, TDecoratedFrame)
  EV_COMMAND(CM_CONTROLS, CmControls),
  EV_COMMAND(CM_EXIT, CmExit),
  EV_COMMAND(CM_HELPABOUT, CmAbout),
  EV_COMMAND(CM_FILENEW, CmNothing),
  EV_COMMAND(CM_FILEOPEN, CmNothing),
  EV_COMMAND(CM_VIEWTOOLS, CmNothing),
  EV_COMMAND(CM_VIEWSTATUS, CmNothing),
END_RESPONSE_TABLE;

class TDemoApp : public TApplication {
 public:
  TDemoApp() : TApplication("Platform Demo") {}
  void InitMainWindow() override { SetMainWindow(new TDemoFrame); }
};

bool Save(HWND window, const std::string& path) {
  std::string error;
  if (SaveWindowPng(window, path, &error)) return true;
  std::fprintf(stderr, "platform_demo: %s: %s\n", path.c_str(), error.c_str());
  return false;
}

// Renders each scene headless and writes it beside the others.
int RenderPngs(const std::string& dir) {
  std::string error;
  if (!StartDisplay(DisplayChoice::Headless, &error)) {
    std::fprintf(stderr, "platform_demo: %s\n", error.c_str());
    return 1;
  }
  TDemoApp app;
  app.InitInstance();
  TFrameWindow* frame = app.GetMainWindow();
  RunUntilIdle();
  bool ok = Save(*frame, dir + "/platform_demo_frame.png");

  // The View menu, dropped from the menu bar.
  WhenDialogOpens("", [&](HWND popup) {
    RunUntilIdle();
    ok &= Save(popup, dir + "/platform_demo_menu.png");
    PressKey(VK_ESCAPE);
  });
  ::SendMessage(*frame, WM_SYSCOMMAND, SC_KEYMENU, 'V');
  RunUntilIdle();

  WhenDialogOpens("ALLCONTROLSDLG", [&](HWND dialog) {
    RunUntilIdle();
    ok &= Save(dialog, dir + "/platform_demo_dialog.png");
    PressKey(VK_ESCAPE);
  });
  ::SendMessage(*frame, WM_COMMAND, CM_CONTROLS, 0);

  WhenDialogOpens("Warning", [&](HWND box) {
    RunUntilIdle();
    ok &= Save(box, dir + "/platform_demo_message_box.png");
    PressKey(VK_ESCAPE);
  });
  MessageBox(*frame, "The optical system has been changed.\n\nSave the changes to \"untitled.os\"?", "Warning",
             MB_YESNOCANCEL | MB_ICONQUESTION);
  return ok && UnansweredDialogs() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--png") return RenderPngs(argv[2]);
  if (argc != 1) {
    std::fprintf(stderr, "usage: platform_demo [--png DIR]\n");
    return 2;
  }
  std::string error;
  if (!StartDisplay(DisplayChoice::X11, &error)) {
    std::fprintf(stderr, "platform_demo: %s\n", error.c_str());
    return 1;
  }
  TDemoApp app;
  return app.Run();
}
