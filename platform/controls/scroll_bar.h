#pragma once
// Scroll-bar controls ("ScrollBar" class), horizontal or vertical: arrows,
// a page area on each side of the thumb, and the thumb. They tell their
// parent with WM_HSCROLL or WM_VSCROLL (lParam: the control) and move only
// when the parent sets the new position.

#include "platform/win/types.h"

constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;

constexpr UINT SBM_SETPOS = 0x00E0;
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;
constexpr UINT SBM_GETRANGE = 0x00E3;
constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;
constexpr UINT SBM_SETSCROLLINFO = 0x00E9;
constexpr UINT SBM_GETSCROLLINFO = 0x00EA;

LRESULT ScrollBarWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Lets SetScrollPos and the rest with SB_CTL reach these controls.
void ConnectScrollBarControls();
