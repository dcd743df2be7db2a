#include "ui/dialogs/menu_3d.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/controls/bitmap_resources.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/framework/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/win/classic_painter.h"
#include "platform/win/win.h"

namespace {

// The item inserted at the head of every pop-up (ids as the menu reports
// them, 32 and 16 bits wide).
constexpr UINT kHeaderId = 0xFFFFFFFE;
constexpr UINT kHeaderId16 = 0xFFFE;
constexpr UINT kNoId = 0xFFFFFFFF;
constexpr UINT kNoState = 0xFFFF;
constexpr int kMaxText = 255;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kDarkGrey = RGB(128, 128, 128);
// "MS Sans Serif" is a raster face: the height 6 the menus ask for gets its
// smallest size, a cell of 13 pixels, which this height gives our outline
// substitute.
constexpr int kMenuFontHeight = 13;

struct TWindowsInfoMenu3D {
  int Count = 0;
  HWND Window = nullptr;  // null: the record is free
  WNDPROC Previous = nullptr;
};

Mem<TWindowsInfoMenu3D>& Registry() {
  static Mem<TWindowsInfoMenu3D> registry;
  return registry;
}

TWindowsInfoMenu3D* FindRecord(HWND window) {
  Mem<TWindowsInfoMenu3D>& registry = Registry();
  for (int i = 0; i < registry.Count(); ++i)
    if (registry[i].Window == window) return &registry[i];
  return nullptr;
}

// Objects alive now: item data of a destroyed object's items, still in a
// menu of a window that another object keeps subclassed, is not followed.
std::vector<const TOMenu3D*>& LiveObjects() {
  static std::vector<const TOMenu3D*> live;
  return live;
}

const TItemInfo* LiveItem(std::uintptr_t data) {
  const auto* item = reinterpret_cast<const TItemInfo*>(data);
  for (const TOMenu3D* object : LiveObjects()) {
    const int n = object->ItemCount();
    if (n > 0 && std::greater_equal<>()(item, &object->Item(0)) && std::less_equal<>()(item, &object->Item(n - 1)))
      return item;
  }
  return nullptr;
}

LRESULT Menu3DProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DRAWITEM) {
    const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (const TItemInfo* item = LiveItem(draw.itemData); draw.CtlType == ODT_MENU && item) {
      item->Owner->DrawItem(draw);
      return TRUE;
    }
  } else if (msg == WM_MEASUREITEM) {
    auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (const TItemInfo* item = LiveItem(measure.itemData); measure.CtlType == ODT_MENU && item) {
      item->Owner->MeasureItem(measure);
      return TRUE;
    }
  }
  const TWindowsInfoMenu3D* record = FindRecord(hwnd);
  if (record == nullptr) {
    MessageBox(nullptr, "Menu3D -> Error in DefWindowProc", "Error !", MB_OK);
    return ::DefWindowProc(hwnd, msg, wParam, lParam);
  }
  return ::CallWindowProc(record->Previous, hwnd, msg, wParam, lParam);
}

void Register(HWND window) {
  TWindowsInfoMenu3D* record = FindRecord(window);
  if (record == nullptr) {
    record = FindRecord(nullptr);
    if (record == nullptr) {
      Mem<TWindowsInfoMenu3D>& registry = Registry();
      const int count = registry.Count();
      registry.Append(TWindowsInfoMenu3D());
      if (registry.Count() != count + 1) return;  // no memory: the window stays as it is
      record = &registry[count];
    }
    record->Window = window;
    record->Previous = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(window, GWL_WNDPROC));
    ::SetWindowLongPtr(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Menu3DProc));
  }
  ++record->Count;
}

void Unregister(HWND window) {
  TWindowsInfoMenu3D* record = FindRecord(window);
  if (record == nullptr) return;
  if (--record->Count <= 0) {
    if (::IsWindow(window)) ::SetWindowLongPtr(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(record->Previous));
    *record = TWindowsInfoMenu3D();
  }
  Mem<TWindowsInfoMenu3D>& registry = Registry();
  for (int i = 0; i < registry.Count(); ++i)
    if (registry[i].Window != nullptr) return;
  registry = Mem<TWindowsInfoMenu3D>();
}

// Inserts the header into every pop-up below the menu (and into the menu
// itself unless it is a menu bar) and counts the items of the tree.
int MarkAndCount(HMENU menu, bool isBar) {
  if (!isBar && ::GetMenuItemID(menu, 0) != kHeaderId)
    ::InsertMenu(menu, 0, MF_BYPOSITION, kHeaderId, "");
  const int n = ::GetMenuItemCount(menu);
  int count = std::max(0, n);
  for (int i = 0; i < n; ++i)
    if (HMENU sub = ::GetSubMenu(menu, i)) count += MarkAndCount(sub, false);
  return count;
}

