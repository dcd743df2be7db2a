#include "platform/testing/user_actions.h"

#include <cctype>
#include <cstring>

#include "platform/win/focus.h"
#include "platform/win/keyboard.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window.h"

namespace {

POINT ScreenOf(HWND hwnd, POINT client) {
  ClientToScreen(hwnd, &client);
  return client;
}

// The key and Shift state that types a character on a US keyboard.
bool KeyOf(char c, int* vk, bool* shift) {
  if (c == '\n' || c == '\r') {
    *vk = VK_RETURN;
    *shift = false;
    return true;
  }
  for (int key = 0; key < 256; ++key) {
    for (bool s : {false, true}) {
      if (CharacterOfKey(key, s) == c && !(key >= VK_NUMPAD0 && key <= VK_DIVIDE)) {
        *vk = key;
        *shift = s;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void Click(HWND hwnd, POINT client, MouseButton button) {
  const POINT p = ScreenOf(hwnd, client);
  InjectMouseMove(p);
  InjectMouseButton(button, true, p);
  InjectMouseButton(button, false, p);
}

void DoubleClick(HWND hwnd, POINT client) {
  Click(hwnd, client);
  Click(hwnd, client);
}

void Drag(HWND hwnd, POINT from, POINT to) {
  const POINT a = ScreenOf(hwnd, from), b = ScreenOf(hwnd, to);
  InjectMouseMove(a);
  InjectMouseButton(MouseButton::Left, true, a);
  InjectMouseMove(b);
  InjectMouseButton(MouseButton::Left, false, b);
}

void ClickFrame(HWND hwnd, POINT window) {
  RECT r;
  if (!GetWindowRect(hwnd, &r)) return;
  const POINT p{r.left + window.x, r.top + window.y};
  InjectMouseMove(p);
  InjectMouseButton(MouseButton::Left, true, p);
  InjectMouseButton(MouseButton::Left, false, p);
}

void PressKey(int virtualKey, unsigned modifiers) {
  if (modifiers & kShift) InjectKey(VK_SHIFT, true);
  if (modifiers & kCtrl) InjectKey(VK_CONTROL, true);
  if (modifiers & kAlt) InjectKey(VK_MENU, true);
  InjectKey(virtualKey, true);
  InjectKey(virtualKey, false);
  if (modifiers & kAlt) InjectKey(VK_MENU, false);
  if (modifiers & kCtrl) InjectKey(VK_CONTROL, false);
  if (modifiers & kShift) InjectKey(VK_SHIFT, false);
}

bool Type(HWND hwnd, const std::string& text) {
  for (char c : text) {
    int vk;
    bool shift;
    if (!KeyOf(c, &vk, &shift)) return false;
  }
  if (hwnd) SetFocus(hwnd);
  for (char c : text) {
    int vk = 0;
    bool shift = false;
    KeyOf(c, &vk, &shift);
    PressKey(vk, shift ? kShift : kNoModifiers);
  }
  return true;
}
