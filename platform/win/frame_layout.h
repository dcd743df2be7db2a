#pragma once
// Where the parts of a window's frame lie, in window coordinates (origin at
// the window's top-left corner), for its styles and size. The hit test, the
// frame painter and AdjustWindowRect all read this one layout.

#include "platform/win/types.h"

struct FrameLayout {
  int width = 0;      // the window's size
  int height = 0;
  int border = 0;     // width of the outer frame on each side
  RECT caption;       // empty when the window has no caption
  RECT systemMenu;    // the box at the caption's left (WS_SYSMENU)
  RECT closeButton;   // the caption's buttons (WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX)
  RECT maxButton;
  RECT minButton;
  RECT menuBar;       // empty without a menu
  RECT clientEdge;    // inside WS_EX_CLIENTEDGE's sunken edge, around client and scroll bars
  RECT vscroll;       // empty when not shown
  RECT hscroll;
  RECT sizeBox;       // the corner between two scroll bars
  RECT client;
};

FrameLayout ComputeFrameLayout(DWORD style, DWORD exStyle, bool hasMenu, int width, int height);
// The part of the frame under a point in window coordinates: an HT* code.
LRESULT FrameHitTest(const FrameLayout& layout, DWORD style, POINT point);

// The parts of a standard scroll bar along its length.
struct ScrollBarLayout {
  RECT lineUp;    // arrow button at the top or left
  RECT pageUp;    // track before the thumb
  RECT thumb;     // empty when the bar is disabled or too short
  RECT pageDown;
  RECT lineDown;
};
ScrollBarLayout ComputeScrollBarLayout(const RECT& bar, bool vertical, int min, int max,
                                       unsigned page, int pos);
// The position a thumb dragged to `along` (pixels from the bar's start) stands for.
int ScrollPosFromThumb(const RECT& bar, bool vertical, int min, int max, unsigned page,
                       int along);
