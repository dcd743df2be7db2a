// Dialog base, tabbed folders, bound fields and the gauge, run headless
// against the test templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "platform/controls/control_colors.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/message_box.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/win/message_beep.h"
#include "platform/win/win.h"
#include "tests/fixtures/ui/ui_dialog_ids.h"
#include "ui/dialogs/book_mark_folder.h"
#include "ui/dialogs/color_dialog.h"
#include "ui/dialogs/message_queue.h"
#include "ui/dialogs/multi_edit.h"
#include "ui/dialogs/o_gauge.h"

namespace {

// ---- colour hooks ----

class TWarningDialog : public TColorDlg {
 public:
  TWarningDialog() : TColorDlg(nullptr, "BOUNDDLG") {}
  void SetControlColors() override {
    TColorDlg::SetControlColors();
    hookCalls.push_back(CtlId);
    if (CtlType == CTLCOLOR_STATIC && CtlId == IDC_LABEL_B) TextColor = RGB(255, 0, 0);
  }
  std::vector<int> hookCalls;
};

struct Answer {
  HBRUSH brush;
  COLORREF text, background;
};

Answer Ask(HWND control, UINT code) {
  HDC dc = GetDC(control);
  Answer a{RequestControlColors(control, dc, code), 0, 0};
  a.text = GetTextColor(dc);
  a.background = GetBkColor(dc);
  ReleaseDC(control, dc);
  return a;
}

TEST(ColorDialog, DefaultsAndOneOverriddenControl) {
  TWarningDialog dialog;
  ASSERT_TRUE(dialog.Create());
  const HWND d = dialog.GetHandle();
  const Answer edit = Ask(GetDlgItem(d, IDC_FIELD_A), CTLCOLOR_EDIT);
  EXPECT_EQ(edit.background, RGB(255, 255, 255));
  EXPECT_EQ(edit.text, RGB(0, 0, 0));
  const Answer list = Ask(GetDlgItem(d, IDC_LIST), CTLCOLOR_LISTBOX);
  EXPECT_EQ(list.background, RGB(255, 255, 255));
  const Answer button = Ask(GetDlgItem(d, IDOK), CTLCOLOR_BTN);
  EXPECT_EQ(button.background, RGB(192, 192, 192));
  const Answer plain = Ask(GetDlgItem(d, IDC_LABEL_A), CTLCOLOR_STATIC);
  EXPECT_EQ(plain.text, RGB(0, 0, 0));
  EXPECT_EQ(plain.background, RGB(192, 192, 192));
  const Answer warned = Ask(GetDlgItem(d, IDC_LABEL_B), CTLCOLOR_STATIC);
  EXPECT_EQ(warned.text, RGB(255, 0, 0));
  EXPECT_EQ(warned.background, RGB(192, 192, 192));  // only the text changed
  EXPECT_EQ(warned.brush, plain.brush);
  // Scroll bars get the classic answer without the hook.
  dialog.hookCalls.clear();
  Ask(GetDlgItem(d, IDC_LIST), CTLCOLOR_SCROLLBAR);
  EXPECT_TRUE(dialog.hookCalls.empty());
  dialog.Destroy();
}

// A dialog face of its own colour, and a second label in red.
class TTintedDialog : public TWarningDialog {
 public:
  TTintedDialog() : face(CreateSolidBrush(kFace)) {}
  ~TTintedDialog() override { DeleteObject(face); }
  void SetDialogBrush() override { DlgBrush = face; }
  static constexpr COLORREF kFace = RGB(160, 200, 224);
  HBRUSH face;
};

int PixelsOf(HDC dc, const RECT& r, COLORREF colour) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += GetPixel(dc, x, y) == colour;
  return n;
}

