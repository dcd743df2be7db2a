#pragma once
// What every control asks its parent before it paints: WM_CTLCOLOR... with
// its DC, answered by a brush for the background and the DC's text and
// background colours. A parent that answers nothing gets the classic ones.

#include "platform/win/messages.h"
#include "platform/win/types.h"

constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;

// Sends the request for that code (WM_CTLCOLORMSGBOX + code) to the parent
// and returns the brush to paint the control's background with.
HBRUSH RequestControlColors(HWND control, HDC dc, UINT ctlColorCode);

// The classic answer: window colours for edits and lists, the face colour
// for the rest, with the matching text colour set in the DC.
HBRUSH DefaultControlColors(HDC dc, UINT ctlColorCode);
