#include "platform/win/keyboard.h"

#include <array>

#include "platform/win/messages.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window_table.h"

namespace {

constexpr std::uint8_t kDown = 0x80;
constexpr std::uint8_t kToggled = 0x01;

struct KeyStates {
  std::array<std::uint8_t, 256> now{};      // as the input arrived
  std::array<std::uint8_t, 256> current{};  // as of the message being processed
};

KeyStates& States() {
  static KeyStates states;
  return states;
}

void Apply(std::array<std::uint8_t, 256>& keys, int vk, bool down) {
  if (vk < 0 || vk > 255) return;
  auto& k = keys[static_cast<std::size_t>(vk)];
  if (down && !(k & kDown)) k ^= kToggled;
  k = down ? static_cast<std::uint8_t>(k | kDown) : static_cast<std::uint8_t>(k & ~kDown);
}

SHORT StateOf(const std::array<std::uint8_t, 256>& keys, int vk) {
  if (vk < 0 || vk > 255) return 0;
  const auto k = keys[static_cast<std::size_t>(vk)];
  return static_cast<SHORT>(((k & kDown) ? 0x8000 : 0) | (k & kToggled));
}

}  // namespace

SHORT GetKeyState(int virtualKey) { return StateOf(States().current, virtualKey); }
SHORT GetAsyncKeyState(int virtualKey) { return StateOf(States().now, virtualKey); }

char CharacterOfKey(int vk, bool shift) {
  if (vk >= 'A' && vk <= 'Z') return static_cast<char>(shift ? vk : vk - 'A' + 'a');
  if (vk >= '0' && vk <= '9') return shift ? ")!@#$%^&*("[vk - '0'] : static_cast<char>(vk);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<char>('0' + vk - VK_NUMPAD0);
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 27;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    case VK_OEM_1: return shift ? ':' : ';';
    case VK_OEM_PLUS: return shift ? '+' : '=';
    case VK_OEM_COMMA: return shift ? '<' : ',';
    case VK_OEM_MINUS: return shift ? '_' : '-';
    case VK_OEM_PERIOD: return shift ? '>' : '.';
    case VK_OEM_2: return shift ? '?' : '/';
    case VK_OEM_3: return shift ? '~' : '`';
    case VK_OEM_4: return shift ? '{' : '[';
    case VK_OEM_5: return shift ? '|' : '\\';
    case VK_OEM_6: return shift ? '}' : ']';
    case VK_OEM_7: return shift ? '"' : '\'';
  }
  return 0;
}

namespace win_internal {

void NoteKeyInjected(int vk, bool down) {
  Apply(States().now, vk, down);
  // The left and right keys count as the key itself too.
  if (vk == VK_LSHIFT || vk == VK_RSHIFT) Apply(States().now, VK_SHIFT, down);
  if (vk == VK_LCONTROL || vk == VK_RCONTROL) Apply(States().now, VK_CONTROL, down);
  if (vk == VK_LMENU || vk == VK_RMENU) Apply(States().now, VK_MENU, down);
}

void NoteInputRetrieved(const MSG& m) {
  auto& keys = States().current;
  switch (m.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      const bool down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
      const int vk = static_cast<int>(m.wParam);
      Apply(keys, vk, down);
      if (vk == VK_LSHIFT || vk == VK_RSHIFT) Apply(keys, VK_SHIFT, down);
      if (vk == VK_LCONTROL || vk == VK_RCONTROL) Apply(keys, VK_CONTROL, down);
      if (vk == VK_LMENU || vk == VK_RMENU) Apply(keys, VK_MENU, down);
      return;
    }
  }
  if (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST && m.message != WM_MOUSEWHEEL) {
    // Client mouse messages carry the buttons held, Shift and Ctrl.
    Apply(keys, VK_LBUTTON, (m.wParam & MK_LBUTTON) != 0);
    Apply(keys, VK_RBUTTON, (m.wParam & MK_RBUTTON) != 0);
    Apply(keys, VK_MBUTTON, (m.wParam & MK_MBUTTON) != 0);
  }
}

}  // namespace win_internal
