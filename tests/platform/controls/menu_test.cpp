#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/accelerators.h"
#include "platform/controls/menu.h"
#include "platform/controls/owner_draw.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/win/focus.h"
#include "platform/win/frame_layout.h"
#include "platform/win/message_queue.h"
#include "platform/win/system_metrics.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window.h"
#include "tests/fixtures/resources/controls_ids.h"
#include "tests/platform/controls/headless_screen.h"

namespace {

struct OwnerLog {
  std::vector<UINT> commands;
  std::vector<HMENU> initPopups;
  int measured = 0;
  int drawn = 0;
  std::vector<UINT> measuredIds;
  std::vector<DRAWITEMSTRUCT> draws;
};
OwnerLog log;

LRESULT OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_COMMAND: log.commands.push_back(LOWORD(wParam)); return 0;
    case WM_INITMENUPOPUP: log.initPopups.push_back(reinterpret_cast<HMENU>(wParam)); return 0;
    case WM_MEASUREITEM: {
      auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      m->itemWidth = 80;
      m->itemHeight = 20;
      ++log.measured;
      log.measuredIds.push_back(m->itemID);
      return TRUE;
    }
    case WM_DRAWITEM:
      ++log.drawn;
      log.draws.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

// A pop-up menu's window has no caption: its script is found by the empty one.
void WhenPopupOpens(DialogScript script) { WhenDialogOpens("", std::move(script)); }

class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessScreen();
    log = OwnerLog{};
    WNDCLASS wc;
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = "MenuOwner";
    RegisterClass(&wc);
    owner_ = CreateWindowEx(0, "MenuOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, nullptr,
                            nullptr, nullptr, nullptr);
    menu_ = LoadMenu(nullptr, MAKEINTRESOURCE(IDM_TEST));
  }
  void TearDown() override {
    if (IsMenu(menu_)) DestroyMenu(menu_);
    DestroyWindow(owner_);
    RunUntilIdle();
  }
  HWND owner_ = nullptr;
  HMENU menu_ = nullptr;
};

