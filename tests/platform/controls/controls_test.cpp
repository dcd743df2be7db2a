#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/owner_draw.h"
#include "platform/testing/paint_counter.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/win/focus.h"
#include "platform/win/message_queue.h"
#include "platform/win/painting.h"
#include "platform/win/scroll_bars.h"
#include "platform/win/timers.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window.h"
#include "tests/fixtures/resources/controls_ids.h"
#include "tests/platform/controls/headless_screen.h"

namespace {

std::vector<std::pair<int, int>> notifications;  // control id, code
std::vector<DRAWITEMSTRUCT> drawn;                // owner-drawn requests
UINT measuredHeight = 0;                          // answer to WM_MEASUREITEM

INT_PTR RecordingProc(HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg == WM_DRAWITEM) {
    drawn.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return TRUE;
  }
  if (msg == WM_MEASUREITEM) {
    if (measuredHeight) reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = measuredHeight;
    return TRUE;
  }
  if (msg == WM_COMMAND) {
    notifications.push_back({LOWORD(wParam), HIWORD(wParam)});
    return TRUE;
  }
  return FALSE;
}

class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessScreen();
    dialog_ = CreateDialogParam(nullptr, "TESTDLG", nullptr, RecordingProc, 0);
    ShowWindow(dialog_, SW_SHOW);
    RunUntilIdle();
    notifications.clear();
  }
  void TearDown() override {
    DestroyWindow(dialog_);
    RunUntilIdle();
  }
  HWND Item(int id) const { return GetDlgItem(dialog_, id); }
  std::string Text(int id) const { return GetWindowTextString(Item(id)); }
  int Count(int id, int code) const {
    int n = 0;
    for (const auto& [i, c] : notifications) n += i == id && c == code;
    return n;
  }
  HWND dialog_ = nullptr;
};

TEST_F(Controls, TypingEditsTheTextAndNotifiesEachChange) {
  ASSERT_TRUE(Type(Item(IDC_NAME), "Cooke"));
  RunUntilIdle();
  EXPECT_EQ(Text(IDC_NAME), "Cooke");
  EXPECT_EQ(Count(IDC_NAME, EN_CHANGE), 5);
  EXPECT_TRUE(SendMessage(Item(IDC_NAME), EM_GETMODIFY, 0, 0));

  PressKey(VK_HOME);
  PressKey(VK_RIGHT, kShift);
  PressKey(VK_RIGHT, kShift);
  RunUntilIdle();
  DWORD from = 0, to = 0;
  SendMessage(Item(IDC_NAME), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  EXPECT_EQ(from, 0u);
  EXPECT_EQ(to, 2u);
  Type(Item(IDC_NAME), "Z");
  PressKey(VK_END);
  PressKey(VK_BACK);
  RunUntilIdle();
  EXPECT_EQ(Text(IDC_NAME), "Zok");
  SendMessage(Item(IDC_NAME), EM_UNDO, 0, 0);
  EXPECT_EQ(Text(IDC_NAME), "Zoke");
}

TEST_F(Controls, EditLimitReadOnlyAndSetTextKeepTheirRules) {
  HWND edit = Item(IDC_LIMITED);
  SendMessage(edit, EM_LIMITTEXT, 4, 0);
  Type(edit, "123456");
  RunUntilIdle();
  EXPECT_EQ(Text(IDC_LIMITED), "1234");
  EXPECT_GE(Count(IDC_LIMITED, EN_MAXTEXT), 1);

  SetWindowText(edit, "fixed");
  EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0)) << "setting the text is no user change";
  SendMessage(edit, EM_SETREADONLY, TRUE, 0);
  Type(edit, "x");
  RunUntilIdle();
  EXPECT_EQ(Text(IDC_LIMITED), "fixed");
  SendMessage(edit, EM_LIMITTEXT, 10, 0);
  SendMessage(edit, EM_SETSEL, 1, 3);
  SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("IXE"));
  EXPECT_EQ(Text(IDC_LIMITED), "fIXEed") << "the program may still change a read-only field";
}

TEST_F(Controls, MultiLineEditCountsItsLines) {
  HWND edit = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, 0, 0, 100, 60,
                             dialog_, reinterpret_cast<HMENU>(300), nullptr, nullptr);
  Type(edit, "ab\ncd\n\nlast");
  RunUntilIdle();
  EXPECT_EQ(GetWindowTextString(edit), "ab\r\ncd\r\n\r\nlast");
  EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 4);
  EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 3, 0), 10);
  EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, 5, 0), 1);
  EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 10, 0), 4);
}

