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
#include "tests/support/menu_watch.h"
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

// The editor's text and caret (a collapsed selection) as the user sees them.
inline std::string EditorText(TWinTableEdit& body) { return body.Editor->GetText(); }
inline UINT CaretAt(TWinTableEdit& body) {
  UINT start = 0, end = 0;
  body.Editor->GetSelection(start, end);
  return start;
}