RECT InDialog(HWND dialog, int id) {
  RECT r;
  GetWindowRect(GetDlgItem(dialog, id), &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

TEST(ColorDialog, OnePaintAsksEveryControlAndColoursEachByItsId) {
  TTintedDialog dialog;
  ASSERT_TRUE(dialog.Create());
  const HWND d = dialog.GetHandle();
  dialog.hookCalls.clear();
  RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpMessages();
  for (int id : {IDC_LABEL_A, IDC_LABEL_B, IDC_FIELD_A})
    EXPECT_NE(std::find(dialog.hookCalls.begin(), dialog.hookCalls.end(), id), dialog.hookCalls.end()) << id;
  HDC dc = GetDC(d);
  EXPECT_EQ(GetPixel(dc, 2, 2), TTintedDialog::kFace);  // the face from the dialog hook
  const RECT a = InDialog(d, IDC_LABEL_A), b = InDialog(d, IDC_LABEL_B);
  EXPECT_GT(PixelsOf(dc, a, RGB(0, 0, 0)), 0);
  EXPECT_EQ(PixelsOf(dc, a, RGB(255, 0, 0)), 0);
  EXPECT_GT(PixelsOf(dc, b, RGB(255, 0, 0)), 0);
  EXPECT_EQ(PixelsOf(dc, b, RGB(0, 0, 0)), 0);
  ReleaseDC(d, dc);
  dialog.Destroy();
}

TEST(ColorDialog, FontsReachEveryDescendant) {
  TColorDlg dialog(nullptr, "BOUNDDLG");
  ASSERT_TRUE(dialog.Create());
  // A window inside a control, as a control inside a group box is.
  const HWND inner = CreateWindow("STATIC", "inner", WS_CHILD | WS_VISIBLE, 1, 1, 20, 8,
                                  GetDlgItem(dialog.GetHandle(), IDC_LIST), nullptr, nullptr, nullptr);
  ASSERT_NE(inner, nullptr);
  SetFontToChildren(dialog.GetHandle(), nullptr);
  const HFONT stock = reinterpret_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
  for (int id : {IDC_FIELD_A, IDC_LABEL_B, IDOK})
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(GetDlgItem(dialog.GetHandle(), id), WM_GETFONT, 0, 0)), stock) << id;
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(inner, WM_GETFONT, 0, 0)), stock);
  SetFontToChildren(nullptr, nullptr);  // nothing happens
  dialog.Destroy();
}

// ---- folders ----

class TLoggingPage : public TBookMarkDlg {
 public:
  TLoggingPage(TBookMarkFolder* folder, const char* res, std::string name, std::vector<std::string>* log)
      : TBookMarkDlg(folder, res), name(std::move(name)), log(log) {}
  int EnterPage() override {
    log->push_back("enter " + name);
    return refuseEnter ? 0 : 1;
  }
  int LeavePage() override {
    log->push_back("leave " + name);
    return refuseLeave ? 0 : 1;
  }
  void PageShown() override { log->push_back("shown " + name); }
  int CanApplyPage() override { return canApply; }
  int ApplyPage() override {
    log->push_back("apply " + name);
    return 7;
  }
  ~TLoggingPage() override {
    if (deleted) *deleted = true;
  }
  std::string name;
  std::vector<std::string>* log;
  bool refuseEnter = false, refuseLeave = false;
  int canApply = 0;
  bool* deleted = nullptr;
};

class Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = new TBookMarkFolder(nullptr, "FOLDERDLG", IDC_PAGE_FRAME, 1);
    one = new TLoggingPage(folder, "PAGEONE", "one", &log);
    two = new TLoggingPage(folder, "PAGETWO", "two", &log);
    three = new TLoggingPage(folder, "PAGETHREE", "three", &log);
    folder->AddPage(one, "General");
    folder->AddPage(two, "Field");
    folder->AddPage(three, "Aperture");
  }
  void TearDown() override {
    folder->Destroy();
    delete folder;
  }
  void Open() {
    ASSERT_TRUE(folder->Create());
    PumpMessages();
    log.clear();
  }
  TPoint TabCentre(int i) {
    const TRect r = folder->Info(i).TabRect;
    return TPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  void Click(int i) {
    TPoint p = TabCentre(i);
    folder->EvLButtonDown(0, p);
  }

  std::vector<std::string> log;
  TBookMarkFolder* folder;
  TLoggingPage *one, *two, *three;
};