TEST_F(Controls, EditFormattingRectangleIsTheClientLessItsMargins) {
  const struct {
    DWORD style;
    RECT expected;
  } cases[] = {
      {0, {2, 0, 98, 30}},
      {ES_MULTILINE, {2, 2, 98, 30}},
  };
  for (const auto& c : cases) {
    HWND edit = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | c.style, 0, 0, 100, 30, dialog_,
                               reinterpret_cast<HMENU>(304), nullptr, nullptr);
    RECT format{};
    SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(format.left, c.expected.left) << c.style;
    EXPECT_EQ(format.top, c.expected.top) << c.style;
    EXPECT_EQ(format.right, c.expected.right) << c.style;
    EXPECT_EQ(format.bottom, c.expected.bottom) << c.style;
    DestroyWindow(edit);
  }
}

TEST_F(Controls, MultiLineEditScrollsByItsScrollBar) {
  HWND edit = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, 0, 0, 100, 40,
                             dialog_, reinterpret_cast<HMENU>(303), nullptr, nullptr);
  SetWindowText(edit, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10");
  SendMessage(edit, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
  EXPECT_EQ(GetScrollPos(edit, SB_VERT), 1);
  SendMessage(edit, WM_VSCROLL, SB_BOTTOM, 0);
  const LRESULT last = SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  EXPECT_GT(last, 1);
  EXPECT_LE(last, 9) << "the last line stays in view";
  SendMessage(edit, EM_SETSEL, 0, 0);
  SendMessage(edit, EM_SCROLLCARET, 0, 0);
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << "the caret is brought into view";
}

TEST_F(Controls, ListBoxSortsFindsAndReportsSelection) {
  HWND list = Item(IDC_LIST);
  for (const char* s : {"Schott", "Ohara", "hoya", "Corning"})
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  const char* sorted[] = {"Corning", "hoya", "Ohara", "Schott"};
  for (int i = 0; i < 4; ++i) {
    char text[32];
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, sorted[i]);
  }
  EXPECT_EQ(SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("OH")), 2);
  EXPECT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Hoya")), 1);

  const int height = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
  Click(list, POINT{10, height * 2 + height / 2});
  RunUntilIdle();
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(Count(IDC_LIST, LBN_SELCHANGE), 1);
  PressKey(VK_DOWN);
  RunUntilIdle();
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 3);
  EXPECT_EQ(Count(IDC_LIST, LBN_SELCHANGE), 2);
  SendMessage(list, LB_SETCURSEL, 0, 0);
  EXPECT_EQ(Count(IDC_LIST, LBN_SELCHANGE), 2) << "the program's own choice is not announced";
}

// Letters typed within a second of each other spell the start of a name; a
// pause starts a new one, and the first letter alone steps through the items
// starting with it.
TEST_F(Controls, ListBoxFindsTheNameBeingTyped) {
  HWND list = Item(IDC_LIST);
  for (const char* s : {"N-BK7", "N-SF5", "N-SK16", "N-SF11", "SF5", "SK16", "S-BSL7"})
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  SetManualClock(true);
  auto selected = [&] {
    char text[32] = {};
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(SendMessage(list, LB_GETCURSEL, 0, 0)),
                reinterpret_cast<LPARAM>(text));
    return std::string(text);
  };
  auto type = [&](const char* letters, DWORD msBetween) {
    for (const char* p = letters; *p; ++p) {
      SendMessage(list, WM_CHAR, static_cast<unsigned char>(*p), 0);
      AdvanceManualClock(msBetween);
    }
  };
  const struct {
    const char* letters;
    DWORD msBetween;
    const char* selected;
  } steps[] = {
      {"n-sk", 300, "N-SK16"},   // not the first N- glass
      {"N-SF1", 1000, "N-SF11"},  // a second apart still counts
      {"s", 1001, "S-BSL7"},      // after a pause: a new name, the next item with its letter
      {"s", 1001, "SF5"},
      {"sk", 10, "SK16"},
      {"skx", 10, "SK16"},        // no item starts with all of it: the selection stays
      {"n-bk7", 10, "N-BK7"},
  };
  for (const auto& step : steps) {
    AdvanceManualClock(2000);
    type(step.letters, step.msBetween);
    EXPECT_EQ(selected(), step.selected) << step.letters;
  }
  SetManualClock(false);
}

