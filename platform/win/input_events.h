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
// The window manager's close of a top-level window (its close box, or its X
// window destroyed by another program): the system command SC_CLOSE, as the
// window's own close box gives, unless a modal dialog disabled the window.
void InjectCloseRequest(HWND topLevel);
// The window manager (or another program) moved or resized a top-level
// window to rect (screen coordinates): the window is placed there as a drag
// of its own frame would place it, with WM_MOVE, WM_SIZE and a repaint.
void InjectTopLevelPlaced(HWND topLevel, const RECT& rect);
// The display gave the keyboard to a top-level window (a click on it, or the
// window manager): it becomes the active window unless it is disabled.
void InjectActivation(HWND topLevel);