TEST_F(Folder, StartPageIsEnteredShownAndItsTabRaised) {
  ASSERT_TRUE(folder->Create());
  EXPECT_EQ(log, (std::vector<std::string>{"enter one", "shown one"}));
  EXPECT_EQ(folder->CurrentPage(), one);
  EXPECT_TRUE(one->IsWindowVisible());
  EXPECT_FALSE(two->IsWindowVisible());
  EXPECT_EQ(folder->Info(0).Active, 1);
  // Raised: 2 higher and 4 wider than its neighbour.
  EXPECT_EQ(folder->Info(0).TabRect.top, folder->Info(1).TabRect.top - 2);
}

TEST_F(Folder, TabClicksSwitchPagesThroughTheProtocol) {
  Open();
  Click(1);
  EXPECT_EQ(log, (std::vector<std::string>{"leave one", "enter two", "shown two"}));
  EXPECT_EQ(folder->CurrentPage(), two);
  EXPECT_FALSE(one->IsWindowVisible());
  EXPECT_TRUE(two->IsWindowVisible());
  log.clear();
  Click(1);  // the current tab: nothing
  TPoint below(5, 400);
  folder->EvLButtonDown(0, below);
  EXPECT_TRUE(log.empty());
}

TEST_F(Folder, TabsLieInTheClientAreaWhereTheMouseSwitchesPages) {
  Open();
  for (int i = 0; i < folder->PageCount(); ++i) {
    EXPECT_GE(folder->Info(i).TabRect.top, 0) << "tab " << i << " above the client area";
    const TRect page = folder->PageAt(i)->GetWindowRect();
    TPoint corner = page.TopLeft();
    folder->ScreenToClient(corner);
    EXPECT_EQ(corner.y, folder->Info(i).TabRect.top + (i == folder->CurrentIndex() ? 2 : 0));
  }
  const TPoint tab = TabCentre(2);
  ::Click(folder->GetHandle(), POINT{tab.x, tab.y});
  RunUntilIdle();
  EXPECT_EQ(folder->CurrentPage(), three);
}

TEST_F(Folder, ARefusedLeaveKeepsThePageAndRunsNoHookOfTheTarget) {
  Open();
  one->refuseLeave = true;
  EXPECT_EQ(folder->SelectPage(2), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"leave one"}));
  EXPECT_EQ(folder->CurrentPage(), one);
  EXPECT_TRUE(one->IsWindowVisible());
  EXPECT_EQ(folder->Info(0).Active, 1);
}

TEST_F(Folder, ARefusedEnterGoesBackToTheOldPageThroughAPostedMessage) {
  Open();
  two->refuseEnter = true;
  EXPECT_EQ(folder->SelectPage(1), 0);
  EXPECT_FALSE(one->IsWindowVisible());
  EXPECT_FALSE(two->IsWindowVisible());
  EXPECT_EQ(folder->CurrentIndex(), 1);
  PumpMessages();
  EXPECT_EQ(folder->CurrentPage(), one);
  EXPECT_TRUE(one->IsWindowVisible());
  EXPECT_EQ(log, (std::vector<std::string>{"leave one", "enter two", "leave two", "enter one",
                                           "shown one"}));
}

TEST_F(Folder, ARefusedStartPageLeavesNoPageShown) {
  one->refuseEnter = true;
  ASSERT_TRUE(folder->Create());
  PumpMessages();
  for (TBookMarkDlg* page : {static_cast<TBookMarkDlg*>(one), static_cast<TBookMarkDlg*>(two),
                             static_cast<TBookMarkDlg*>(three)})
    EXPECT_FALSE(page->IsWindowVisible());
}

TEST_F(Folder, DisabledTabsAndIndexesOutOfRangeAreRefused) {
  Open();
  three->SetTabVisible(0);
  EXPECT_EQ(three->IsTabVisible(), 0);
  EXPECT_EQ(folder->SelectPage(2), 0);
  Click(2);
  EXPECT_EQ(folder->SelectPage(7), 0);
  EXPECT_EQ(folder->SelectPage(-1), 0);
  EXPECT_TRUE(log.empty());
  folder->PostSelectPageByDialog(two);
  PumpMessages();
  EXPECT_EQ(folder->CurrentPage(), two);
}