// The bar shows while the items overflow the box, however often it was
// hidden before: an empty list at creation hides it at once.
TEST_F(Controls, ListBoxBarFollowsItsOverflow) {
  HWND list = CreateWindowEx(0, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 80, 60,
                             dialog_, reinterpret_cast<HMENU>(301), nullptr, nullptr);
  auto barShown = [&] { return (GetWindowLong(list, GWL_STYLE) & WS_VSCROLL) != 0; };
  EXPECT_FALSE(barShown()) << "nothing to scroll";
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 20; ++i) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("glass"));
    EXPECT_TRUE(barShown()) << round;
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    EXPECT_FALSE(barShown()) << round;
  }
  DestroyWindow(list);
  HWND plain = CreateWindowEx(0, "ListBox", "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 60, dialog_,
                              reinterpret_cast<HMENU>(302), nullptr, nullptr);
  for (int i = 0; i < 20; ++i) SendMessage(plain, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("glass"));
  EXPECT_FALSE(GetWindowLong(plain, GWL_STYLE) & WS_VSCROLL) << "no bar where none was asked for";
  DestroyWindow(plain);
}

// Filled with redraw off, a list box neither paints its bar nor asks for a
// paint per item; when redraw comes back the bar fits the items and the list
// and its bar paint once.
TEST_F(Controls, ListBoxFilledWithRedrawOffPaintsOnceAfterwards) {
  struct Case {
    int before, after;
    bool barShown;
  };
  for (const Case c : {Case{0, 50, true}, Case{50, 2, false}, Case{2, 3, false}}) {
    HWND list = CreateWindowEx(0, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 0, 0, 80, 60,
                               dialog_, reinterpret_cast<HMENU>(301), nullptr, nullptr);
    for (int i = 0; i < c.before; ++i) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("glass"));
    RunUntilIdle();
    const PaintCounter paints(list);
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < c.after; ++i) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("glass"));
    EXPECT_EQ(paints.Frame(), 0) << c.after;
    EXPECT_FALSE(GetUpdateRect(list, nullptr, FALSE)) << c.after << ": nothing waits to paint";

    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    RunUntilIdle();
    EXPECT_EQ((GetWindowLong(list, GWL_STYLE) & WS_VSCROLL) != 0, c.barShown) << c.after;
    if (c.barShown) {
      RECT client;
      GetClientRect(list, &client);
      const auto rows = static_cast<UINT>(client.bottom / SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
      SCROLLINFO info;
      info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
      ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &info));
      EXPECT_EQ(info.nMax, c.after - 1);
      EXPECT_EQ(info.nPage, rows);
      EXPECT_EQ(info.nPos, 0);
    }
    EXPECT_EQ(paints.Frame(), 1) << c.after;
    EXPECT_EQ(paints.Client(), 1) << c.after;
    DestroyWindow(list);
  }
}

// Text is Windows-1252: letters outside ASCII change case too.
TEST_F(Controls, LettersOutsideAsciiKeepTheirCaseRules) {
  HWND list = Item(IDC_LIST);
  for (const char* s : {"\xC9tendue", "zinc", "\xE9" "cran", "Eau"})  // "Étendue", "écran"
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  EXPECT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("\xC9" "CRAN")),
            SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("\xE9" "cran")));
  EXPECT_GE(SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("\xC9" "CRAN")), 0);

  struct Case {
    DWORD style;
    const char* typed;
    const char* shown;
  };
  for (const Case c : {Case{ES_UPPERCASE, "\xE9t\xE9 \xFF", "\xC9T\xC9 \x9F"},
                       Case{ES_LOWERCASE, "\xC9T\xC9 \x8A", "\xE9t\xE9 \x9A"}}) {
    HWND edit = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | c.style, 0, 0, 100, 30, dialog_,
                               reinterpret_cast<HMENU>(301), nullptr, nullptr);
    SetFocus(edit);
    for (const char* p = c.typed; *p; ++p) SendMessage(edit, WM_CHAR, static_cast<unsigned char>(*p), 0);
    EXPECT_EQ(GetWindowTextString(edit), c.shown);
    DestroyWindow(edit);
  }
}

