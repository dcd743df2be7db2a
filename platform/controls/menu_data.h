#pragma once
// The items of menus behind their handles, shared by the menu calls and the
// menu windows that draw and track them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/types.h"

struct MenuItemData {
  UINT flags = 0;            // MF_ state and kind bits, without MF_BYPOSITION
  UINT id = 0;               // command; 0 for pop-ups and separators
  HMENU popup = nullptr;     // with MF_POPUP
  std::string text;          // "&File", "&Open...\tCtrl+O"
  std::uintptr_t data = 0;   // item data of owner-drawn items
};

// The identifier an item shows its owner (WM_MEASUREITEM, WM_DRAWITEM,
// GetMenuItemInfo): its command, or for a pop-up the handle it was added with.
inline UINT ItemIdentifier(const MenuItemData& item) {
  return item.popup ? static_cast<UINT>(reinterpret_cast<std::uintptr_t>(item.popup)) : item.id;
}

struct MenuData {
  bool isPopup = false;
  std::vector<MenuItemData> items;
};

// The menu of a handle, or null for a handle that is not (or no longer) one.
MenuData* FindMenuData(HMENU menu);
// The position of an item by command (searching pop-ups too: the menu that
// holds it is returned in owner) or by position; -1 when absent.
int FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* owner);