// The texts of items once rewritten: the menu keeps none for an owner-drawn
// item, so a later attach (by this or another object) finds them here.
std::map<std::pair<HMENU, int>, std::string>& RewrittenTexts() {
  static std::map<std::pair<HMENU, int>, std::string> texts;
  return texts;
}

// The text as the item shows it: "&" marks the mnemonic ("&&" is one "&").
std::string Shown(const std::string& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

int CheckWidth() { return LOWORD(::GetMenuCheckMarkDimensions()); }
int Extra(const TItemInfo& item) { return item.ButtonLook ? 4 : 1; }
bool IsSeparator(UINT id) { return id == 0 || id == kNoId; }

}  // namespace

TOMenu3D::TOMenu3D(TWindow* window, int style)
    : Active(1), Window(window), TextColor(kBlack), BackColor(RGB(192, 192, 192)),
      SelectedTextColor(style == 0 ? RGB(255, 255, 0) : RGB(0, 0, 128)),
      SelectedBackColor(style == 0 ? RGB(0, 0, 128) : RGB(192, 192, 192)), DisabledTextColor(kDarkGrey),
      Style(style), Font("MS Sans Serif", kMenuFontHeight, 0, 0) {
  Font.SetWeight(FW_BOLD);
  Font.Create();
  LiveObjects().push_back(this);
}

TOMenu3D::~TOMenu3D() {
  Detach();
  std::erase(LiveObjects(), this);
}

void TOMenu3D::Detach() {
  if (!Active) return;
  Active = 0;
  Font.ReleaseFont();
  if (WindowHandle) Unregister(WindowHandle);
  WindowHandle = nullptr;
}

int TOMenu3D::Attach(TWindow* window, HMENU menu) {
  if (window == nullptr || window->GetHandle() == nullptr) return 0;
  Window = window;
  // Each object holds one reference to the window it draws for, however
  // often it attaches.
  if (WindowHandle != window->GetHandle()) {
    if (WindowHandle) Unregister(WindowHandle);
    WindowHandle = window->GetHandle();
    Register(WindowHandle);
  }
  Menu = menu ? menu : ::GetMenu(WindowHandle);
  if (Menu == nullptr) return 0;
  const int count = MarkAndCount(Menu, Menu == ::GetMenu(WindowHandle));
  if (count == 0) Items = Mem<TItemInfo>();
  else if (!Items.Allocate(count, 1)) return 0;
  Rewrite(Menu, 0);
  ::DrawMenuBar(WindowHandle);
  return 1;
}

int TOMenu3D::Rewrite(HMENU menu, int next) {
  const bool isBar = menu == ::GetMenu(WindowHandle);
  const int n = ::GetMenuItemCount(menu);
  for (int i = 0; i < n && next < ItemCount(); ++i) {
    TItemInfo& item = Items[next];
    item.ButtonLook = isBar || Style != 0 ? 1 : 0;
    item.Position = i == 0 ? -1 : (i == n - 1 ? 1 : 0);
    item.Owner = this;
    const UINT state = ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    const UINT flags = (state & 0xFF) | MF_BYPOSITION | MF_OWNERDRAW;
    if (state == kNoId || state == kNoState) continue;
    char text[kMaxText + 1] = "";
    MENUITEMINFO info;
    info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = sizeof text;
    ::GetMenuItemInfo(menu, static_cast<UINT>(i), TRUE, &info);
    item.Text = text;
    std::string& kept = RewrittenTexts()[{menu, i}];
    if (item.Text.empty()) item.Text = kept;
    else kept = item.Text;
    const auto data = reinterpret_cast<const char*>(&item);
    if (info.hSubMenu) {
      ::ModifyMenu(menu, static_cast<UINT>(i), flags | MF_POPUP, reinterpret_cast<UINT_PTR>(info.hSubMenu), data);
      next = Rewrite(info.hSubMenu, next + 1);
    } else {
      ::ModifyMenu(menu, static_cast<UINT>(i), flags, info.wID, data);
      ++next;
    }
  }
  return next;
}

void TOMenu3D::SetColors(COLORREF text, COLORREF background) {
  TextColor = text;
  BackColor = background;
}

void TOMenu3D::SetSelectedColors(COLORREF text, COLORREF background) {
  SelectedTextColor = text;
  SelectedBackColor = background;
}

void TOMenu3D::SetMenuFont(const TOFont& font) {
  Font = font;
  Font.Create();
}

