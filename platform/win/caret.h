#pragma once
// The one caret: a blinking block in the window with the focus, drawn by
// inverting the raster, hidden while the window paints.

#include "platform/win/types.h"

// The caret belongs to hwnd; a previous caret is destroyed. A null or solid
// bitmap gives a solid block of width × height (0: the border width).
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
// Hide and show nest: the caret shows once every HideCaret has its ShowCaret.
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
BOOL SetCaretPos(int x, int y);  // client coordinates of the caret's window
BOOL GetCaretPos(POINT* point);
