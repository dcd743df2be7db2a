#include "platform/win/focus.h"

#include "platform/win/display.h"
#include "platform/win/message_queue.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

struct FocusState {
  HWND focus = nullptr;
  HWND capture = nullptr;
  HWND active = nullptr;
};

FocusState& State() {
  static FocusState state;
  return state;
}

}  // namespace

HWND SetFocus(HWND hwnd) {
  FocusState& s = State();
  const HWND old = IsWindow(s.focus) ? s.focus : nullptr;
  if (hwnd && !Find(hwnd)) return nullptr;
  if (hwnd == old) return old;
  if (hwnd) {
    const HWND top = GetAncestorTopLevel(hwnd);
    if (top != s.active) SetActiveWindow(top);
    // Activation may have moved the focus or destroyed the window.
    if (!Find(hwnd)) return old;
    if (s.focus == hwnd) return old;
  }
  const HWND previous = IsWindow(s.focus) ? s.focus : nullptr;
  s.focus = hwnd;
  if (previous) SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (hwnd && s.focus == hwnd) SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return old;
}

HWND GetFocus() {
  FocusState& s = State();
  return IsWindow(s.focus) ? s.focus : nullptr;
}

HWND SetCapture(HWND hwnd) {
  FocusState& s = State();
  const HWND old = IsWindow(s.capture) ? s.capture : nullptr;
  if (!Find(hwnd)) return old;
  s.capture = hwnd;
  if (old && old != hwnd) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  FocusState& s = State();
  const HWND old = IsWindow(s.capture) ? s.capture : nullptr;
  s.capture = nullptr;
  if (old) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  FocusState& s = State();
  return IsWindow(s.capture) ? s.capture : nullptr;
}

HWND SetActiveWindow(HWND hwnd) {
  FocusState& s = State();
  const HWND old = IsWindow(s.active) ? s.active : nullptr;
  if (hwnd) {
    hwnd = GetAncestorTopLevel(hwnd);
    if (!hwnd) return nullptr;
  }
  if (hwnd == old) return old;
  s.active = hwnd;
  if (old) {
    SendMessage(old, WM_NCACTIVATE, FALSE, 0);
    SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hwnd));
    // The focus leaves with the window losing activation.
    const HWND f = GetFocus();
    if (f && (f == old || IsChild(old, f)) && s.active == hwnd) {
      s.focus = nullptr;
      SendMessage(f, WM_KILLFOCUS, 0, 0);
    }
  }
  if (hwnd && s.active == hwnd) {
    RaiseTopLevel(hwnd);
    if (Window* w = Find(hwnd)) AnnounceTopLevel(*w);
    SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
    SendMessage(hwnd, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(old));
  }
  return old;
}

HWND GetActiveWindow() {
  FocusState& s = State();
  return IsWindow(s.active) ? s.active : nullptr;
}

BOOL SetForegroundWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  SetActiveWindow(hwnd);
  return TRUE;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

namespace win_internal {

void ForgetFocusAndCapture(HWND hwnd) {
  FocusState& s = State();
  if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus))) {
    const HWND f = s.focus;
    s.focus = nullptr;
    SendMessage(f, WM_KILLFOCUS, 0, 0);
  }
  if (s.capture && (s.capture == hwnd || IsChild(hwnd, s.capture))) ReleaseCapture();
  if (s.active == hwnd) s.active = nullptr;
}

}  // namespace win_internal
