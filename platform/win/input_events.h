#pragma once
// Input entering the window layer, from a display backend or from a test
// acting as a user. Mouse input is routed like a user's: hit testing
// (WM_NCHITTEST), WM_SETCURSOR, activation on a click, capture, double clicks
// (CS_DBLCLKS), client or non-client messages; keys go to the focus window
// (to the active window as WM_SYSKEY* when nothing has the focus).

#include "platform/win/types.h"

enum class MouseButton { Left, Right, Middle };

void InjectMouseMove(POINT screen);
void InjectMouseButton(MouseButton button, bool down, POINT screen);
void InjectMouseWheel(int delta, POINT screen);
void InjectKey(int virtualKey, bool down);
// The window manager's close box of a top-level window: WM_CLOSE.
void InjectCloseRequest(HWND topLevel);
// The window manager moved a top-level window (screen coordinates).
void InjectTopLevelMoved(HWND topLevel, POINT topLeft);
// The display gave the keyboard to a top-level window (a click on it, or the
// window manager): it becomes the active window unless it is disabled.
void InjectActivation(HWND topLevel);
