// The system menu of a frame: opened by its box in the caption or with
// Alt+Space, its items enabled by the window's state, the chosen one sent
// back as WM_SYSCOMMAND; Move and Size then follow the keyboard.
#include "platform/controls/system_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/controls/control_classes.h"
#include "platform/controls/menu.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/win/focus.h"
#include "platform/win/frame_layout.h"
#include "platform/win/keyboard_placement.h"
#include "platform/win/message_queue.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window.h"
#include "tests/platform/controls/headless_screen.h"

namespace {

std::vector<WPARAM> g_commands;  // the WM_SYSCOMMANDs the frame received

LRESULT FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SYSCOMMAND) g_commands.push_back(wParam & 0xFFF0);
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// A pop-up menu's window has no caption: its script is found by the empty one.
void WhenPopupOpens(DialogScript script) { WhenDialogOpens("", std::move(script)); }

RECT WindowRectOf(HWND h) {
  RECT r;
  GetWindowRect(h, &r);
  return r;
}

class SystemMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessScreen();
    RegisterControlClasses();  // as the application object does at start-up
    g_commands.clear();
    WNDCLASS wc;
    wc.lpfnWndProc = FrameProc;
    wc.lpszClassName = "SystemMenuFrame";
    RegisterClass(&wc);
  }
  HWND Frame(DWORD style) {
    return CreateWindow("SystemMenuFrame", "Spot diagram", style | WS_VISIBLE, 40, 30, 300, 200, nullptr,
                        nullptr, nullptr, nullptr);
  }
  // What the open menu offers: each item's text, greyed or not.
  static std::vector<std::pair<std::string, bool>> Offered(HMENU menu) {
    std::vector<std::pair<std::string, bool>> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      char text[64] = {};
      GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
      if (*text) items.emplace_back(text, (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) == 0);
    }
    return items;
  }
};

TEST_F(SystemMenu, AClickOnTheBoxOpensTheClassicItemsAndCloseClosesTheWindow) {
  const HWND frame = Frame(WS_OVERLAPPEDWINDOW);
  RunUntilIdle();
  RECT r = WindowRectOf(frame);
  const FrameLayout layout = ComputeFrameLayout(WS_OVERLAPPEDWINDOW, 0, false, r.right - r.left, r.bottom - r.top);
  std::vector<std::pair<std::string, bool>> offered;
  RECT popup{};
  WhenPopupOpens([&](HWND window) {
    offered = Offered(GetSystemMenu(frame, FALSE));
    GetWindowRect(window, &popup);
    PressKey('C');
  });
  ClickFrame(frame, POINT{(layout.systemMenu.left + layout.systemMenu.right) / 2,
                          (layout.systemMenu.top + layout.systemMenu.bottom) / 2});
  RunUntilIdle();
  const std::vector<std::pair<std::string, bool>> expected = {
      {"&Restore", false}, {"&Move", true},      {"&Size", true},
      {"Mi&nimize", true}, {"Ma&ximize", true}, {"&Close\tAlt+F4", true}};
  EXPECT_EQ(offered, expected);
  EXPECT_EQ(popup.left, r.left + layout.systemMenu.left) << "under the box";
  EXPECT_EQ(popup.top, r.top + layout.systemMenu.bottom);
  EXPECT_EQ(g_commands, (std::vector<WPARAM>{SC_MOUSEMENU, SC_CLOSE}));
  EXPECT_FALSE(IsWindow(frame));
}

