#pragma once
// Keyboard focus, mouse capture and the active top-level window.

#include "platform/win/types.h"

// Sends WM_KILLFOCUS to the old window and WM_SETFOCUS to the new one (each
// with the other as wParam), activating the new one's top-level window first.
// Returns the previous focus. A null window removes the focus.
HWND SetFocus(HWND hwnd);
HWND GetFocus();

// Every mouse message goes to the capture window until it is released; the
// window losing capture gets WM_CAPTURECHANGED.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

// Activates a top-level window: WM_NCACTIVATE and WM_ACTIVATE (WA_INACTIVE)
// to the old one, then to the new one, whose default gives itself the focus.
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
