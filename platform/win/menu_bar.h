#pragma once
// The menu bar lives in a window's non-client area, which this layer lays out
// (SetMenu keeps SM_CYMENU for it); the menu code draws and tracks it through
// these handlers, and opens a window's system menu.

#include "platform/win/types.h"

struct MenuBarHandlers {
  // Draws the bar; bar is in window coordinates of the window DC.
  void (*paint)(HWND window, HMENU menu, HDC windowDC, const RECT& bar) = nullptr;
  // A click on the bar (screen point) or the keyboard's menu key (Alt, F10,
  // Alt with a letter: key is the letter, 0 for the menu key alone).
  void (*track)(HWND window, HMENU menu, POINT screen) = nullptr;
  void (*key)(HWND window, HMENU menu, int key) = nullptr;
  // The window's system menu, opened with its top-left corner at the screen point.
  void (*systemMenu)(HWND window, POINT screen) = nullptr;
};
void SetMenuBarHandlers(const MenuBarHandlers& handlers);
const MenuBarHandlers& GetMenuBarHandlers();
