#pragma once
// The standard scroll bars of a window (WS_HSCROLL, WS_VSCROLL). Clicks on
// them send WM_HSCROLL/WM_VSCROLL with the SB_* codes; the window moves the
// position itself. A redraw asked of a call paints the bar at once, or, while
// the window's redraw is off (WM_SETREDRAW), once after it is back on.

#include "platform/win/types.h"

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};

// An empty range (min equal to max) hides the bar and a non-empty one shows
// it, resizing the client area (WM_SIZE). Positions are kept in the range.
BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max);
// Returns the previous position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
// Returns the new position. A page larger than the range hides the bar unless
// SIF_DISABLENOSCROLL is given.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);

// Scroll-bar controls (SB_CTL) are windows of the controls library; it hands
// their calls here.
struct ScrollBarControlCalls {
  BOOL (*getInfo)(HWND control, SCROLLINFO* info) = nullptr;
  int (*setInfo)(HWND control, const SCROLLINFO* info, BOOL redraw) = nullptr;
};
void SetScrollBarControlCalls(ScrollBarControlCalls calls);
