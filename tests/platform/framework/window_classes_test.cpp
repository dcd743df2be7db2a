#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/controls/edit.h"
#include "platform/framework/application.h"
#include "platform/framework/button.h"
#include "platform/framework/control.h"
#include "platform/framework/dialog.h"
#include "platform/framework/edit.h"
#include "platform/framework/frame_window.h"
#include "platform/framework/list_box.h"
#include "platform/framework/scroller.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/win/display.h"
#include "platform/win/message_queue.h"
#include "platform/win/scroll_bars.h"
#include "platform/win/virtual_keys.h"
#include "tests/fixtures/resources/controls_ids.h"
#include "tests/platform/controls/headless_screen.h"

namespace {

// A dialog whose control objects are bound to the template's controls, as
// the program's dialogs are.
class TNameDialog : public TDialog {
 public:
  explicit TNameDialog(TWindow* parent) : TDialog(parent, "TESTDLG") {
    Name = new TEdit(this, IDC_NAME, 20);
    Check = new TCheckBox(this, IDC_CHECK);
    List = new TListBox(this, IDC_LIST);
  }
  void SetupWindow() override {
    TDialog::SetupWindow();
    Name->SetText("initial");
    List->AddString("Two");
    List->AddString("One");
    boundInSetup = Name->HWindow != nullptr && List->HWindow != nullptr;
  }
  void CmOk() {
    nameAtOk = Name->GetText();
    checkAtOk = Check->GetCheck();
    TDialog::CmOk();
  }
  void ListChanged() { listChanges.push_back(List->GetSelIndex()); }

  TEdit* Name;
  TCheckBox* Check;
  TListBox* List;
  bool boundInSetup = false;
  std::string nameAtOk;
  UINT checkAtOk = 0;
  std::vector<int> listChanges;

