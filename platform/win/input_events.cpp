#include "platform/win/input_events.h"

#include <algorithm>
#include <cstdlib>

#include "platform/win/cursor.h"
#include "platform/win/focus.h"
#include "platform/win/keyboard.h"
#include "platform/win/message_beep.h"
#include "platform/win/message_queue.h"
#include "platform/win/painting.h"
#include "platform/win/rect.h"
#include "platform/win/system_metrics.h"
#include "platform/win/timers.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

// Non-client mouse messages lie at a fixed distance below the client ones.
constexpr UINT kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;
// Key message lParam: the Alt key was down; the key was down before; released.
constexpr LPARAM kAltDown = LPARAM{1} << 29;
constexpr LPARAM kWasDown = LPARAM{1} << 30;
constexpr LPARAM kReleased = static_cast<LPARAM>(std::uintptr_t{1} << 31);

struct LastClick {
  HWND hwnd = nullptr;
  UINT message = 0;
  DWORD time = 0;
  POINT pt;
};

LastClick& Last() {
  static LastClick last;
  return last;
}

WPARAM MouseKeys() {
  WPARAM k = 0;
  if (GetAsyncKeyState(VK_LBUTTON) < 0) k |= MK_LBUTTON;
  if (GetAsyncKeyState(VK_RBUTTON) < 0) k |= MK_RBUTTON;
  if (GetAsyncKeyState(VK_MBUTTON) < 0) k |= MK_MBUTTON;
  if (GetAsyncKeyState(VK_SHIFT) < 0) k |= MK_SHIFT;
  if (GetAsyncKeyState(VK_CONTROL) < 0) k |= MK_CONTROL;
  return k;
}

void PostRaw(UINT message, WPARAM wParam, POINT screen) {
  MSG m;
  m.message = message;
  m.wParam = wParam;
  m.time = GetTickCount();
  m.pt = screen;
  PostRawInput(m);
}

bool IsButtonDown(UINT m) { return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN; }

// A second press of the same button on the same window, soon and near enough.
bool IsDoubleClick(HWND hwnd, const MSG& raw) {
  LastClick& last = Last();
  const bool dbl = last.hwnd == hwnd && last.message == raw.message &&
                   raw.time - last.time <= GetDoubleClickTime() &&
                   std::abs(raw.pt.x - last.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                   std::abs(raw.pt.y - last.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  // A third press starts a new pair.
  last = dbl ? LastClick{} : LastClick{hwnd, raw.message, raw.time, raw.pt};
  return dbl;
}

void RouteKey(const MSG& raw, std::vector<MSG>& routed) {
  HWND target = GetFocus();
  UINT message = raw.message;
  const int vk = static_cast<int>(raw.wParam);
  const bool alt = (raw.lParam & kAltDown) != 0;
  const bool system = alt || vk == VK_F10 || vk == VK_MENU;
  if (system || !target) message = (raw.message == WM_KEYDOWN) ? WM_SYSKEYDOWN : WM_SYSKEYUP;
  if (!target) target = GetActiveWindow();
  if (!target) return;
  MSG m = raw;
  m.hwnd = target;
  m.message = message;
  routed.push_back(m);
}

void RouteMouse(const MSG& raw, std::vector<MSG>& routed) {
  HWND target = GetCapture();
  LRESULT hit = HTCLIENT;
  if (raw.message == WM_MOUSEWHEEL) {
    target = GetFocus();
    if (!target) return;
    MSG m = raw;
    m.hwnd = target;
    m.lParam = MAKEPOINTLPARAM(raw.pt.x, raw.pt.y);
    routed.push_back(m);
    return;
  }
  if (!target) {
    // Windows that call themselves transparent (group boxes) let the mouse
    // through to what lies below them.
    std::vector<HWND> transparent;
    for (;;) {
      target = WindowUnder(raw.pt, transparent);
      // Disabled children let the mouse through to their parent.
      while (target && !IsWindowEnabled(target) && (GetWindowLongPtr(target, GWL_STYLE) & WS_CHILD))
        target = GetParent(target);
      if (!target) return;
      if (!IsWindowEnabled(target)) {
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                    MAKELPARAM(static_cast<WORD>(HTERROR), static_cast<WORD>(raw.message)));
        return;
      }
      hit = SendMessage(target, WM_NCHITTEST, 0, MAKEPOINTLPARAM(raw.pt.x, raw.pt.y));
      if (!IsWindow(target)) return;
      if (hit != HTTRANSPARENT || std::find(transparent.begin(), transparent.end(), target) != transparent.end()) break;
      transparent.push_back(target);
    }
  }
  if (!GetCapture()) {
    SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(raw.message)));
    if (!IsWindow(target)) return;
  }
  if (hit == HTNOWHERE || hit == HTERROR || hit == HTTRANSPARENT) return;
  UINT message = raw.message;
  if (IsButtonDown(message)) {
    const HWND top = GetAncestorTopLevel(target);
    if (top != GetActiveWindow()) {
      const LRESULT how = SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                      MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
      if (how == MA_ACTIVATE || how == MA_ACTIVATEANDEAT) SetActiveWindow(top);
      if (how == MA_ACTIVATEANDEAT || how == MA_NOACTIVATEANDEAT || !IsWindow(target)) return;
    }
    const bool wantsDouble =
        hit != HTCLIENT || (GetClassLongPtr(target, GCL_STYLE) & CS_DBLCLKS) != 0;
    if (IsDoubleClick(target, raw) && wantsDouble) message += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
  }
  MSG m = raw;
  m.hwnd = target;
  if (hit == HTCLIENT) {
    POINT p = raw.pt;
    ScreenToClient(target, &p);
    m.message = message;
    m.lParam = MAKEPOINTLPARAM(p.x, p.y);
  } else {
    m.message = message - kNonClientOffset;
    m.wParam = static_cast<WPARAM>(hit);
    m.lParam = MAKEPOINTLPARAM(raw.pt.x, raw.pt.y);
  }
  routed.push_back(m);
}

