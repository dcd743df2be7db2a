#pragma once
// The system menu of a window with WS_SYSMENU: Restore, Move, Size,
// Minimize, Maximize and Close, each the SC_* value WM_SYSCOMMAND carries.
// It opens from the caption's system-menu box or with Alt+Space; its items
// are enabled by the window's state each time it opens, and the chosen one
// is posted to the window as WM_SYSCOMMAND.

#include "platform/win/types.h"

// The window's own copy of the menu, made on first use, which the program
// may change; revert TRUE drops the copy (the next opening shows the
// classic items again) and returns null.
HMENU GetSystemMenu(HWND window, BOOL revert);

// Opens the window's system menu with its top-left corner at the screen point.
void TrackSystemMenu(HWND window, POINT screen);