TEST_F(SystemMenu, ItemsFollowTheWindowsStateAndStyle) {
  struct Case {
    const char* name;
    DWORD style;
    bool maximize;
    std::vector<bool> enabled;  // Restore, Move, Size, Minimize, Maximize, Close
  };
  const Case cases[] = {
      {"sizeable frame", WS_OVERLAPPEDWINDOW, false, {false, true, true, true, true, true}},
      {"maximised frame", WS_OVERLAPPEDWINDOW, true, {true, false, false, true, false, true}},
      {"dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, false, {false, true, false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND frame = Frame(c.style);
    if (c.maximize) ShowWindow(frame, SW_SHOWMAXIMIZED);
    RunUntilIdle();
    std::vector<bool> enabled;
    WhenPopupOpens([&](HWND) {
      for (const auto& [text, on] : Offered(GetSystemMenu(frame, FALSE))) enabled.push_back(on);
      PressKey(VK_ESCAPE);
    });
    TrackSystemMenu(frame, POINT{50, 50});
    EXPECT_EQ(enabled, c.enabled);
    DestroyWindow(frame);
    RunUntilIdle();
  }
}

TEST_F(SystemMenu, AltSpaceOpensItAndTheChosenItemIsCarriedOut) {
  const HWND frame = Frame(WS_OVERLAPPEDWINDOW);
  RunUntilIdle();
  bool opened = false;
  WhenPopupOpens([&](HWND) {
    opened = true;
    PressKey('X');  // Ma&ximize
  });
  SetFocus(frame);
  PressKey(VK_SPACE, kAlt);
  RunUntilIdle();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(IsZoomed(frame));
  EXPECT_EQ(g_commands, (std::vector<WPARAM>{SC_KEYMENU, SC_MAXIMIZE}));
  DestroyWindow(frame);
}

TEST_F(SystemMenu, AProgramsOwnItemArrivesAsACommand) {
  constexpr UINT kAlwaysOnTop = 1003;
  WNDCLASS wc;
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_COMMAND) SetWindowLong(h, GWL_USERDATA, static_cast<LONG>(LOWORD(wp)));
    return DefWindowProc(h, m, wp, lp);
  };
  wc.lpszClassName = "SystemMenuPalette";
  RegisterClass(&wc);
  const HWND palette = CreateWindow("SystemMenuPalette", "Tools", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                    10, 10, 120, 80, nullptr, nullptr, nullptr, nullptr);
  const HMENU menu = GetSystemMenu(palette, FALSE);
  while (DeleteMenu(menu, 0, MF_BYPOSITION)) {
  }
  AppendMenu(menu, MF_STRING, kAlwaysOnTop, "&Always on top");
  WhenPopupOpens([](HWND) { PressKey('A'); });
  TrackSystemMenu(palette, POINT{20, 20});
  RunUntilIdle();
  EXPECT_EQ(static_cast<UINT>(GetWindowLong(palette, GWL_USERDATA)), kAlwaysOnTop);
  EXPECT_EQ(GetSystemMenu(palette, TRUE), nullptr);
  DestroyWindow(palette);
}

TEST_F(SystemMenu, MoveAndSizeFollowTheArrowKeysUntilReturnAndEscapeUndoes) {
  struct Case {
    const char* name;
    WPARAM command;
    std::vector<int> keys;
    RECT change;  // added to the window's rectangle
  };
  constexpr int step = kKeyboardPlacementStep;
  const Case cases[] = {
      {"move", SC_MOVE, {VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN}, RECT{2 * step, step, 2 * step, step}},
      {"move undone", SC_MOVE, {VK_RIGHT, VK_DOWN, VK_ESCAPE}, RECT{}},
      // The first arrow picks the edge, the next ones move it.
      {"size right edge", SC_SIZE, {VK_RIGHT, VK_RIGHT, VK_LEFT, VK_RETURN}, RECT{0, 0, step, 0}},
      {"size top-left corner", SC_SIZE, {VK_LEFT, VK_UP, VK_UP, VK_RETURN}, RECT{-step, -2 * step, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND frame = Frame(WS_OVERLAPPEDWINDOW);
    RunUntilIdle();
    SetFocus(frame);
    const RECT before = WindowRectOf(frame);
    for (const int key : c.keys) PressKey(key);
    SendMessage(frame, WM_SYSCOMMAND, c.command, 0);
    RunUntilIdle();
    const RECT after = WindowRectOf(frame);
    EXPECT_EQ(after.left - before.left, c.change.left);
    EXPECT_EQ(after.top - before.top, c.change.top);
    EXPECT_EQ(after.right - before.right, c.change.right);
    EXPECT_EQ(after.bottom - before.bottom, c.change.bottom);
    EXPECT_EQ(GetCapture(), nullptr);
    DestroyWindow(frame);
    RunUntilIdle();
  }
}

TEST_F(SystemMenu, ADoubleClickOnTheBoxClosesTheWindow) {
  const HWND frame = Frame(WS_OVERLAPPEDWINDOW);
  RunUntilIdle();
  RECT r = WindowRectOf(frame);
  const FrameLayout layout = ComputeFrameLayout(WS_OVERLAPPEDWINDOW, 0, false, r.right - r.left, r.bottom - r.top);
  SendMessage(frame, WM_NCLBUTTONDBLCLK, HTSYSMENU,
              MAKEPOINTLPARAM(r.left + layout.systemMenu.left + 2, r.top + layout.systemMenu.top + 2));
  RunUntilIdle();
  EXPECT_FALSE(IsWindow(frame));
}

}  // namespace
