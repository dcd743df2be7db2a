#include "platform/controls/system_menu.h"

#include <map>

#include "platform/controls/menu.h"
#include "platform/win/message_queue.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/window_styles.h"

namespace {

struct Item {
  WPARAM command;
  const char* text;
};
constexpr Item kItems[] = {
    {SC_RESTORE, "&Restore"},   {SC_MOVE, "&Move"},         {SC_SIZE, "&Size"},
    {SC_MINIMIZE, "Mi&nimize"}, {SC_MAXIMIZE, "Ma&ximize"}, {0, nullptr},
    {SC_CLOSE, "&Close\tAlt+F4"},
};

// The copies, by window; those of windows that are gone are dropped when
// the next copy is asked for.
std::map<HWND, HMENU>& Copies() {
  static std::map<HWND, HMENU> copies;
  return copies;
}

void DropCopiesOfDestroyedWindows() {
  auto& copies = Copies();
  for (auto it = copies.begin(); it != copies.end();) {
    if (IsWindow(it->first)) {
      ++it;
      continue;
    }
    DestroyMenu(it->second);
    it = copies.erase(it);
  }
}

HMENU ClassicSystemMenu() {
  const HMENU menu = CreatePopupMenu();
  for (const Item& item : kItems) {
    if (item.text) AppendMenu(menu, MF_STRING, item.command, item.text);
    else AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  }
  return menu;
}

// What the window can do in its present state.
void EnableByState(HMENU menu, HWND window) {
  const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
  const bool minimized = IsIconic(window) != FALSE, maximized = IsZoomed(window) != FALSE;
  const bool placed = !minimized && !maximized;
  const struct {
    WPARAM command;
    bool enabled;
  } states[] = {
      {SC_RESTORE, !placed},
      {SC_MOVE, !maximized},
      {SC_SIZE, placed && (style & WS_THICKFRAME) != 0},
      {SC_MINIMIZE, !minimized && (style & WS_MINIMIZEBOX) != 0},
      {SC_MAXIMIZE, !maximized && (style & WS_MAXIMIZEBOX) != 0},
      {SC_CLOSE, true},
  };
  for (const auto& s : states)
    EnableMenuItem(menu, static_cast<UINT>(s.command), MF_BYCOMMAND | (s.enabled ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

HMENU GetSystemMenu(HWND window, BOOL revert) {
  DropCopiesOfDestroyedWindows();
  auto& copies = Copies();
  auto it = copies.find(window);
  if (revert) {
    if (it != copies.end()) {
      DestroyMenu(it->second);
      copies.erase(it);
    }
    return nullptr;
  }
  if (!IsWindow(window) || !(GetWindowLong(window, GWL_STYLE) & WS_SYSMENU)) return nullptr;
  if (it == copies.end()) it = copies.emplace(window, ClassicSystemMenu()).first;
  return it->second;
}

void TrackSystemMenu(HWND window, POINT screen) {
  const HMENU menu = GetSystemMenu(window, FALSE);
  if (!menu) return;
  EnableByState(menu, window);
  const UINT chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD, screen.x, screen.y, 0, window, nullptr));
  if (chosen && IsWindow(window)) PostMessage(window, WM_SYSCOMMAND, chosen, 0);
}
