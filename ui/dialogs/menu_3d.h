#pragma once
// TOMenu3D: menus of a window with a three-dimensional look of their own.
// Attaching rewrites every item of the window's menu tree as an owner-drawn
// item and subclasses the window to measure and draw them: menu-bar items
// (all items in style 1) as raised or sunken buttons, pop-up items (style 0)
// as parts of one bevelled frame, in the object's colours and bold font.
// Every window with such menus is registered once in a registry shared by
// all objects, which keeps its previous window procedure; the last object of
// a window puts that procedure back.

#include <string>

#include "foundation/mem.h"
#include "platform/controls/owner_draw.h"
#include "platform/framework/window.h"
#include "ui/graphs/o_font.h"

class TOMenu3D;

// One item of the menu tree, the owner-drawn item data.
struct TItemInfo {
  std::string Text;
  int Position = 0;    // -1 first of its menu, 1 last, 0 between
  int ButtonLook = 0;  // 1: drawn as a button
  TOMenu3D* Owner = nullptr;
};

class TOMenu3D {
 public:
  explicit TOMenu3D(int style = 0) : TOMenu3D(nullptr, style) {}
  TOMenu3D(TWindow* window, int style);
  virtual ~TOMenu3D();
  TOMenu3D(const TOMenu3D&) = delete;
  TOMenu3D& operator=(const TOMenu3D&) = delete;

  // A null menu means the window's menu bar. Returns 1 when the menu was
  // rewritten, 0 without window or menu or when the item table could not
  // be made (the menu is then left as it was).
  int Attach(TWindow* window, HMENU menu);
  int AttachMenu(HMENU menu) { return Attach(Window, menu); }
  int AttachWindowMenu(TWindow* window, HMENU menu) { return Attach(window, menu); }

  void SetColors(COLORREF text, COLORREF background);
  void SetSelectedColors(COLORREF text, COLORREF background);
  void SetMenuFont(const TOFont& font);

  HWND GetWindowHandle() const { return WindowHandle; }
  HMENU GetMenuHandle() const { return Menu; }
  int ItemCount() const { return Items.Count(); }
  const TItemInfo& Item(int i) const { return Items[i]; }

  // WM_MEASUREITEM and WM_DRAWITEM of one of this object's items.
  void MeasureItem(MEASUREITEMSTRUCT& measure) const;
  void DrawItem(const DRAWITEMSTRUCT& draw) const;

 private:
  int Rewrite(HMENU menu, int next);
  void MenuBarBackground(const DRAWITEMSTRUCT& draw, const TItemInfo& item) const;
  void Bevel(HDC dc, const RECT& r, const TItemInfo& item, bool pressed) const;
  void Detach();

  int Active = 0;
  TWindow* Window = nullptr;
  HWND WindowHandle = nullptr;
  HMENU Menu = nullptr;
  Mem<TItemInfo> Items;
  COLORREF TextColor, BackColor, SelectedTextColor, SelectedBackColor, DisabledTextColor;
  int Style;
  TOFont Font;
};
