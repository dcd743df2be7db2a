#pragma once
// Looking at a tracked pop-up menu from a test: its owner hears
// WM_INITMENUPOPUP before the menu shows, and the menu's items as the user
// reads them.

#include <string>
#include <vector>

#include "platform/controls/menu.h"
#include "platform/win/win.h"

// Notes the pop-up menu that a window is asked to prepare (the owner of a
// tracked menu hears WM_INITMENUPOPUP first), for as long as it lives.
class MenuWatch {
 public:
  explicit MenuWatch(HWND owner) : owner_(owner) {
    Current() = this;
    old_ = reinterpret_cast<WNDPROC>(SetWindowLongPtr(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
  }
  ~MenuWatch() {
    SetWindowLongPtr(owner_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old_));
    Current() = nullptr;
  }
  MenuWatch(const MenuWatch&) = delete;
  MenuWatch& operator=(const MenuWatch&) = delete;

  HMENU menu = nullptr;

 private:
  static MenuWatch*& Current() {
    static MenuWatch* current = nullptr;
    return current;
  }
  static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    MenuWatch* watch = Current();
    if (msg == WM_INITMENUPOPUP) watch->menu = reinterpret_cast<HMENU>(wParam);
    return CallWindowProc(watch->old_, hwnd, msg, wParam, lParam);
  }

  HWND owner_;
  WNDPROC old_ = nullptr;
};

// The items of a menu, "-" for a separator, "(grey)" after a greyed one.
inline std::vector<std::string> MenuTexts(HMENU menu) {
  std::vector<std::string> items;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[40] = "";
    GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    std::string item = GetMenuItemID(menu, i) == 0 ? "-" : text;
    if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) item += " (grey)";
    items.push_back(item);
  }
  return items;
}
