#include "platform/controls/menu.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/controls/control_classes.h"
#include "platform/controls/menu_data.h"
#include "platform/resources/resource_registry.h"
#include "platform/win/painting.h"
#include "platform/win/system_metrics.h"
#include "platform/win/window.h"

namespace {

std::unordered_map<HMENU, std::unique_ptr<MenuData>>& Menus() {
  static std::unordered_map<HMENU, std::unique_ptr<MenuData>> menus;
  return menus;
}

HMENU NewMenu(bool popup) {
  RegisterControlClasses();  // the menu bar's drawing and tracking
  // Handles count up and are never reused, so a destroyed menu's handle
  // stays invalid.
  static std::uintptr_t next = 0x4000;
  HMENU handle = reinterpret_cast<HMENU>(next++);
  auto data = std::make_unique<MenuData>();
  data->isPopup = popup;
  Menus()[handle] = std::move(data);
  return handle;
}

constexpr UINT kKindBits = MF_POPUP | MF_SEPARATOR | MF_OWNERDRAW | MF_BITMAP;
constexpr UINT kStoredBits = kKindBits | MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP;

MenuItemData MakeItem(UINT flags, UINT_PTR id, const char* text) {
  MenuItemData item;
  item.flags = flags & kStoredBits;
  if (flags & MF_POPUP) item.popup = reinterpret_cast<HMENU>(id);
  else if (!(flags & MF_SEPARATOR)) item.id = static_cast<UINT>(id);
  if (flags & MF_OWNERDRAW) item.data = reinterpret_cast<std::uintptr_t>(text);
  else if (!(flags & (MF_SEPARATOR | MF_BITMAP)) && text) item.text = text;
  return item;
}

// Builds a menu from its template items (a pop-up's items follow it; MF_END
// closes a level) and returns the index after the level.
int Build(HMENU menu, const MenuItemTemplate* items, int count, int at) {
  while (at < count) {
    const MenuItemTemplate& t = items[at++];
    const UINT flags = t.flags & ~MF_END;
    if (flags & MF_POPUP) {
      HMENU popup = CreatePopupMenu();
      at = Build(popup, items, count, at);
      AppendMenu(menu, flags, reinterpret_cast<UINT_PTR>(popup), t.text);
    } else if (flags & MF_SEPARATOR) {
      AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenu(menu, flags, static_cast<UINT_PTR>(t.id), t.text);
    }
    if (t.flags & MF_END) break;
  }
  return at;
}

}  // namespace

MenuData* FindMenuData(HMENU menu) {
  auto it = Menus().find(menu);
  return it == Menus().end() ? nullptr : it->second.get();
}

int FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* owner) {
  MenuData* data = FindMenuData(menu);
  if (data == nullptr) return -1;
  if (flags & MF_BYPOSITION) {
    if (item >= data->items.size()) return -1;
    if (owner) *owner = menu;
    return static_cast<int>(item);
  }
  for (std::size_t i = 0; i < data->items.size(); ++i) {
    const MenuItemData& it = data->items[i];
    if (!(it.flags & (MF_POPUP | MF_SEPARATOR)) && it.id == item) {
      if (owner) *owner = menu;
      return static_cast<int>(i);
    }
  }
  for (const MenuItemData& it : data->items)
    if (it.popup) {
      const int found = FindMenuItem(it.popup, item, flags, owner);
      if (found >= 0) return found;
    }
  return -1;
}

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }
BOOL IsMenu(HMENU menu) { return FindMenuData(menu) != nullptr; }

BOOL DestroyMenu(HMENU menu) {
  auto it = Menus().find(menu);
  if (it == Menus().end()) return FALSE;
  std::unique_ptr<MenuData> data = std::move(it->second);
  Menus().erase(it);
  for (const MenuItemData& item : data->items)
    if (item.popup) DestroyMenu(item.popup);
  return TRUE;
}