  DECLARE_RESPONSE_TABLE(TNameDialog);
};
DEFINE_RESPONSE_TABLE1(TNameDialog, TDialog)
  EV_COMMAND(IDOK, CmOk),
  EV_CHILD_NOTIFY(IDC_LIST, 1 /* LBN_SELCHANGE */, ListChanged),
END_RESPONSE_TABLE;

TEST(FrameworkDialog, ControlsAreBoundBeforeSetUpAndReadAtOk) {
  UseHeadlessScreen();
  TNameDialog dialog(nullptr);
  WhenDialogOpens("TESTDLG", [](HWND d) {
    HWND name = GetDlgItem(d, IDC_NAME);
    SendMessage(name, EM_SETSEL, 0, -1);
    Type(name, "Tessar");
    RECT r;
    GetClientRect(GetDlgItem(d, IDC_CHECK), &r);
    Click(GetDlgItem(d, IDC_CHECK), POINT{3, r.bottom / 2});
    Click(GetDlgItem(d, IDC_LIST), POINT{5, 3});
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_TRUE(dialog.boundInSetup);
  EXPECT_EQ(dialog.nameAtOk, "Tessar");
  EXPECT_EQ(dialog.checkAtOk, 1u);
  EXPECT_EQ(dialog.listChanges, std::vector<int>{0}) << "the sorted list's first item, One";
  EXPECT_EQ(dialog.HWindow, nullptr) << "the window is gone, the object stays";
}

// A window made in the dialog with the id of a template control, as a gauge
// over its placeholder: the object of the template's control still gets it.
class TPlaceholderDialog : public TDialog {
 public:
  TPlaceholderDialog() : TDialog(nullptr, "TESTDLG") {
    Cover = new TWindow(this, "cover");
    Cover->Attr.Id = IDC_LABEL;
    Cover->Attr.W = Cover->Attr.H = 5;
    Placeholder = new TControl(this, IDC_LABEL);
  }
  TWindow* Cover;
  TControl* Placeholder;
};

TEST(FrameworkDialog, TemplateControlsAreBoundBeforeNewChildrenAreMade) {
  UseHeadlessScreen();
  TPlaceholderDialog dialog;
  ASSERT_TRUE(dialog.Create());
  ASSERT_NE(dialog.Placeholder->HWindow, nullptr);
  EXPECT_NE(dialog.Placeholder->HWindow, dialog.Cover->HWindow);
  EXPECT_EQ(GetWindowTextString(dialog.Placeholder->HWindow), "&Name:");
  dialog.Destroy();
}

TEST(FrameworkDialog, EscapeReachesTheBaseTablesCancel) {
  UseHeadlessScreen();
  TNameDialog dialog(nullptr);
  WhenDialogOpens("Control Test", [](HWND) { PressKey(VK_ESCAPE); });
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
  EXPECT_EQ(dialog.nameAtOk, "");
}

class TTestFrame : public TFrameWindow {
 public:
  TTestFrame() : TFrameWindow(nullptr, "Frame") { AssignMenu(MAKEINTRESOURCE(IDM_TEST)); }
  void CmFirst() { ++firsts; }
  void CeFirst(TCommandEnabler& ce) { ce.Enable(firstEnabled); }
  void CeThird(TCommandEnabler& ce) {
    ce.Enable(true);
    ce.SetCheck(TCommandEnabler::Unchecked);
    ce.SetText("Third &again");
  }
  void CmThird() {}
  int firsts = 0;
  bool firstEnabled = true;
  DECLARE_RESPONSE_TABLE(TTestFrame);
};
DEFINE_RESPONSE_TABLE1(TTestFrame, TFrameWindow)
  EV_COMMAND(CM_FIRST, CmFirst),
  EV_COMMAND_ENABLE(CM_FIRST, CeFirst),
  EV_COMMAND(CM_THIRD, CmThird),
  EV_COMMAND_ENABLE(CM_THIRD, CeThird),
END_RESPONSE_TABLE;

TEST(FrameworkFrame, EnablersDecideTheMenuBeforeItPopsUp) {
  UseHeadlessScreen();
  TTestFrame frame;
  ASSERT_TRUE(frame.Create());
  HMENU popup = GetSubMenu(frame.GetMenu(), 0);
  ASSERT_NE(popup, nullptr);
  frame.firstEnabled = false;
  frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
  EXPECT_EQ(GetMenuState(popup, CM_FIRST, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  EXPECT_EQ(GetMenuState(popup, CM_SECOND, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED)
      << "a command nobody handles is greyed";
  EXPECT_EQ(GetMenuState(popup, CM_THIRD, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED), 0u);
  char text[32];
  GetMenuString(popup, CM_THIRD, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "Third &again");

  frame.firstEnabled = true;
  frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
  EXPECT_EQ(GetMenuState(popup, CM_FIRST, MF_BYCOMMAND) & MF_GRAYED, 0u);
  frame.SendMessage(WM_COMMAND, CM_FIRST, 0);
  EXPECT_EQ(frame.firsts, 1);
}

TEST(FrameworkFrame, CommandsReachTheClientWindowFirst) {
  UseHeadlessScreen();
  auto* client = new TEdit(nullptr, 1, "", 0, 0, 10, 10);
  TTestFrame frame;
  frame.SetClientWindow(client);
  ASSERT_TRUE(frame.Create());
  EXPECT_NE(client->HWindow, nullptr);
  client->SetText("abc");
  client->SetSelection(0, 3);
  client->SetFocus();
  // The edit's own table takes the standard edit commands.
  frame.SendMessage(WM_COMMAND, CM_EDITCLEAR, 0);
  EXPECT_EQ(client->GetText(), "");
  frame.SendMessage(WM_COMMAND, CM_FIRST, 0);
  EXPECT_EQ(frame.firsts, 1) << "what the client lacks goes to the frame";
}

}  // namespace

namespace {

TEST(FrameworkScroller, ScrollBarMessagesMoveThePositionWithinTheRange) {
  UseHeadlessScreen();
  TWindow window(nullptr, "Scrolled");
  window.Attr.Style = WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL;
  window.Attr.X = window.Attr.Y = 0;
  window.Attr.W = 200, window.Attr.H = 150;
  window.Scroller = new TScroller(&window, 10, 10, 40, 30);
  ASSERT_TRUE(window.Create());
  struct Case {
    UINT msg;
    WORD code;
    int thumb;
    long x, y;
  };
  const Case cases[] = {
      {WM_VSCROLL, SB_LINEDOWN, 0, 0, 1},
      {WM_VSCROLL, SB_PAGEDOWN, 0, 0, 1 + window.Scroller->YPage},
      {WM_VSCROLL, SB_THUMBTRACK, 99, 0, 30},  // kept within the range
      {WM_HSCROLL, SB_LINEDOWN, 0, 1, 30},
      {WM_HSCROLL, SB_TOP, 0, 0, 30},
      {WM_VSCROLL, SB_LINEUP, 0, 0, 29},
  };
  for (const Case& c : cases) {
    window.SendMessage(c.msg, MAKEWPARAM(c.code, static_cast<WORD>(c.thumb)), 0);
    EXPECT_EQ(window.Scroller->XPos, c.x);
    EXPECT_EQ(window.Scroller->YPos, c.y);
  }
  EXPECT_EQ(GetScrollPos(window.HWindow, SB_VERT), 29) << "the bar shows the position";
}

}  // namespace

namespace {

// A window that deletes its own object when it is closed, as the program's
// graph windows do.
class TSelfDeleting : public TWindow {
 public:
  explicit TSelfDeleting(bool* gone) : TWindow(nullptr, "Graph"), Gone(gone) {
    Attr.X = Attr.Y = 0;
    Attr.W = 100, Attr.H = 80;
  }
  ~TSelfDeleting() override { *Gone = true; }
  void EvSysCommand(UINT command, TPoint& point) {
    TWindow::EvSysCommand(command, point);
    if ((command & 0xFFF0) == SC_CLOSE) delete this;
  }
  bool* Gone;
  DECLARE_RESPONSE_TABLE(TSelfDeleting);
};
DEFINE_RESPONSE_TABLE1(TSelfDeleting, TWindow)
  EV_WM_SYSCOMMAND,
END_RESPONSE_TABLE;

TEST(FrameworkWindow, AHandlerMayDeleteItsOwnWindowObject) {
  UseHeadlessScreen();
  bool gone = false;
  auto* window = new TSelfDeleting(&gone);
  ASSERT_TRUE(window->Create());
  HWND hwnd = window->HWindow;
  SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(gone);
  EXPECT_FALSE(IsWindow(hwnd));
  RunUntilIdle();
}

}  // namespace
