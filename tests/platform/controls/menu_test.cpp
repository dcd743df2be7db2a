#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/accelerators.h"
#include "platform/controls/menu.h"
#include "platform/controls/owner_draw.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/win/frame_layout.h"
#include "platform/win/message_queue.h"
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
      return TRUE;
    }
    case WM_DRAWITEM: ++log.drawn; return TRUE;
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
  EXPECT_GE(log.drawn, 1);
  DestroyMenu(popup);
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