TEST_F(Folder, TabColoursSetBeforeSetUpAreResetToBlack) {
  folder->SetTabColors(two, RGB(255, 0, 0), RGB(255, 0, 0));
  folder->SetStartPage(three);
  Open();
  EXPECT_EQ(folder->Info(1).TextColor, RGB(0, 0, 0));
  EXPECT_EQ(folder->CurrentPage(), three);
  folder->SetTabColorsAt(1, RGB(255, 0, 0), RGB(128, 0, 0));
  EXPECT_EQ(folder->Info(1).TextColor, RGB(255, 0, 0));
}

TEST_F(Folder, TheCurrentPageIsAppliedOnlyWhenItSaysItCanBe) {
  Open();
  EXPECT_EQ(folder->CanApplyCurrentPage(), 0);
  EXPECT_EQ(folder->ApplyCurrentPage(), 0);
  EXPECT_TRUE(log.empty());
  one->canApply = 1;
  EXPECT_EQ(folder->ApplyCurrentPage(), 7);
  EXPECT_EQ(log, (std::vector<std::string>{"apply one"}));
}

TEST_F(Folder, EnterAndEscapeInsideAPageCloseNeitherPageNorFolder) {
  Open();
  for (WPARAM command : {IDOK, IDCANCEL}) one->SendMessage(WM_COMMAND, command, 0);
  PumpMessages();
  EXPECT_TRUE(IsWindow(folder->GetHandle()));
  EXPECT_TRUE(one->IsWindowVisible());
}

TEST_F(Folder, GalleryTabbedFolder) {
  Open();
  folder->SetTabColorsAt(1, RGB(255, 0, 0), RGB(255, 0, 0));
  three->SetTabVisible(0);
  HDC dc = GetWindowDC(folder->GetHandle());
  std::string error;
  EXPECT_TRUE(WriteDcPng(dc, "gallery_folder.png", &error)) << error;
  ReleaseDC(folder->GetHandle(), dc);
}

TEST(FolderTabs, TitlesBeyondThePageAreCutAtItsRightEdge) {
  std::vector<std::string> log;
  auto* folder = new TBookMarkFolder(nullptr, "FOLDERDLG", IDC_PAGE_FRAME, 1);
  const std::string wide(60, 'W');
  const char* titles[] = {"General", wide.c_str(), "Aperture"};
  TLoggingPage* pages[3];
  for (int i = 0; i < 3; ++i) {
    pages[i] = new TLoggingPage(folder, "PAGEONE", titles[i], &log);
    folder->AddPage(pages[i], titles[i]);
  }
  ASSERT_TRUE(folder->Create());
  TPoint corner = pages[0]->GetWindowRect().TopLeft();
  folder->ScreenToClient(corner);
  const int pageRight = corner.x + pages[0]->GetWindowRect().Width();
  EXPECT_EQ(folder->Info(1).TabRect.right, pageRight);
  EXPECT_EQ(folder->Info(2).TabRect.left, folder->Info(2).TabRect.right);  // no width left
  log.clear();
  TPoint onEdge(pageRight, folder->Info(2).TabRect.top + 3);
  folder->EvLButtonDown(0, onEdge);
  EXPECT_TRUE(log.empty());
  folder->Destroy();
  delete folder;
}

TEST(FolderTabs, OnlyAnOwningFolderDeletesItsPagesWithItsWindow) {
  for (int owns : {0, 1}) {
    std::vector<std::string> log;
    bool deleted = false;
    auto* folder = new TBookMarkFolder(nullptr, "FOLDERDLG", IDC_PAGE_FRAME, owns);
    auto* page = new TLoggingPage(folder, "PAGEONE", "one", &log);
    page->deleted = &deleted;
    folder->AddPage(page, "General");
    ASSERT_TRUE(folder->Create());
    folder->Destroy();
    EXPECT_EQ(deleted, owns == 1) << "owns " << owns;
    delete folder;  // a page the folder kept is still its child object
    EXPECT_TRUE(deleted);
  }
}

// ---- bound fields and gauge ----

