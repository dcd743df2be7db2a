#include "platform/controls/menu_window.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/controls/control_classes.h"
#include "platform/controls/menu.h"
#include "platform/controls/menu_data.h"
#include "platform/controls/owner_draw.h"
#include "platform/controls/system_menu.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/text.h"
#include "platform/system/character_sets.h"
#include "platform/win/classic_painter.h"
#include "platform/win/focus.h"
#include "platform/win/frame_layout.h"
#include "platform/win/menu_bar.h"
#include "platform/win/message_queue.h"
#include "platform/win/painting.h"
#include "platform/win/system_metrics.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window.h"

namespace {

constexpr const char* kPopupClass = "#32768";
constexpr int kCheckColumn = 18;   // pixels left of an item's text
constexpr int kArrowColumn = 16;   // pixels right of it, for pop-up arrows
constexpr int kSeparatorHeight = 8;
constexpr int kBarItemPadding = 8;

HFONT MenuFont() {
  static HFONT font = ::CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0,
                                   VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
  return font;
}

struct ScreenDC {
  HDC dc = ::GetDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, ToGdiObject(MenuFont()));
  ~ScreenDC() {
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
  }
};

int TextWidth(HDC dc, const std::string& text) {
  // Ampersands mark mnemonics and take no room.
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  SIZE size{};
  ::GetTextExtentPoint32(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
  return size.cx;
}

int LineHeight(HDC dc) {
  TEXTMETRIC tm;
  ::GetTextMetrics(dc, &tm);
  return tm.tmHeight + 5;
}

char Mnemonic(const std::string& text) {
  const std::size_t at = text.find('&');
  if (at == std::string::npos || at + 1 >= text.size()) return 0;
  return AnsiUpper(text[at + 1]);
}

bool Selectable(const MenuItemData& item) {
  return !(item.flags & MF_SEPARATOR) && !(item.flags & (MF_GRAYED | MF_DISABLED));
}

// One open pop-up: its menu, its window and the rectangles of its items in
// the window's client coordinates.
struct Level {
  HMENU menu = nullptr;
  HWND window = nullptr;
  int selected = -1;
  std::vector<RECT> items;
};

struct Tracker {
  HWND owner = nullptr;
  std::vector<Level> levels;
  HMENU bar = nullptr;  // the menu bar being tracked, or null for a pop-up menu
  HWND barWindow = nullptr;
  int barItem = -1;
  bool done = false;
  UINT chosen = 0;
};

Tracker* activeTracker = nullptr;
std::map<HWND, int> barHighlight;  // the bar item drawn pushed in, per window

// The owner's answer for an owner-drawn item, which gets room for a check
// mark beside the width asked for, as the classic menus give it.
void MeasureOwnerDrawn(HWND owner, const MenuItemData& item, SIZE& size) {
  MEASUREITEMSTRUCT measure;
  measure.CtlType = ODT_MENU;
  measure.itemID = ItemIdentifier(item);
  measure.itemData = item.data;
  measure.itemWidth = static_cast<UINT>(size.cx);
  measure.itemHeight = static_cast<UINT>(size.cy);
  ::SendMessage(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
  size.cx = static_cast<LONG>(measure.itemWidth) + ::GetSystemMetrics(SM_CXMENUCHECK);
  size.cy = static_cast<LONG>(measure.itemHeight);
}

// Lays out a pop-up: item rectangles and the window size.
SIZE Layout(HWND owner, Level& level) {
  ScreenDC screen;
  const MenuData* data = FindMenuData(level.menu);
  level.items.clear();
  if (!data) return SIZE{0, 0};
  int labelWidth = 0, keyWidth = 0;
  for (const MenuItemData& item : data->items) {
    const std::size_t tab = item.text.find('\t');
    labelWidth = std::max(labelWidth, TextWidth(screen.dc, item.text.substr(0, tab)));
    if (tab != std::string::npos) keyWidth = std::max(keyWidth, TextWidth(screen.dc, item.text.substr(tab + 1)));
  }
  const int width = kCheckColumn + labelWidth + (keyWidth ? keyWidth + 24 : 0) + kArrowColumn;
  int y = 3;
  int widest = width;
  std::vector<SIZE> sizes;
  for (const MenuItemData& item : data->items) {
    SIZE size{width, (item.flags & MF_SEPARATOR) ? kSeparatorHeight : LineHeight(screen.dc)};
    if (item.flags & MF_OWNERDRAW) MeasureOwnerDrawn(owner, item, size);
    widest = std::max<int>(widest, size.cx);
    sizes.push_back(size);
  }
  for (const SIZE& size : sizes) {
    level.items.push_back(RECT{3, y, 3 + widest, y + size.cy});
    y += size.cy;
  }
  return SIZE{widest + 6, y + 3};
}

// menu holds the item; the owner of an owner-drawn item learns it in hwndItem.
void PaintItem(HDC dc, HWND owner, HMENU menu, const MenuItemData& item, RECT r, bool selected, bool inBar) {
  const bool grey = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
  if (item.flags & MF_OWNERDRAW) {
    DRAWITEMSTRUCT draw;
    draw.CtlType = ODT_MENU;
    draw.itemID = ItemIdentifier(item);
    draw.itemAction = ODA_DRAWENTIRE;
    draw.itemState = (selected ? ODS_SELECTED : 0) | ((item.flags & MF_GRAYED) ? ODS_GRAYED : 0) |
                     ((item.flags & MF_DISABLED) ? ODS_DISABLED : 0) | ((item.flags & MF_CHECKED) ? ODS_CHECKED : 0);
    draw.hwndItem = reinterpret_cast<HWND>(menu);
    draw.hDC = dc;
    draw.rcItem = r;
    draw.itemData = item.data;
    ::SendMessage(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    return;
  }
  if (item.flags & MF_SEPARATOR) {
    const int mid = (r.top + r.bottom) / 2 - 1;
    RECT line{r.left + 1, mid, r.right - 1, mid + 2};
    DrawBevel(dc, line, Bevel::ThinSunken);
    return;
  }
  ::FillRect(dc, &r, ::GetSysColorBrush(selected && !inBar ? COLOR_HIGHLIGHT : COLOR_MENU));
  if (selected && inBar) DrawBevel(dc, r, Bevel::ThinSunken);
  ::SetTextColor(dc, ::GetSysColor(selected && !inBar ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  const std::size_t tab = item.text.find('\t');
  const std::string label = item.text.substr(0, tab);
  RECT text = r;
  if (inBar) {
    DrawControlText(dc, label.c_str(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, !grey);
    return;
  }
  text.left += kCheckColumn;
  const bool embossed = grey && !selected;
  if (grey && selected) ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
  DrawControlText(dc, label.c_str(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE, !embossed);
  if (tab != std::string::npos) {
    RECT keys{text.left, text.top, r.right - kArrowColumn, r.bottom};
    const std::string key = item.text.substr(tab + 1);
    DrawControlText(dc, key.c_str(), keys, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, !embossed);
  }
  if (item.flags & MF_CHECKED) {
    RECT box{r.left, r.top, r.left + kCheckColumn, r.bottom};
    DrawCheckMark(dc, box, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  }
  if (item.flags & MF_POPUP) {
    RECT arrow{r.right - kArrowColumn, r.top, r.right, r.bottom};
    DrawArrow(dc, arrow, ArrowDirection::Right, !grey);
  }
}

Level* LevelOf(HWND window) {
  if (!activeTracker) return nullptr;
  for (Level& level : activeTracker->levels)
    if (level.window == window) return &level;
  return nullptr;
}

LRESULT PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(hwnd, &ps);
      RECT client;
      ::GetClientRect(hwnd, &client);
      ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_MENU));
      DrawBevel(dc, client, Bevel::Raised);
      if (Level* level = LevelOf(hwnd)) {
        HGDIOBJ old = ::SelectObject(dc, ToGdiObject(MenuFont()));
        ::SetBkMode(dc, TRANSPARENT);
        const MenuData* data = FindMenuData(level->menu);
        for (std::size_t i = 0; data && i < data->items.size() && i < level->items.size(); ++i)
          PaintItem(dc, activeTracker->owner, level->menu, data->items[i], level->items[i],
                    static_cast<int>(i) == level->selected, false);
        ::SelectObject(dc, old);
      }
      ::EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    default:
      return ::DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

// Bar items in window coordinates, from the bar rectangle; owner-drawn
// items are as wide as the window answers, in the bar's one row.
std::vector<RECT> BarItems(HWND window, HMENU menu, const RECT& bar) {
  std::vector<RECT> rects;
  const MenuData* data = FindMenuData(menu);
  if (!data) return rects;
  ScreenDC screen;
  int x = bar.left + 2;
  for (const MenuItemData& item : data->items) {
    SIZE size{TextWidth(screen.dc, item.text) + 2 * kBarItemPadding, bar.bottom - bar.top - 2};
    if (item.flags & MF_OWNERDRAW) MeasureOwnerDrawn(window, item, size);
    rects.push_back(RECT{x, bar.top + 1, x + size.cx, bar.bottom - 1});
    x += size.cx;
  }
  // A help item goes to the right end.
  for (std::size_t i = 0; i < data->items.size(); ++i) {
    if (!(data->items[i].flags & MF_HELP)) continue;
    const int shift = bar.right - 2 - rects.back().right;
    if (shift > 0)
      for (std::size_t k = i; k < rects.size(); ++k) rects[k].left += shift, rects[k].right += shift;
    break;
  }
  return rects;
}

RECT BarRect(HWND window) {
  RECT w;
  ::GetWindowRect(window, &w);
  const FrameLayout layout = ComputeFrameLayout(static_cast<DWORD>(::GetWindowLong(window, GWL_STYLE)),
                                                static_cast<DWORD>(::GetWindowLong(window, GWL_EXSTYLE)), true,
                                                w.right - w.left, w.bottom - w.top);
  return layout.menuBar;
}

void PaintBar(HWND window, HMENU menu, HDC dc, const RECT& bar) {
  // Owners draw their items on this DC and may fill the band they sit in;
  // the caption and frame around it stay as they are.
  const int saved = ::SaveDC(dc);
  ::IntersectClipRect(dc, bar.left, bar.top, bar.right, bar.bottom);
  ::FillRect(dc, &bar, ::GetSysColorBrush(COLOR_MENU));
  HGDIOBJ old = ::SelectObject(dc, ToGdiObject(MenuFont()));
  ::SetBkMode(dc, TRANSPARENT);
  const MenuData* data = FindMenuData(menu);
  const std::vector<RECT> rects = BarItems(window, menu, bar);
  auto hot = barHighlight.find(window);
  for (std::size_t i = 0; data && i < rects.size(); ++i)
    PaintItem(dc, window, menu, data->items[i], rects[i], hot != barHighlight.end() && hot->second == static_cast<int>(i),
              true);
  ::SelectObject(dc, old);
  ::RestoreDC(dc, saved);
}

void Select(Tracker& t, Level& level, int index) {
  if (level.selected == index) return;
  level.selected = index;
  ::InvalidateRect(level.window, nullptr, FALSE);
  const MenuData* data = FindMenuData(level.menu);
  if (data && index >= 0) {
    const MenuItemData& item = data->items[static_cast<std::size_t>(index)];
    ::SendMessage(t.owner, WM_MENUSELECT,
                  MAKEWPARAM(static_cast<WORD>(item.popup ? index : static_cast<int>(item.id)), static_cast<WORD>(item.flags)),
                  reinterpret_cast<LPARAM>(level.menu));
  }
}

void CloseLevelsFrom(Tracker& t, std::size_t first) {
  while (t.levels.size() > first) {
    ::DestroyWindow(t.levels.back().window);
    t.levels.pop_back();
  }
}

// Opens a pop-up at a screen point, after its owner has prepared it.
void OpenLevel(Tracker& t, HMENU menu, POINT at, int index, UINT flags) {
  ::SendMessage(t.owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(static_cast<WORD>(index), 0));
  Level level;
  level.menu = menu;
  const SIZE size = Layout(t.owner, level);
  if (flags & TPM_CENTERALIGN) at.x -= size.cx / 2;
  if (flags & TPM_RIGHTALIGN) at.x -= size.cx;
  if (flags & TPM_VCENTERALIGN) at.y -= size.cy / 2;
  if (flags & TPM_BOTTOMALIGN) at.y -= size.cy;
  const int screenW = ::GetSystemMetrics(SM_CXSCREEN), screenH = ::GetSystemMetrics(SM_CYSCREEN);
  at.x = std::clamp<LONG>(at.x, 0, std::max<LONG>(0, screenW - size.cx));
  at.y = std::clamp<LONG>(at.y, 0, std::max<LONG>(0, screenH - size.cy));
  t.levels.push_back(level);
  HWND window = ::CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kPopupClass, "", WS_POPUP, at.x, at.y, size.cx,
                                 size.cy, t.owner, nullptr, nullptr, nullptr);
  t.levels.back().window = window;
  ::ShowWindow(window, SW_SHOWNOACTIVATE);
  ::UpdateWindow(window);
}

void OpenSubmenu(Tracker& t, std::size_t levelIndex, int item) {
  Level& level = t.levels[levelIndex];
  const MenuData* data = FindMenuData(level.menu);
  if (!data || item < 0) return;
  HMENU popup = data->items[static_cast<std::size_t>(item)].popup;
  if (!popup || !Selectable(data->items[static_cast<std::size_t>(item)])) return;
  CloseLevelsFrom(t, levelIndex + 1);
  POINT at{level.items[static_cast<std::size_t>(item)].right, level.items[static_cast<std::size_t>(item)].top};
  ::ClientToScreen(level.window, &at);
  OpenLevel(t, popup, at, item, 0);
}

void OpenBarItem(Tracker& t, int index) {
  CloseLevelsFrom(t, 0);
  const MenuData* data = FindMenuData(t.bar);
  if (!data || data->items.empty()) return;
  index = (index + static_cast<int>(data->items.size())) % static_cast<int>(data->items.size());
  t.barItem = index;
  barHighlight[t.barWindow] = index;
  DrawMenuBar(t.barWindow);
  const RECT bar = BarRect(t.barWindow);
  const std::vector<RECT> rects = BarItems(t.barWindow, t.bar, bar);
  RECT w;
  ::GetWindowRect(t.barWindow, &w);
  const MenuItemData& item = data->items[static_cast<std::size_t>(index)];
  if (item.popup && Selectable(item)) {
    OpenLevel(t, item.popup, POINT{w.left + rects[static_cast<std::size_t>(index)].left, w.top + bar.bottom}, index, 0);
  }
}

// A command that sits on the bar itself (no pop-up) is chosen as a pop-up's
// item is; a greyed one only ends the tracking.
void ChooseBarItem(Tracker& t, int index) {
  const MenuData* data = FindMenuData(t.bar);
  if (!data || index < 0 || index >= static_cast<int>(data->items.size())) return;
  const MenuItemData& item = data->items[static_cast<std::size_t>(index)];
  if (item.popup || (item.flags & MF_SEPARATOR)) return;
  if (Selectable(item)) t.chosen = item.id;
  t.done = true;
}

// The bar item whose mnemonic is the letter, or -1.
int BarItemOfLetter(HMENU bar, char letter) {
  const MenuData* data = FindMenuData(bar);
  for (std::size_t i = 0; data && i < data->items.size(); ++i)
    if (Mnemonic(data->items[i].text) == AnsiUpper(letter)) return static_cast<int>(i);
  return -1;
}

// The bar item under a screen point, or -1.
int BarItemAt(const Tracker& t, POINT screen) {
  if (!t.bar) return -1;
  RECT w;
  ::GetWindowRect(t.barWindow, &w);
  const std::vector<RECT> rects = BarItems(t.barWindow, t.bar, BarRect(t.barWindow));
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const RECT& r = rects[i];
    if (screen.x >= w.left + r.left && screen.x < w.left + r.right && screen.y >= w.top + r.top &&
        screen.y < w.top + r.bottom)
      return static_cast<int>(i);
  }
  return -1;
}

// The level and item under a screen point.
std::pair<int, int> ItemAt(const Tracker& t, POINT screen) {
  for (int l = static_cast<int>(t.levels.size()) - 1; l >= 0; --l) {
    const Level& level = t.levels[static_cast<std::size_t>(l)];
    POINT p = screen;
    ::ScreenToClient(level.window, &p);
    RECT client;
    ::GetClientRect(level.window, &client);
    if (p.x < 0 || p.y < 0 || p.x >= client.right || p.y >= client.bottom) continue;
    for (std::size_t i = 0; i < level.items.size(); ++i) {
      const RECT& r = level.items[i];
      if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return {l, static_cast<int>(i)};
    }
    return {l, -1};
  }
  return {-1, -1};
}

void Choose(Tracker& t, std::size_t levelIndex, int item) {
  const MenuData* data = FindMenuData(t.levels[levelIndex].menu);
  if (!data || item < 0) return;
  const MenuItemData& it = data->items[static_cast<std::size_t>(item)];
  if (!Selectable(it)) return;
  if (it.popup) {
    OpenSubmenu(t, levelIndex, item);
    if (levelIndex + 1 < t.levels.size()) Select(t, t.levels.back(), 0);
    return;
  }
  t.chosen = it.id;
  t.done = true;
}

void MoveSelection(Tracker& t, Level& level, int step) {
  const MenuData* data = FindMenuData(level.menu);
  if (!data || data->items.empty()) return;
  const int n = static_cast<int>(data->items.size());
  int i = level.selected;
  for (int k = 0; k < n; ++k) {
    i = (i + step + n) % n;
    if (i < 0) i = 0;
    if (!(data->items[static_cast<std::size_t>(i)].flags & MF_SEPARATOR)) break;
  }
  Select(t, level, i);
}

void KeyDown(Tracker& t, WPARAM key) {
  if (t.levels.empty()) {
    if (key == VK_ESCAPE) t.done = true;
    else if (key == VK_LEFT) OpenBarItem(t, t.barItem - 1);
    else if (key == VK_RIGHT) OpenBarItem(t, t.barItem + 1);
    else if (key == VK_RETURN) ChooseBarItem(t, t.barItem);
    else if (const int item = BarItemOfLetter(t.bar, static_cast<char>(key)); item >= 0) {
      OpenBarItem(t, item);
      ChooseBarItem(t, item);
    }
    return;
  }
  Level& level = t.levels.back();
  const std::size_t index = t.levels.size() - 1;
  switch (key) {
    case VK_UP: MoveSelection(t, level, -1); break;
    case VK_DOWN: MoveSelection(t, level, 1); break;
    case VK_RETURN: Choose(t, index, level.selected); break;
    case VK_RIGHT: {
      const MenuData* data = FindMenuData(level.menu);
      if (data && level.selected >= 0 && data->items[static_cast<std::size_t>(level.selected)].popup) {
        Choose(t, index, level.selected);
      } else if (t.bar) {
        OpenBarItem(t, t.barItem + 1);
        if (!t.levels.empty()) Select(t, t.levels.back(), 0);
      }
      break;
    }
    case VK_LEFT:
      if (t.levels.size() > 1) CloseLevelsFrom(t, t.levels.size() - 1);
      else if (t.bar) {
        OpenBarItem(t, t.barItem - 1);
        if (!t.levels.empty()) Select(t, t.levels.back(), 0);
      }
      break;
    case VK_ESCAPE:
      if (t.levels.size() > 1) CloseLevelsFrom(t, t.levels.size() - 1);
      else t.done = true;
      break;
    default: {
      // A mnemonic letter chooses its item.
      const MenuData* data = FindMenuData(level.menu);
      const char letter = AnsiUpper(static_cast<char>(key));
      for (std::size_t i = 0; data && i < data->items.size(); ++i)
        if (Mnemonic(data->items[i].text) == letter) {
          Select(t, level, static_cast<int>(i));
          Choose(t, index, static_cast<int>(i));
          break;
        }
    }
  }
}

void MouseMessage(Tracker& t, const MSG& msg) {
  const POINT screen = msg.pt;
  const auto [l, item] = ItemAt(t, screen);
  const int barItem = BarItemAt(t, screen);
  switch (msg.message) {
    case WM_MOUSEMOVE:
      if (l >= 0) {
        Level& level = t.levels[static_cast<std::size_t>(l)];
        if (item >= 0) {
          Select(t, level, item);
          CloseLevelsFrom(t, static_cast<std::size_t>(l) + 1);
          const MenuData* data = FindMenuData(level.menu);
          if (data && data->items[static_cast<std::size_t>(item)].popup) OpenSubmenu(t, static_cast<std::size_t>(l), item);
        }
      } else if (barItem >= 0 && barItem != t.barItem) {
        OpenBarItem(t, barItem);
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (l < 0 && barItem < 0) t.done = true;
      else if (barItem >= 0 && barItem != t.barItem) OpenBarItem(t, barItem);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (l >= 0 && item >= 0) Choose(t, static_cast<std::size_t>(l), item);
      else if (l < 0 && barItem >= 0 && barItem == t.barItem) ChooseBarItem(t, barItem);
      break;
    default:
      break;
  }
}

// The tracking that pop-up windows paint from, for the time of one loop.
class ActiveTracking {
 public:
  explicit ActiveTracking(Tracker& t) : outer_(activeTracker) { activeTracker = &t; }
  ~ActiveTracking() { activeTracker = outer_; }
  ActiveTracking(const ActiveTracking&) = delete;
  ActiveTracking& operator=(const ActiveTracking&) = delete;

 private:
  Tracker* outer_;
};

// The nested loop of one tracking; returns the command chosen, or 0.
UINT Track(Tracker& t) {
  HWND captureWindow = t.levels.empty() ? t.barWindow : t.levels.front().window;
  ::SetCapture(captureWindow);
  ::SendMessage(t.owner, WM_ENTERMENULOOP, 0, 0);
  ::NotifyModalLoopStarted(captureWindow);
  MSG msg;
  while (!t.done) {
    if (!::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!::WaitMessage()) break;  // no input can ever come
      continue;
    }
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
      KeyDown(t, msg.wParam);
    } else if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
      MouseMessage(t, msg);
    } else if (msg.message == WM_CHAR || msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP ||
               msg.message == WM_SYSCHAR) {
      // Keys belong to the menu while it is open.
    } else {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
    if (t.levels.empty() && !t.bar) break;
  }
  CloseLevelsFrom(t, 0);
  ::ReleaseCapture();
  if (t.barWindow) {
    barHighlight.erase(t.barWindow);
    DrawMenuBar(t.barWindow);
  }
  ::SendMessage(t.owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  ::SendMessage(t.owner, WM_EXITMENULOOP, 0, 0);
  return t.chosen;
}

void TrackBar(HWND window, HMENU menu, int startItem) {
  Tracker t;
  t.owner = window;
  t.bar = menu;
  t.barWindow = window;
  ActiveTracking active(t);
  ::SendMessage(window, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
  OpenBarItem(t, startItem);
  const UINT chosen = Track(t);
  if (chosen) ::PostMessage(window, WM_COMMAND, chosen, 0);
}

void BarClicked(HWND window, HMENU menu, POINT screen) {
  Tracker probe;
  probe.bar = menu;
  probe.barWindow = window;
  const int item = BarItemAt(probe, screen);
  if (item >= 0) TrackBar(window, menu, item);
}

void BarKey(HWND window, HMENU menu, int key) {
  if (!FindMenuData(menu)) return;
  int item = 0;
  if (key != 0) {
    item = BarItemOfLetter(menu, static_cast<char>(key));
    if (item < 0) return;
    // The letter of a command on the bar itself chooses it at once.
    const MenuItemData& chosen = FindMenuData(menu)->items[static_cast<std::size_t>(item)];
    if (!chosen.popup) {
      ::SendMessage(window, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
      const MenuData* data = FindMenuData(menu);
      if (data && Selectable(data->items[static_cast<std::size_t>(item)]))
        ::PostMessage(window, WM_COMMAND, data->items[static_cast<std::size_t>(item)].id, 0);
      return;
    }
  }
  TrackBar(window, menu, item);
}

}  // namespace

void RegisterMenuWindowClass() {
  WNDCLASS wc;
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = PopupProc;
  wc.lpszClassName = kPopupClass;
  ::RegisterClass(&wc);
  MenuBarHandlers handlers;
  handlers.paint = PaintBar;
  handlers.track = BarClicked;
  handlers.key = BarKey;
  handlers.systemMenu = TrackSystemMenu;
  ::SetMenuBarHandlers(handlers);
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  if (!FindMenuData(menu) || owner == nullptr) return FALSE;
  RegisterControlClasses();
  Tracker t;
  t.owner = owner;
  ActiveTracking active(t);
  OpenLevel(t, menu, POINT{x, y}, 0, flags);
  const UINT chosen = Track(t);
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  if (chosen && !(flags & TPM_NONOTIFY)) ::PostMessage(owner, WM_COMMAND, chosen, 0);
  return TRUE;
}