TEST_F(Controls, MultipleSelectionListKeepsEachChoice) {
  HWND list = CreateWindowEx(0, "ListBox", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_MULTIPLESEL, 0, 0, 80, 80,
                             dialog_, reinterpret_cast<HMENU>(301), nullptr, nullptr);
  for (const char* s : {"a", "b", "c", "d"}) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  const int height = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
  Click(list, POINT{5, height / 2});
  Click(list, POINT{5, height * 2 + height / 2});
  Click(list, POINT{5, height * 3 + height / 2});
  Click(list, POINT{5, height * 3 + height / 2});  // a second click takes it back
  RunUntilIdle();
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 2);
  int chosen[4] = {};
  ASSERT_EQ(SendMessage(list, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(chosen)), 2);
  EXPECT_EQ(chosen[0], 0);
  EXPECT_EQ(chosen[1], 2);
}

TEST_F(Controls, DropDownListComboChoosesByKeyAndByList) {
  HWND combo = Item(IDC_COMBO);
  for (const char* s : {"mm", "cm", "in"}) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  SendMessage(combo, CB_SETCURSEL, 1, 0);
  EXPECT_EQ(GetWindowTextString(combo), "cm");
  SetFocus(combo);
  PressKey(VK_DOWN);
  RunUntilIdle();
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(Count(IDC_COMBO, CBN_SELCHANGE), 1);

  SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
  RunUntilIdle();
  EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
  PressKey(VK_UP);
  PressKey(VK_UP);
  PressKey(VK_RETURN);
  RunUntilIdle();
  EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(GetWindowTextString(combo), "mm");
  EXPECT_EQ(Count(IDC_COMBO, CBN_CLOSEUP), 1);
}

// The dropped list of a combo is a popup owned by the combo's top-level
// window: a click on an item still tells the combo, closes the list and
// leaves the focus with the combo, so that its keys keep working.
TEST_F(Controls, DropDownListClosesOnAClickedItemAndKeepsTheFocus) {
  HWND combo = Item(IDC_COMBO);
  for (const char* s : {"mm", "cm", "in"}) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  RECT field;
  GetClientRect(combo, &field);
  Click(combo, POINT{field.right / 2, field.bottom / 2});
  RunUntilIdle();
  ASSERT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
  RECT r;
  GetWindowRect(combo, &r);
  POINT at{(r.left + r.right) / 2, r.bottom + 2};
  const HWND list = WindowFromPoint(at);
  ASSERT_NE(list, combo);
  const LRESULT itemHeight = SendMessage(list, LB_GETITEMHEIGHT, 0, 0);
  at.y += static_cast<LONG>(2 * itemHeight);  // the third item, "in"
  ScreenToClient(list, &at);
  Click(list, at);
  RunUntilIdle();
  EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(GetWindowTextString(combo), "in");
  EXPECT_EQ(Count(IDC_COMBO, CBN_SELCHANGE), 1);
  EXPECT_EQ(Count(IDC_COMBO, CBN_SELENDOK), 1);
  EXPECT_EQ(GetFocus(), combo);
  // Opened again from the keyboard, Escape closes it.
  PressKey(VK_F4);
  RunUntilIdle();
  EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
  PressKey(VK_ESCAPE);
  RunUntilIdle();
  EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
}

TEST_F(Controls, DropDownComboHasAnEditField) {
  HWND combo = CreateWindowEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 0, 0, 100, 80, dialog_,
                              reinterpret_cast<HMENU>(302), nullptr, nullptr);
  SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("BK7"));
  SetFocus(combo);
  Type(GetFocus(), "F2");
  RunUntilIdle();
  EXPECT_EQ(GetWindowTextString(combo), "F2");
  EXPECT_EQ(Count(302, CBN_EDITCHANGE), 2);
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  EXPECT_EQ(GetWindowTextString(combo), "BK7");
}

// Each window of a class has a control of its own: what is put in one is not
// in another, and a destroyed one answers nothing while the others keep theirs.
TEST_F(Controls, EachControlKeepsItsOwnStateUntilItsWindowIsDestroyed) {
  struct Case {
    const char* className;
    DWORD style;
    UINT put;     // puts "ab" in
    UINT size;    // how much it holds
    LRESULT per;  // the size one "ab" adds
  };
  for (const Case& c : {Case{"ListBox", 0, LB_ADDSTRING, LB_GETCOUNT, 1},
                        Case{"ComboBox", CBS_DROPDOWNLIST, CB_ADDSTRING, CB_GETCOUNT, 1},
                        Case{"Edit", ES_MULTILINE, EM_REPLACESEL, WM_GETTEXTLENGTH, 2}}) {
    SCOPED_TRACE(c.className);
    const auto make = [&](int id) {
      return CreateWindowEx(0, c.className, "", WS_CHILD | WS_VISIBLE | c.style, 0, 0, 100, 80, dialog_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    };
    const HWND one = make(310), other = make(311);
    SendMessage(one, c.put, 0, reinterpret_cast<LPARAM>("ab"));
    for (int i = 0; i < 3; ++i) SendMessage(other, c.put, 0, reinterpret_cast<LPARAM>("ab"));
    EXPECT_EQ(SendMessage(one, c.size, 0, 0), c.per);
    EXPECT_EQ(SendMessage(other, c.size, 0, 0), 3 * c.per);
    DestroyWindow(one);
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(one));
    EXPECT_EQ(SendMessage(one, c.size, 0, 0), 0);
    EXPECT_EQ(SendMessage(other, c.size, 0, 0), 3 * c.per);
    const HWND fresh = make(312);
    EXPECT_EQ(SendMessage(fresh, c.size, 0, 0), 0);
    DestroyWindow(fresh);
    DestroyWindow(other);
  }
}