class TLensDialog : public TColorDlg {
 public:
  TLensDialog() : TColorDlg(nullptr, "BOUNDDLG"), fields(this, 5, 0) {
    fields.AddEdit(IDC_FIELD_A, &radius, 'd', "%g");
    fields.AddEdit(IDC_FIELD_B, &count, 'i', "%d");
    fields.AddEdit(IDC_FIELD_C, glass, 'S', "%s");
    fields.AddEdit(IDC_FIELD_D, &flag, 'b', "%d");
    gauge = new TOGauge(this, IDC_GAUGE_PLACE, nullptr, true, 1);
  }
  void SetupWindow() override {
    TColorDlg::SetupWindow();
    fields.SetupColors(RGB(255, 255, 255), RGB(0, 0, 128));
    fields.TransferToControls();
    gauge->PlaceOverControl();
  }
  double radius = 25.4;
  int count = 3;
  char glass[256] = "N-BK7";
  unsigned char flag = 1;
  TMultiEdit fields;
  TOGauge* gauge;
};

std::string FieldText(HWND dialog, int id) {
  char buffer[256] = {};
  GetDlgItemText(dialog, id, buffer, sizeof buffer);
  return buffer;
}

TEST(BoundFields, TransfersBothWays) {
  TLensDialog dialog;
  ASSERT_TRUE(dialog.Create());
  const HWND d = dialog.GetHandle();
  EXPECT_EQ(FieldText(d, IDC_FIELD_A), "25.4");
  EXPECT_EQ(FieldText(d, IDC_FIELD_B), "3");
  EXPECT_EQ(FieldText(d, IDC_FIELD_C), "N-BK7");
  SetDlgItemText(d, IDC_FIELD_A, "-12.5mm");
  SetDlgItemText(d, IDC_FIELD_B, "2.9");
  SetDlgItemText(d, IDC_FIELD_C, "SF6");
  dialog.fields.TransferFromControls();
  EXPECT_DOUBLE_EQ(dialog.radius, -12.5);
  EXPECT_EQ(dialog.count, 2);
  EXPECT_STREQ(dialog.glass, "SF6");
  // Another variable through one binding's format, the bound one untouched.
  double other = 7.25;
  EXPECT_EQ(dialog.fields.TransferToControl(&other, IDC_FIELD_A), 1);
  EXPECT_EQ(FieldText(d, IDC_FIELD_A), "7.25");
  EXPECT_DOUBLE_EQ(dialog.radius, -12.5);
  EXPECT_EQ(dialog.fields.TransferToControl(&other, 0), 0);  // no binding of that address
  dialog.Destroy();
}

TEST(BoundFields, ArrowsMoveToTheNearestFieldAndBeepAtTheEdge) {
  TLensDialog dialog;
  ASSERT_TRUE(dialog.Create());
  const HWND d = dialog.GetHandle();
  SetFocus(GetDlgItem(d, IDC_FIELD_A));
  SendMessage(GetDlgItem(d, IDC_FIELD_A), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_FIELD_B));
  SendMessage(GetDlgItem(d, IDC_FIELD_B), WM_KEYDOWN, VK_DOWN, 0);  // nothing below
  EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_FIELD_B));
  SendMessage(GetDlgItem(d, IDC_FIELD_B), WM_KEYDOWN, VK_PRIOR, 0);
  EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_FIELD_A));
  SendMessage(GetDlgItem(d, IDC_FIELD_A), WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_FIELD_D));
  SendMessage(GetDlgItem(d, IDC_FIELD_D), WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_FIELD_C));
  // At the start of the text Left leaves for the field on the left.
  SendMessage(GetDlgItem(d, IDC_FIELD_C), EM_SETSEL, 0, 0);
  SendMessage(GetDlgItem(d, IDC_FIELD_C), WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_FIELD_A));
  dialog.Destroy();
}

// Keys through the input path, with the dialog manager taking its own.
void Keys(HWND dialog, std::initializer_list<std::pair<int, unsigned>> keys) {
  for (const auto& [key, modifiers] : keys) {
    PressKey(key, modifiers);
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (IsDialogMessage(dialog, &m)) continue;
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }
}