int ButtonKey(MouseButton b) {
  return b == MouseButton::Left ? VK_LBUTTON : b == MouseButton::Right ? VK_RBUTTON : VK_MBUTTON;
}

UINT ButtonMessage(MouseButton b, bool down) {
  switch (b) {
    case MouseButton::Left: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case MouseButton::Right: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case MouseButton::Middle: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
  }
  return WM_NULL;
}

}  // namespace

namespace win_internal {

void RouteRawInput(const MSG& raw, std::vector<MSG>& routed) {
  if (raw.message >= WM_KEYFIRST && raw.message <= WM_KEYLAST) RouteKey(raw, routed);
  else RouteMouse(raw, routed);
}

}  // namespace win_internal

void InjectMouseMove(POINT screen) {
  NoteCursorPosition(screen);
  PostRaw(WM_MOUSEMOVE, MouseKeys(), screen);
}

void InjectMouseButton(MouseButton button, bool down, POINT screen) {
  NoteCursorPosition(screen);
  NoteKeyInjected(ButtonKey(button), down);
  PostRaw(ButtonMessage(button, down), MouseKeys(), screen);
}

void InjectMouseWheel(int delta, POINT screen) {
  NoteCursorPosition(screen);
  PostRaw(WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(MouseKeys()), static_cast<WORD>(delta)), screen);
}

void InjectKey(int virtualKey, bool down) {
  const bool wasDown = GetAsyncKeyState(virtualKey) < 0;
  NoteKeyInjected(virtualKey, down);
  MSG m;
  m.message = down ? WM_KEYDOWN : WM_KEYUP;
  m.wParam = static_cast<WPARAM>(virtualKey);
  m.lParam = 1;  // repeat count
  if (GetAsyncKeyState(VK_MENU) < 0 && virtualKey != VK_MENU) m.lParam |= kAltDown;
  if (wasDown) m.lParam |= kWasDown;
  if (!down) m.lParam |= kWasDown | kReleased;
  m.time = GetTickCount();
  GetCursorPos(&m.pt);
  PostRawInput(m);
}

void InjectCloseRequest(HWND topLevel) {
  if (!IsWindow(topLevel)) return;
  // A window disabled under a modal dialog cannot be closed from outside.
  if (!IsWindowEnabled(topLevel)) {
    MessageBeep(0);
    return;
  }
  // The way the window's own close box goes, so that windows that tidy up
  // on their system command (menu check marks, palettes) do so here too.
  PostMessage(topLevel, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void InjectTopLevelPlaced(HWND topLevel, const RECT& rect) {
  Window* w = Find(topLevel);
  if (!w || w->IsChild() || EqualRect(&w->rect, &rect)) return;
  const bool sized = w->Width() != rect.right - rect.left || w->Height() != rect.bottom - rect.top;
  SetWindowPos(topLevel, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE | (sized ? 0 : SWP_NOSIZE));
  if (sized) UpdateWindow(topLevel);
}

void InjectActivation(HWND topLevel) {
  if (!IsWindow(topLevel)) return;
  if (GetActiveWindow() != topLevel && IsWindowEnabled(topLevel)) SetActiveWindow(topLevel);
}
