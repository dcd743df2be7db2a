#pragma once
// What the table tests share: a top-level window to hold the tables, their
// cell font, and a table window that records what its body reports.

#include <string>
#include <vector>

#include "platform/controls/control_classes.h"
#include "platform/controls/menu.h"
#include "platform/framework/gdi_object.h"
#include "platform/framework/scroller.h"
#include "platform/framework/window.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/win/win.h"
#include "ui/tables/cell_edit.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_window.h"

// A window like a dialog page: its placeholder controls are made directly,
// so their classes must be there first.
class TableHost : public TWindow {
 public:
  TableHost() : TWindow(nullptr, "Tables") {
    RegisterControlClasses();
    Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN;
    Attr.X = 0, Attr.Y = 0, Attr.W = 520, Attr.H = 360;
  }
};

inline TFont* NewCellFont() { return new TTableFont("Arial", -13, 0, 0, 0, FW_NORMAL, 0x22); }

// A plain table that keeps a log of the body's reports.
class RecordingTable : public TTableWindow {
 public:
  using TTableWindow::TTableWindow;

  void CellModified() override { ++modified; }
  void CellLButtonDown(const TPoint& cell) override { clicks.push_back(cell); }
  void CellLButtonDblClk(const TPoint& cell) override { doubleClicks.push_back(cell); }
  void CellKeyDown(UINT key, const TPoint& cell) override { keys.push_back({key, cell}); }
  void CellActivated(const TPoint& cell) override { activated.push_back(cell); }
  void SyncScroll(int x, int y) override {
    syncs.push_back(TPoint(x, y));
    TTableWindow::SyncScroll(x, y);
  }

  struct Key {
    UINT key;
    TPoint cell;
  };
  int modified = 0;
  std::vector<TPoint> clicks, doubleClicks, activated, syncs;
  std::vector<Key> keys;
};

// Notes the pop-up menu that a window is asked to prepare (the owner of a
// tracked menu hears WM_INITMENUPOPUP first), for as long as it lives.
class MenuWatch {
 public:
  explicit MenuWatch(HWND owner) : owner_(owner) {
    Current() = this;
    old_ = reinterpret_cast<WNDPROC>(SetWindowLongPtr(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
  }
  ~MenuWatch() {
    SetWindowLongPtr(owner_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old_));
    Current() = nullptr;
  }
  MenuWatch(const MenuWatch&) = delete;
  MenuWatch& operator=(const MenuWatch&) = delete;

  HMENU menu = nullptr;

 private:
  static MenuWatch*& Current() {
    static MenuWatch* current = nullptr;
    return current;
  }
  static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    MenuWatch* watch = Current();
    if (msg == WM_INITMENUPOPUP) watch->menu = reinterpret_cast<HMENU>(wParam);
    return CallWindowProc(watch->old_, hwnd, msg, wParam, lParam);
  }

  HWND owner_;
  WNDPROC old_ = nullptr;
};

// The items of a menu, "-" for a separator, "(grey)" after a greyed one.
inline std::vector<std::string> MenuTexts(HMENU menu) {
  std::vector<std::string> items;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[40] = "";
    GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    std::string item = GetMenuItemID(menu, i) == 0 ? "-" : text;
    if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) item += " (grey)";
    items.push_back(item);
  }
  return items;
}

// The editor's text and caret (a collapsed selection) as the user sees them.
inline std::string EditorText(TWinTableEdit& body) { return body.Editor->GetText(); }
inline UINT CaretAt(TWinTableEdit& body) {
  UINT start = 0, end = 0;
  body.Editor->GetSelection(start, end);
  return start;
}