int CaretAt(HWND field) {
  DWORD start = 0, end = 0;
  SendMessage(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(start);
}

TEST(BoundFields, LeftAndRightMoveTheCaretFirstAndLeaveAtTheEdgeOrWithCtrl) {
  TLensDialog dialog;
  ASSERT_TRUE(dialog.Create());
  const HWND d = dialog.GetHandle(), a = GetDlgItem(d, IDC_FIELD_A), c = GetDlgItem(d, IDC_FIELD_C);
  SetFocus(c);
  Keys(d, {{VK_RIGHT, kNoModifiers}, {VK_RIGHT, kNoModifiers}});
  EXPECT_EQ(GetFocus(), c);
  EXPECT_EQ(CaretAt(c), 2);
  Keys(d, {{VK_LEFT, kNoModifiers}});  // in the middle: the caret only
  EXPECT_EQ(GetFocus(), c);
  EXPECT_EQ(CaretAt(c), 1);
  Keys(d, {{VK_LEFT, kCtrl}});  // Ctrl leaves from anywhere
  EXPECT_EQ(GetFocus(), a);
  EXPECT_EQ(CaretAt(c), 0);  // both texts set again: carets at the start
  EXPECT_EQ(CaretAt(a), 0);
  const int beeps = MessageBeepCount();
  Keys(d, {{VK_LEFT, kNoModifiers}});  // nothing on the left of the first column
  EXPECT_EQ(GetFocus(), a);
  EXPECT_EQ(MessageBeepCount(), beeps + 1);
  Keys(d, {{VK_RIGHT, kCtrl}});
  EXPECT_EQ(GetFocus(), c);
  dialog.Destroy();
}

TEST(BoundFields, TabbingIntoAFieldLeavesItsTextUnselected) {
  TLensDialog dialog;
  ASSERT_TRUE(dialog.Create());
  const HWND d = dialog.GetHandle(), b = GetDlgItem(d, IDC_FIELD_B);
  SetFocus(GetDlgItem(d, IDC_FIELD_A));
  Keys(d, {{VK_TAB, kNoModifiers}});
  ASSERT_EQ(GetFocus(), b);
  DWORD start = 1, end = 0;
  SendMessage(b, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, end);
  dialog.Destroy();
}

TEST(BoundFields, TheGroupDeletesItsFieldsAndTheirControls) {
  auto* dialog = new TLensDialog;
  ASSERT_TRUE(dialog->Create());
  const HWND field = GetDlgItem(dialog->GetHandle(), IDC_FIELD_A);
  ASSERT_NE(TWindow::FromHandle(field), nullptr);
  delete dialog;  // its TMultiEdit goes first, then the window
  EXPECT_FALSE(IsWindow(field));
}

TEST(BoundFields, AFullGroupGrowsByItsStepAndKeepsEveryBinding) {
  TColorDlg dialog(nullptr, "BOUNDDLG");
  double a = 1.5, b = 2.5;
  int c = 3, d = 4;
  TMultiEdit fields(&dialog, 1, 0);
  fields.AddEdit(IDC_FIELD_A, &a, 'd', "%g");
  fields.AddEdit(IDC_FIELD_B, &b, 'd', "%g");
  fields.AddEdit(IDC_FIELD_C, &c, 'i', "%d");
  fields.AddEdit(IDC_FIELD_D, &d, 'i', "%d");
  EXPECT_EQ(fields.Count(), 4);
  EXPECT_EQ(fields.Edits.Items.Nx(), 1 + fields.Edits.Delta);
  ASSERT_TRUE(dialog.Create());
  fields.TransferToControls();
  EXPECT_EQ(FieldText(dialog.GetHandle(), IDC_FIELD_B), "2.5");
  EXPECT_EQ(FieldText(dialog.GetHandle(), IDC_FIELD_D), "4");
  EXPECT_EQ(fields.FindByControlId(IDC_FIELD_C)->Address, &c);
  EXPECT_EQ(fields.FindByAddress(&d)->CtlId, IDC_FIELD_D);
  EXPECT_EQ(fields.FindByControlId(IDC_LIST), nullptr);
  dialog.Destroy();
}

TEST(BoundFields, ModifiedFlagFollowsTyping) {
  TLensDialog dialog;
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(dialog.fields.IsModified(-1), 0);
  const HWND field = GetDlgItem(dialog.GetHandle(), IDC_FIELD_B);
  SendMessage(field, WM_CHAR, '7', 0);
  EXPECT_EQ(dialog.fields.IsModified(1), 1);
  EXPECT_EQ(dialog.fields.IsModified(-1), 1);
  dialog.Destroy();
}

TEST(Gauge, PercentagesAreTruncatedAndClampedWhileTheValueIsKept) {
  TLensDialog dialog;
  ASSERT_TRUE(dialog.Create());
  TOGauge& gauge = *dialog.gauge;
  const struct {
    double value;
    int shown;
  } cases[] = {{37.9, 37}, {-5.0, 0}, {120.0, 100}, {100.0, 100}};
  for (const auto& c : cases) {
    gauge.SetValue(c.value);
    EXPECT_EQ(gauge.GetValue(), c.shown) << c.value;
    EXPECT_EQ(gauge.GetDoubleValue(), c.value);
  }
  ASSERT_NE(gauge.Placeholder->GetHandle(), nullptr);
  ASSERT_NE(gauge.GetHandle(), gauge.Placeholder->GetHandle());
  EXPECT_EQ(GetDlgCtrlID(gauge.Placeholder->GetHandle()), IDC_GAUGE_PLACE);
  EXPECT_EQ(gauge.GetWindowRect(), gauge.Placeholder->GetWindowRect());  // placed over it
  EXPECT_EQ(gauge.SetValueAndCheck(50.0), 0);  // not polling yet
  gauge.StartAbortPolling();
  EXPECT_EQ(gauge.SetValueAndCheck(60.0), 1);
  dialog.Destroy();
}

TEST(Gauge, EscapeTypedIntoTheDialogStopsTheInnerOfTwoComputations) {
  TLensDialog dialog;
  ASSERT_TRUE(dialog.Create());
  TOGauge& gauge = *dialog.gauge;
  SetFocus(GetDlgItem(dialog.GetHandle(), IDC_FIELD_A));
  gauge.StartAbortPolling();
  gauge.StartAbortPolling();  // a computation started inside another
  EXPECT_EQ(gauge.SetValueAndCheck(10.0), 1);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(gauge.SetValueAndCheck(20.0), 0);
  EXPECT_EQ(gauge.SetValueAndCheck(30.0), 1);  // the outer one goes on
  EXPECT_EQ(gauge.GetValue(), 30);
  EXPECT_TRUE(IsWindow(dialog.GetHandle()));  // the key was the computation's, not a cancel
  gauge.ResetUserAbort(0);
  EXPECT_EQ(gauge.CheckUserAbort(), 0);
  dialog.Destroy();
}

TEST(StaticText, OneFormattedNumberBecomesTheControlsText) {
  TLensDialog dialog;
  ASSERT_TRUE(dialog.Create());
  TWindow label(dialog.GetDlgItem(IDC_LABEL_A), nullptr);
  SetStaticTextF(&label, 2.5, "%5.2f mm");
  EXPECT_EQ(FieldText(dialog.GetHandle(), IDC_LABEL_A), " 2.50 mm");
  SetStaticTextF1(&label, 42, "%d rays");
  EXPECT_EQ(FieldText(dialog.GetHandle(), IDC_LABEL_A), "42 rays");
  dialog.Destroy();
}

TEST(Gallery, DialogWithBoundFieldsAndGauge) {
  TLensDialog dialog;
  ASSERT_TRUE(dialog.Create());
  dialog.gauge->SetValue(62.5);
  PumpMessages();
  HDC dc = GetWindowDC(dialog.GetHandle());
  std::string error;
  EXPECT_TRUE(WriteDcPng(dc, "gallery_dialog.png", &error)) << error;
  ReleaseDC(dialog.GetHandle(), dc);
  dialog.Destroy();
}

}  // namespace
