#include "properties/windows/paint_hold.h"

#include "platform/framework/window.h"
#include "platform/win/win.h"
#include "ui/tables/table_window.h"

namespace {

void FindTables(const TWindow& window, std::vector<HWND>& tables) {
  for (const TWindow* child : window.GetChildren()) {
    if (dynamic_cast<const TTableWindow*>(child)) {
      if (child->GetHandle()) tables.push_back(child->GetHandle());
      continue;
    }
    FindTables(*child, tables);
  }
}

BOOL CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

TPaintHold::TPaintHold(TWindow& page) {
  FindTables(page, tables_);
  for (HWND table : tables_) Hold(table);
}

void TPaintHold::Hold(HWND window) {
  std::vector<HWND> windows{window};
  ::EnumChildWindows(window, CollectWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND w : windows) {
    ::SendMessage(w, WM_SETREDRAW, FALSE, 0);
    held_.push_back(w);
  }
}

TPaintHold::~TPaintHold() {
  // A table the refill made anew painted itself; the handles of the one it
  // replaced are stale and answer nothing.
  for (HWND w : held_)
    if (::IsWindow(w)) ::SendMessage(w, WM_SETREDRAW, TRUE, 0);
  for (HWND table : tables_)
    if (::IsWindow(table)) ::UpdateWindow(table);
}