HMENU LoadMenu(HINSTANCE, const char* name) {
  const MenuTemplate* t = FindMenuTemplate(name);
  if (t == nullptr) {
    ReportMissingResource("menu", name);
    return nullptr;
  }
  HMENU menu = CreateMenu();
  Build(menu, t->items, t->item_count, 0);
  return menu;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR id, const char* text) {
  MenuData* data = FindMenuData(menu);
  if (data == nullptr) return FALSE;
  data->items.push_back(MakeItem(flags, id, text));
  return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, const char* text) {
  HMENU owner = menu;
  int at = FindMenuItem(menu, position, flags, &owner);
  MenuData* data = FindMenuData(owner);
  if (data == nullptr) return FALSE;
  // A missing position appends, as the classic call does.
  if (at < 0) at = static_cast<int>(data->items.size());
  data->items.insert(data->items.begin() + at, MakeItem(flags & ~MF_BYPOSITION, id, text));
  return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, const char* text) {
  HMENU owner = nullptr;
  const int at = FindMenuItem(menu, position, flags, &owner);
  if (at < 0) return FALSE;
  MenuItemData& item = FindMenuData(owner)->items[static_cast<std::size_t>(at)];
  if (item.popup && !(flags & MF_POPUP)) DestroyMenu(item.popup);
  item = MakeItem(flags & ~MF_BYPOSITION, id, text);
  return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
  HMENU owner = nullptr;
  const int at = FindMenuItem(menu, position, flags, &owner);
  if (at < 0) return FALSE;
  auto& items = FindMenuData(owner)->items;
  items.erase(items.begin() + at);
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
  HMENU owner = nullptr;
  const int at = FindMenuItem(menu, position, flags, &owner);
  if (at < 0) return FALSE;
  auto& items = FindMenuData(owner)->items;
  HMENU popup = items[static_cast<std::size_t>(at)].popup;
  items.erase(items.begin() + at);
  if (popup) DestroyMenu(popup);
  return TRUE;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  HMENU owner = nullptr;
  const int at = FindMenuItem(menu, item, flags, &owner);
  if (at < 0) return 0xFFFFFFFFu;
  MenuItemData& it = FindMenuData(owner)->items[static_cast<std::size_t>(at)];
  const DWORD old = it.flags & MF_CHECKED;
  it.flags = (it.flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return old;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  HMENU owner = nullptr;
  const int at = FindMenuItem(menu, item, flags, &owner);
  if (at < 0) return -1;
  MenuItemData& it = FindMenuData(owner)->items[static_cast<std::size_t>(at)];
  const UINT old = it.flags & (MF_GRAYED | MF_DISABLED);
  it.flags = (it.flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return static_cast<BOOL>(old);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  HMENU owner = nullptr;
  const int at = FindMenuItem(menu, item, flags, &owner);
  if (at < 0) return 0xFFFFFFFFu;
  const MenuItemData& it = FindMenuData(owner)->items[static_cast<std::size_t>(at)];
  if (it.popup) {
    const MenuData* sub = FindMenuData(it.popup);
    const UINT count = sub ? static_cast<UINT>(sub->items.size()) : 0;
    return (count << 8) | (it.flags & 0xFF);
  }
  return it.flags;
}

int GetMenuItemCount(HMENU menu) {
  MenuData* data = FindMenuData(menu);
  return data ? static_cast<int>(data->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  MenuData* data = FindMenuData(menu);
  if (data == nullptr || position < 0 || position >= static_cast<int>(data->items.size())) return 0xFFFFFFFFu;
  const MenuItemData& item = data->items[static_cast<std::size_t>(position)];
  return item.popup ? 0xFFFFFFFFu : item.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
  MenuData* data = FindMenuData(menu);
  if (data == nullptr || position < 0 || position >= static_cast<int>(data->items.size())) return nullptr;
  return data->items[static_cast<std::size_t>(position)].popup;
}

int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags) {
  HMENU owner = nullptr;
  const int at = FindMenuItem(menu, item, flags, &owner);
  if (at < 0) return 0;
  const std::string& text = FindMenuData(owner)->items[static_cast<std::size_t>(at)].text;
  if (buffer == nullptr || size <= 0) return static_cast<int>(text.size());
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFO* info) {
  HMENU owner = nullptr;
  const int at = FindMenuItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, &owner);
  if (at < 0 || info == nullptr) return FALSE;
  const MenuItemData& it = FindMenuData(owner)->items[static_cast<std::size_t>(at)];
  constexpr UINT kTypeBits = MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP;
  if (info->fMask & (MIIM_FTYPE | MIIM_TYPE)) info->fType = it.flags & kTypeBits;
  if (info->fMask & MIIM_STATE) info->fState = it.flags & (MFS_GRAYED | MFS_CHECKED);
  if (info->fMask & MIIM_ID) info->wID = ItemIdentifier(it);
  if (info->fMask & MIIM_SUBMENU) info->hSubMenu = it.popup;
  if (info->fMask & MIIM_DATA) info->dwItemData = it.data;
  const bool stringItem = !(it.flags & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR));
  if ((info->fMask & MIIM_STRING) || ((info->fMask & MIIM_TYPE) && stringItem)) {
    if (info->dwTypeData && info->cch > 0) {
      const std::size_t n = std::min<std::size_t>(it.text.size(), info->cch - 1);
      std::memcpy(info->dwTypeData, it.text.data(), n);
      info->dwTypeData[n] = '\0';
      info->cch = static_cast<UINT>(n);
    } else {
      info->cch = static_cast<UINT>(it.text.size());
    }
  }
  return TRUE;
}

LONG GetMenuCheckMarkDimensions() {
  return MAKELONG(static_cast<WORD>(GetSystemMetrics(SM_CXMENUCHECK)),
                  static_cast<WORD>(GetSystemMetrics(SM_CYMENUCHECK)));
}

BOOL DrawMenuBar(HWND window) {
  return ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}