TEST_F(Controls, ButtonsChangeStateByKindAndNotifyClicks) {
  struct Case {
    DWORD style;
    std::vector<UINT> states;  // after each click
  };
  const Case cases[] = {
      {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED}},
      {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
      {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED}},  // the program checks it
      {BS_PUSHBUTTON, {BST_UNCHECKED}},
  };
  int id = 400;
  for (const Case& c : cases) {
    HWND button = CreateWindowEx(0, "Button", "b", WS_CHILD | WS_VISIBLE | c.style, 0, 0, 60, 14, dialog_,
                                 reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
    notifications.clear();
    for (UINT state : c.states) {
      Click(button, POINT{5, 5});
      RunUntilIdle();
      EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), static_cast<LRESULT>(state)) << c.style;
    }
    EXPECT_EQ(Count(id, BN_CLICKED), static_cast<int>(c.states.size())) << c.style;
    ++id;
  }
}

TEST_F(Controls, OwnerDrawnButtonsAndListsAreDrawnByTheParent) {
  drawn.clear();
  HWND button = CreateWindowEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, 40, 20, dialog_,
                               reinterpret_cast<HMENU>(310), nullptr, nullptr);
  RunUntilIdle();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back().CtlType, ODT_BUTTON);
  EXPECT_EQ(drawn.back().CtlID, 310u);
  EXPECT_EQ(drawn.back().itemState & ODS_SELECTED, 0u);
  SendMessage(button, BM_SETSTATE, TRUE, 0);
  RunUntilIdle();
  EXPECT_EQ(drawn.back().itemState & ODS_SELECTED, ODS_SELECTED) << "pressed";

  drawn.clear();
  measuredHeight = 22;
  HWND list = CreateWindowEx(0, "ListBox", "", WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, 0, 30, 80, 80, dialog_,
                             reinterpret_cast<HMENU>(311), nullptr, nullptr);
  SendMessage(list, LB_ADDSTRING, 0, 7);
  SendMessage(list, LB_ADDSTRING, 0, 9);
  RunUntilIdle();
  measuredHeight = 0;
  EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 22) << "the parent measured the items";
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].CtlType, ODT_LISTBOX);
  EXPECT_EQ(drawn[1].itemData, 9u) << "without LBS_HASSTRINGS an item is its data";
  EXPECT_EQ(drawn[1].rcItem.top, 22);
}

TEST_F(Controls, AutoRadioButtonsClearTheirGroup) {
  Click(Item(IDC_RADIO2), POINT{3, 3});
  RunUntilIdle();
  Click(Item(IDC_RADIO3), POINT{3, 3});
  RunUntilIdle();
  EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_RADIO2), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_RADIO3), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_CHECK), BST_UNCHECKED) << "outside the group";
}

TEST_F(Controls, ControlsAskTheirParentForColours) {
  std::vector<UINT> asked;
  static std::vector<UINT>* record;
  record = &asked;
  HWND parent = CreateDialogParam(nullptr, "TESTDLG", nullptr,
                                  [](HWND, UINT msg, WPARAM, LPARAM) -> INT_PTR {
                                    if (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC)
                                      record->push_back(msg - WM_CTLCOLORMSGBOX);
                                    return msg == WM_INITDIALOG;
                                  },
                                  0);
  ShowWindow(parent, SW_SHOW);
  RunUntilIdle();
  for (UINT code : {1u, 2u, 3u, 4u, 6u})
    EXPECT_NE(std::find(asked.begin(), asked.end(), code), asked.end()) << "colour code " << code;
  DestroyWindow(parent);
}

}  // namespace
