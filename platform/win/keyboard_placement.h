#pragma once
// Moving or sizing a window from the keyboard, as the system menu's Move and
// Size do: the arrow keys move the window (or, sizing, the edge the first
// arrow of each direction picks) by kKeyboardPlacementStep pixels, the mouse
// moves it along, Return or a click keeps the new place and Escape puts the
// window back where it was.

#include "platform/win/types.h"

constexpr int kKeyboardPlacementStep = 8;  // pixels per arrow key

void MoveWindowByKeyboard(HWND hwnd);
void SizeWindowByKeyboard(HWND hwnd);
