#pragma once
// Where an analysis window opens when it has no place of its own: at the
// top-left of its editor's client area, just below the editor's menu bar,
// so that the window never covers the menu the user clicks next.

#include "platform/framework/geometry.h"

class TWindow;

// The left and top of a window whose settings keep no place.
constexpr int kNoPlace = -1;

// Screen coordinates; the screen's top-left without an editor.
TPoint PlaceBelowMenuBar(const TWindow* editor);
