#pragma once
// The per-window state of a control class, kept in the window's first extra
// slot: made on WM_NCCREATE, deleted on WM_NCDESTROY. A control that is an
// object of its own is made with its window's handle and answers its
// messages in Handle; ControlWindowProc is then its class's procedure.

#include "platform/win/message_queue.h"
#include "platform/win/painting.h"
#include "platform/win/window.h"

template <typename State>
State* ControlStateOf(HWND hwnd) {
  return reinterpret_cast<State*>(::GetWindowLongPtr(hwnd, 0));
}

// Handles the two messages that bracket the state's life, making the state
// from the arguments; returns the state (null once it is gone).
template <typename State, typename... Made>
State* TrackControlState(HWND hwnd, UINT msg, Made... made) {
  if (msg == WM_NCCREATE) ::SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(new State(made...)));
  State* state = ControlStateOf<State>(hwnd);
  if (msg == WM_NCDESTROY && state) {
    ::SetWindowLongPtr(hwnd, 0, 0);
    delete state;
    return nullptr;
  }
  return state;
}

// Hands each message to the window's control object; before it is made and
// after it is gone, the default procedure answers.
template <typename Control>
LRESULT ControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Control* control = TrackControlState<Control>(hwnd, msg, hwnd);
  return control ? control->Handle(msg, wParam, lParam) : ::DefWindowProc(hwnd, msg, wParam, lParam);
}

// Sends WM_COMMAND with the control's id and the code to its parent.
inline void NotifyParent(HWND control, WORD code) {
  if (HWND parent = ::GetParent(control))
    ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(::GetDlgCtrlID(control)), code),
                  reinterpret_cast<LPARAM>(control));
}

inline DWORD ControlStyle(HWND hwnd) { return static_cast<DWORD>(::GetWindowLong(hwnd, GWL_STYLE)); }

// Answers WM_PAINT with one paint of the control; BeginPaint and EndPaint
// around it validate the update region, so the message is not sent again.
template <typename PaintFn>
LRESULT PaintControl(HWND hwnd, PaintFn paint) {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(hwnd, &ps);
  paint(dc);
  ::EndPaint(hwnd, &ps);
  return 0;
}