TEST_F(Menus, LoadedMenuKeepsItemsAndStates) {
  ASSERT_NE(menu_, nullptr);
  ASSERT_EQ(GetMenuItemCount(menu_), 1);
  HMENU popup = GetSubMenu(menu_, 0);
  ASSERT_EQ(GetMenuItemCount(popup), 5);
  EXPECT_EQ(GetMenuItemID(popup, 0), static_cast<UINT>(CM_FIRST));
  EXPECT_EQ(GetMenuItemID(popup, 4), 0xFFFFFFFFu) << "a pop-up has no command";
  EXPECT_EQ(GetMenuState(popup, CM_SECOND, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  EXPECT_EQ(GetMenuState(popup, CM_THIRD, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  EXPECT_EQ(GetMenuState(popup, 2, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
  char text[32];
  GetMenuString(menu_, CM_SUB, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "&Sub") << "commands are found in nested pop-ups";
}

TEST_F(Menus, StateChangesReturnThePreviousState) {
  HMENU popup = GetSubMenu(menu_, 0);
  EXPECT_EQ(CheckMenuItem(popup, CM_THIRD, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(popup, CM_THIRD, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(EnableMenuItem(popup, CM_SECOND, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
  EXPECT_EQ(GetMenuState(popup, CM_SECOND, MF_BYCOMMAND) & MF_GRAYED, 0u);
  EXPECT_EQ(CheckMenuItem(popup, 9999, MF_BYCOMMAND), 0xFFFFFFFFu) << "no such item";
}

TEST_F(Menus, ItemsCanBeInsertedModifiedAndDeleted) {
  HMENU popup = GetSubMenu(menu_, 0);
  ASSERT_TRUE(InsertMenu(popup, 0, MF_BYPOSITION | MF_STRING, 600, "&New first"));
  ASSERT_TRUE(AppendMenu(popup, MF_STRING, 601, "&Last"));
  ASSERT_TRUE(ModifyMenu(popup, CM_FIRST, MF_BYCOMMAND | MF_STRING | MF_GRAYED, CM_FIRST, "&Changed"));
  ASSERT_TRUE(DeleteMenu(popup, CM_THIRD, MF_BYCOMMAND));
  std::vector<std::string> texts;
  for (int i = 0; i < GetMenuItemCount(popup); ++i) {
    char text[32] = {};
    GetMenuString(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    texts.push_back(text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"&New first", "&Changed", "&Second", "", "&More", "&Last"}));
  EXPECT_EQ(GetMenuState(popup, CM_FIRST, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);

  HMENU more = GetSubMenu(popup, 4);
  ASSERT_TRUE(DeleteMenu(popup, 4, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(more)) << "deleting a pop-up item destroys the pop-up";
  DestroyMenu(menu_);
  EXPECT_FALSE(IsMenu(popup));
  EXPECT_EQ(GetMenuItemCount(popup), -1) << "a stale handle is refused";
}

TEST_F(Menus, TrackPopupMenuChoosesByKeyboardSkippingGreyedItems) {
  HMENU popup = GetSubMenu(menu_, 0);
  WhenPopupOpens([](HWND) {
    PressKey(VK_DOWN);   // First
    PressKey(VK_DOWN);   // Second is greyed but can be highlighted
    PressKey(VK_DOWN);   // the separator is skipped: Third
    PressKey(VK_RETURN);
  });
  const BOOL chosen = TrackPopupMenu(popup, TPM_RETURNCMD, 50, 50, 0, owner_, nullptr);
  EXPECT_EQ(chosen, CM_THIRD);
  ASSERT_FALSE(log.initPopups.empty());
  EXPECT_EQ(log.initPopups.front(), popup) << "the owner prepares the pop-up first";
  RunUntilIdle();
  EXPECT_TRUE(log.commands.empty()) << "TPM_RETURNCMD sends nothing";
}

TEST_F(Menus, TrackPopupMenuPostsTheCommandAndEscapeCancels) {
  HMENU popup = GetSubMenu(menu_, 0);
  WhenPopupOpens([](HWND) { PressKey('F'); });
  TrackPopupMenu(popup, 0, 50, 50, 0, owner_, nullptr);
  RunUntilIdle();
  EXPECT_EQ(log.commands, std::vector<UINT>{CM_FIRST});

  WhenPopupOpens([](HWND) { PressKey(VK_ESCAPE); });
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 50, 50, 0, owner_, nullptr), 0);
}

TEST_F(Menus, AClickOnTheMenuBarOpensThePopUpAndItsItemIsChosen) {
  ASSERT_TRUE(SetMenu(owner_, menu_));
  RunUntilIdle();
  RECT window;
  GetWindowRect(owner_, &window);
  const FrameLayout layout =
      ComputeFrameLayout(static_cast<DWORD>(GetWindowLong(owner_, GWL_STYLE)), 0, true,
                         window.right - window.left, window.bottom - window.top);
  HWND opened = nullptr;
  WhenPopupOpens([&](HWND popup) {
    opened = popup;
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
  });
  ClickFrame(owner_, POINT{layout.menuBar.left + 12, (layout.menuBar.top + layout.menuBar.bottom) / 2});
  RunUntilIdle();
  EXPECT_NE(opened, nullptr) << "the pop-up of the bar's first item opened";
  EXPECT_EQ(log.commands, std::vector<UINT>{CM_FIRST});
  ASSERT_FALSE(log.initPopups.empty());
  EXPECT_EQ(log.initPopups.front(), GetSubMenu(menu_, 0));
  SetMenu(owner_, nullptr);
}

TEST_F(Menus, OwnerDrawnItemsAreMeasuredAndDrawnByTheOwner) {
  HMENU popup = CreatePopupMenu();
  AppendMenu(popup, MF_OWNERDRAW, 700, reinterpret_cast<const char*>(static_cast<std::uintptr_t>(1234)));
  AppendMenu(popup, MF_STRING, 701, "Plain");
  WhenPopupOpens([](HWND) {
    RunUntilIdle();
    PressKey(VK_ESCAPE);
  });
  TrackPopupMenu(popup, TPM_RETURNCMD, 20, 20, 0, owner_, nullptr);
  EXPECT_EQ(log.measured, 1);
  ASSERT_GE(log.drawn, 1);
  EXPECT_EQ(log.draws.front().itemID, 700u);
  EXPECT_EQ(log.draws.front().itemData, 1234u);
  EXPECT_EQ(log.draws.front().hwndItem, reinterpret_cast<HWND>(popup)) << "the menu that holds the item";
  // The owner's width plus a check mark's room, as the classic menus give.
  const RECT r = log.draws.front().rcItem;
  EXPECT_EQ(r.right - r.left, 80 + GetSystemMetrics(SM_CXMENUCHECK));
  EXPECT_EQ(r.bottom - r.top, 20);
  DestroyMenu(popup);
}

TEST_F(Menus, OwnerDrawnBarItemsAreMeasuredLaidOutAndDrawnWithTheirMenu) {
  HMENU bar = CreateMenu();
  HMENU first = CreatePopupMenu(), second = CreatePopupMenu();
  AppendMenu(first, MF_STRING, 801, "&One");
  AppendMenu(second, MF_STRING, 802, "&Two");
  AppendMenu(bar, MF_POPUP | MF_OWNERDRAW, reinterpret_cast<UINT_PTR>(first),
             reinterpret_cast<const char*>(static_cast<std::uintptr_t>(55)));
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(second), "&Second");
  ASSERT_TRUE(SetMenu(owner_, bar));
  RunUntilIdle();
  const UINT firstId = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(first));
  ASSERT_FALSE(log.measuredIds.empty()) << "the bar asks for its owner-drawn item's size";
  EXPECT_EQ(log.measuredIds.front(), firstId) << "a pop-up's item tells its handle";
  ASSERT_FALSE(log.draws.empty());
  const DRAWITEMSTRUCT& drawn = log.draws.back();
  EXPECT_EQ(drawn.CtlType, ODT_MENU);
  EXPECT_EQ(drawn.itemID, firstId);
  EXPECT_EQ(drawn.itemData, 55u);
  EXPECT_EQ(drawn.hwndItem, reinterpret_cast<HWND>(bar));
  EXPECT_EQ(drawn.rcItem.right - drawn.rcItem.left, 80 + GetSystemMetrics(SM_CXMENUCHECK))
      << "as wide as the owner answered, and a check mark's room";

  // Clicks find the items where that width put them.
  RECT window;
  GetWindowRect(owner_, &window);
  const FrameLayout layout = ComputeFrameLayout(static_cast<DWORD>(GetWindowLong(owner_, GWL_STYLE)), 0, true,
                                                window.right - window.left, window.bottom - window.top);
  const int middle = (layout.menuBar.top + layout.menuBar.bottom) / 2;
  for (const auto& [x, command] : {std::pair{drawn.rcItem.right - 4, 801u}, std::pair{drawn.rcItem.right + 6, 802u}}) {
    log.commands.clear();
    WhenPopupOpens([](HWND) {
      PressKey(VK_DOWN);
      PressKey(VK_RETURN);
    });
    ClickFrame(owner_, POINT{static_cast<LONG>(x), middle});
    RunUntilIdle();
    EXPECT_EQ(log.commands, std::vector<UINT>{command}) << x;
  }
  SetMenu(owner_, nullptr);
  DestroyMenu(bar);
}

// A command that sits on the bar itself (no pop-up) is chosen by a click on
// it or by its letter with Alt; a greyed one does nothing.
TEST_F(Menus, CommandItemsOfTheBarAreChosenByClickAndByTheirLetter) {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, 811, "&Open");
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  AppendMenu(bar, MF_STRING, 812, "&Colors");
  AppendMenu(bar, MF_STRING | MF_GRAYED, 813, "&Grey");
  ASSERT_TRUE(SetMenu(owner_, bar));
  RunUntilIdle();
  RECT window;
  GetWindowRect(owner_, &window);
  const FrameLayout layout = ComputeFrameLayout(static_cast<DWORD>(GetWindowLong(owner_, GWL_STYLE)), 0, true,
                                                window.right - window.left, window.bottom - window.top);
  const int middle = (layout.menuBar.top + layout.menuBar.bottom) / 2;
  const struct {
    const char* what;
    std::function<void()> act;
    std::vector<UINT> commands;
  } cases[] = {
      {"Alt+C", [] { PressKey('C', kAlt); }, {812}},
      {"Alt+G on the greyed item", [] { PressKey('G', kAlt); }, {}},
  };
  for (const auto& c : cases) {
    log.commands.clear();
    SetFocus(owner_);
    c.act();
    RunUntilIdle();
    PressKey(VK_ESCAPE);
    RunUntilIdle();
    EXPECT_EQ(log.commands, c.commands) << c.what;
  }
  // The clicks: along the bar until the command has been chosen.
  log.commands.clear();
  WhenPopupOpens([](HWND) { PressKey(VK_ESCAPE); });
  for (LONG x = layout.menuBar.left + 2; x < layout.menuBar.right && log.commands.empty(); x += 4) {
    ClickFrame(owner_, POINT{x, middle});
    RunUntilIdle();
    PressKey(VK_ESCAPE);
    RunUntilIdle();
  }
  EXPECT_EQ(log.commands, std::vector<UINT>{812}) << "a click on Colors, none on the greyed item";
  SetMenu(owner_, nullptr);
  DestroyMenu(bar);
}

TEST_F(Menus, MenuItemInfoTellsKindStateIdsTextAndData) {
  HMENU popup = GetSubMenu(menu_, 0);
  AppendMenu(popup, MF_OWNERDRAW | MF_CHECKED, 900, reinterpret_cast<const char*>(static_cast<std::uintptr_t>(77)));
  const UINT all = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA | MIIM_STRING | MIIM_FTYPE;
  char text[32];
  MENUITEMINFO info;
  info.fMask = all;
  info.dwTypeData = text;
  info.cch = sizeof text;
  ASSERT_TRUE(GetMenuItemInfo(popup, CM_SECOND, FALSE, &info));
  EXPECT_STREQ(text, "&Second");
  EXPECT_EQ(info.cch, 7u);
  EXPECT_EQ(info.fType, MFT_STRING);
  EXPECT_EQ(info.fState & MFS_GRAYED, MF_GRAYED);
  EXPECT_EQ(info.wID, static_cast<UINT>(CM_SECOND));
  EXPECT_EQ(info.hSubMenu, nullptr);

  info = MENUITEMINFO{};
  info.fMask = all;
  ASSERT_TRUE(GetMenuItemInfo(popup, 4, TRUE, &info));  // "&More", a pop-up
  EXPECT_EQ(info.hSubMenu, GetSubMenu(popup, 4));
  EXPECT_EQ(info.wID, static_cast<UINT>(reinterpret_cast<std::uintptr_t>(info.hSubMenu)));
  EXPECT_EQ(info.cch, 5u) << "without a buffer, the length";

  info = MENUITEMINFO{};
  info.fMask = all;
  info.dwTypeData = text;
  info.cch = sizeof text;
  ASSERT_TRUE(GetMenuItemInfo(menu_, 900, FALSE, &info)) << "found in the pop-up";
  EXPECT_EQ(info.fType, MFT_OWNERDRAW);
  EXPECT_EQ(info.fState, MFS_CHECKED);
  EXPECT_EQ(info.dwItemData, 77u);
  EXPECT_STREQ(text, "");

  info = MENUITEMINFO{};
  info.fMask = MIIM_FTYPE;
  ASSERT_TRUE(GetMenuItemInfo(popup, 2, TRUE, &info));
  EXPECT_EQ(info.fType, MFT_SEPARATOR);
  EXPECT_FALSE(GetMenuItemInfo(popup, 9999, FALSE, &info));
  EXPECT_FALSE(GetMenuItemInfo(popup, 0, TRUE, nullptr));
}

TEST_F(Menus, AcceleratorsTurnKeysIntoCommands) {
  HACCEL table = LoadAccelerators(nullptr, "TESTACCEL");
  ASSERT_NE(table, nullptr);
  struct Case {
    UINT message;
    WPARAM key;
    unsigned modifiers;
    bool translated;
    UINT command;
  };
  const Case cases[] = {
      {WM_KEYDOWN, VK_F3, kNoModifiers, true, CM_THIRD},
      {WM_KEYDOWN, 'S', kCtrl, true, CM_SAVE},
      {WM_KEYDOWN, 'S', kNoModifiers, false, 0},
      {WM_KEYDOWN, VK_F3, kShift, false, 0},
      {WM_CHAR, 6, kNoModifiers, true, CM_FIRST},  // Ctrl+F as a character
  };
  for (const Case& c : cases) {
    log.commands.clear();
    // Hold the modifiers as the key state the translation reads.
    if (c.modifiers & kCtrl) InjectKey(VK_CONTROL, true);
    if (c.modifiers & kShift) InjectKey(VK_SHIFT, true);
    RunUntilIdle();
    MSG msg{owner_, c.message, c.key, 0, 0, {}};
    EXPECT_EQ(TranslateAccelerator(owner_, table, &msg) != 0, c.translated) << c.key;
    if (c.modifiers & kCtrl) InjectKey(VK_CONTROL, false);
    if (c.modifiers & kShift) InjectKey(VK_SHIFT, false);
    RunUntilIdle();
    if (c.translated) {
      EXPECT_EQ(log.commands, std::vector<UINT>{c.command});
    }
  }
  DestroyAcceleratorTable(table);
  EXPECT_EQ(LoadAccelerators(nullptr, "NOSUCHACCEL"), nullptr);
}

}  // namespace