void TOMenu3D::MeasureItem(MEASUREITEMSTRUCT& measure) const {
  const TItemInfo& item = *reinterpret_cast<const TItemInfo*>(measure.itemData);
  if (measure.itemID == kHeaderId || measure.itemID == kHeaderId16) {
    measure.itemWidth = 2;
    measure.itemHeight = 0;
    return;
  }
  if (IsSeparator(measure.itemID)) {
    measure.itemWidth = 2;
    measure.itemHeight = 5;
    return;
  }
  TClientDC dc(WindowHandle);
  dc.SelectObject(*Font.GetHandle());
  // DrawText itself takes the mnemonic marks out of the measure.
  TRect r(0, 0, 0, 0);
  dc.DrawText(item.Text.c_str(), -1, r, DT_CALCRECT | DT_SINGLELINE | DT_CENTER);
  measure.itemWidth = static_cast<UINT>(r.Width() + CheckWidth() + 2);
  measure.itemHeight = static_cast<UINT>(r.Height() + Extra(item));
}

// The bar's first item darkens the whole band between the window's top and
// its client area, so the buttons stand on a shadow; the DC shows only the
// bar's part of it.
void TOMenu3D::MenuBarBackground(const DRAWITEMSTRUCT& draw, const TItemInfo& item) const {
  if (item.Position != -1 || (draw.itemAction & ODA_SELECT) ||
      draw.hwndItem != reinterpret_cast<HWND>(::GetMenu(WindowHandle)))
    return;
  RECT window;
  ::GetWindowRect(WindowHandle, &window);
  POINT clientTop{0, 0};
  ::ClientToScreen(WindowHandle, &clientTop);
  const RECT band{0, 0, window.right - window.left, clientTop.y - window.top};
  const COLORREF old = ::SetBkColor(draw.hDC, GetSysColor(COLOR_BTNSHADOW));
  ::ExtTextOut(draw.hDC, 0, 0, ETO_OPAQUE, &band, "", 0, nullptr);
  ::SetBkColor(draw.hDC, old);
}

void TOMenu3D::DrawItem(const DRAWITEMSTRUCT& draw) const {
  const TItemInfo& item = *reinterpret_cast<const TItemInfo*>(draw.itemData);
  MenuBarBackground(draw, item);
  if (draw.itemID == kHeaderId || draw.itemID == kHeaderId16) return;
  const bool selected = (draw.itemState & ODS_SELECTED) != 0;
  const bool disabled = (draw.itemState & ODS_DISABLED) != 0;
  const bool pressed = selected && !disabled;
  COLORREF text = selected ? SelectedTextColor : TextColor;
  const COLORREF back = selected ? SelectedBackColor : BackColor;
  if (draw.itemState & (ODS_GRAYED | ODS_DISABLED)) text = DisabledTextColor;

  TDC dc(draw.hDC);
  const TRect& r = draw.rcItem;
  dc.SelectObject(*Font.GetHandle());
  dc.SetTextColor(text);
  dc.SetBkColor(back);
  if (IsSeparator(draw.itemID)) {
    dc.ExtTextOut(r.left, r.top, ETO_OPAQUE, &r, "", 0);
    if (!item.ButtonLook) {
      Bevel(dc, r, item, false);
      DrawGroove(dc, r.left + 1, r.right - 1, r.top + 1);
    }
    return;
  }
  const int shift = pressed && item.ButtonLook ? 1 : 0;
  const int x = r.left + CheckWidth() + 2 + shift;
  const int y = r.top + Extra(item) / 2 + shift;
  const std::string shown = Shown(item.Text);
  dc.ExtTextOut(x, y, ETO_OPAQUE, &r, shown.c_str(), static_cast<int>(shown.size()));
  if (draw.itemState & ODS_CHECKED) {
    // A monochrome copy: the mark takes the text colour, the rest the
    // item's background.
    HBITMAP check = ::LoadBitmap(nullptr, MAKEINTRESOURCE(OBM_CHECK));
    BITMAP size{};
    ::GetObject(ToGdiObject(check), sizeof size, &size);
    HDC source = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(source, ToGdiObject(check));
    ::BitBlt(dc, r.left + 1, y, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
    ::SelectObject(source, old);
    ::DeleteDC(source);
    ::DeleteObject(ToGdiObject(check));
  }
  Bevel(dc, r, item, pressed);
}

void TOMenu3D::Bevel(HDC dc, const RECT& r, const TItemInfo& item, bool pressed) const {
  // Each pop-up item draws the frame's edges along its own rows, so
  // consecutive items make one bevelled frame around the pop-up.
  if (Style == 0 && !item.ButtonLook) DrawFrameRows(dc, r, item.Position == -1, item.Position == 1);
  else DrawBevel(dc, r, pressed ? ::Bevel::FramedSunken : ::Bevel::FramedRaised);
}
