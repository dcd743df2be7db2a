#pragma once
// Owner-drawn buttons, list and combo items and menu items: the parent (or the
// menu's owner) is asked for an item's size with WM_MEASUREITEM and paints it
// on WM_DRAWITEM, with these descriptions in lParam.

#include "platform/win/types.h"

constexpr UINT ODT_MENU = 1;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;

// What to draw: all of it, or only a changed selection or focus.
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;

constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;

struct MEASUREITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemWidth = 0;   // filled in by the owner (menus)
  UINT itemHeight = 0;  // filled in by the owner
  std::uintptr_t itemData = 0;
};

struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = 0;
  UINT itemState = 0;
  HWND hwndItem = nullptr;  // the control, or the menu handle for menus
  HDC hDC = nullptr;
  RECT rcItem;
  std::uintptr_t itemData = 0;
};
