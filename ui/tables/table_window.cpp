#include "ui/tables/table_window.h"

#include <algorithm>

#include "platform/controls/menu.h"
#include "platform/framework/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "ui/tables/cell_edit.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_header.h"

namespace {

constexpr int kBodyId = 200;
// The children cover all but the corner cell: the table's own painting
// must never reach over them.
constexpr DWORD kTableStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;

// Size handling of one table resizes the table again; the second call must
// not start another round, for any table.
bool& InTableSize() {
  static bool busy = false;
  return busy;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TTableWindow, TWindow)
  EV_WM_SIZE,
END_RESPONSE_TABLE;

TTableWindow::TTableWindow(TWindow* parent, int controlId_, int columns_, int rows_, TFont* font)
    : TWindow(parent, nullptr, nullptr), controlId(controlId_), columns(columns_), rows(rows_),
      cellFont(font), freeStanding(0) {
  Attr.Style = kTableStyle | WS_BORDER;
  Attr.ExStyle |= WS_EX_CLIENTEDGE;
  if (parent && parent->GetHandle()) {
    if (HWND control = parent->GetDlgItem(controlId)) {
      RECT r;
      ::GetWindowRect(control, &r);
      TPoint topLeft(r.left, r.top);
      parent->ScreenToClient(topLeft);
      Attr.X = topLeft.x;
      Attr.Y = topLeft.y;
      Attr.W = r.right - r.left;
      Attr.H = r.bottom - r.top;
    }
  }
}

TTableWindow::TTableWindow(TWindow* parent, int columns_, int rows_, TFont* font)
    : TWindow(parent, nullptr, nullptr), columns(columns_), rows(rows_), cellFont(font),
      freeStanding(1) {
  Attr.Style = kTableStyle;
}

TTableWindow::~TTableWindow() = default;

void TTableWindow::SetupWindow() {
  TWindow::SetupWindow();
  body = new TWinTableEdit(this, columns, rows, cellFont, freeStanding);
  body->Attr.X = 0;
  body->Attr.Y = 0;
  body->Attr.W = body->TotalWidth;
  body->Attr.H = body->TotalHeight;
  body->Attr.Id = kBodyId;
  body->Create();
  columnHeader = new TTableHeader(this, kColumnTitles, 0, &body->ColumnWidths, NewTitleFont("MS Sans Serif"));
  columnHeader->Attr.W = body->TotalWidth;
  columnHeader->Create();
  rowHeader = new TTableHeader(this, kRowTitles, 0, &body->RowHeights, NewTitleFont("MS Sans Serif"));
  rowHeader->Attr.H = body->TotalHeight;
  rowHeader->Create();
  cornerTitle.clear();
  // The size of the window came before its children: fit them now.
  FitChildren();
}

void TTableWindow::MoveBy(TWindow* child, int dx, int dy, int dw, int dh) {
  if (!child || !child->GetHandle()) return;
  TRect r = child->GetWindowRect();
  TPoint topLeft = r.TopLeft();
  ScreenToClient(topLeft);
  child->MoveWindow(topLeft.x + dx, topLeft.y + dy, r.Width() + dw, r.Height() + dh, false);
  child->Invalidate(false);
}

void TTableWindow::SetHeaderHeight(int height) {
  const int d = height - headerHeight;
  headerHeight = height;
  MoveBy(rowHeader, 0, d, 0, 0);
  if (columnHeader) columnHeader->Size = height;
  MoveBy(columnHeader, 0, 0, 0, d);
  MoveBy(body, 0, d, 0, -d);
  Invalidate(false);
}

void TTableWindow::SetRowTitleWidth(int width) {
  const int d = width - rowTitleWidth;
  rowTitleWidth = width;
  MoveBy(columnHeader, d, 0, 0, 0);
  if (rowHeader) rowHeader->Size = width;
  MoveBy(rowHeader, 0, 0, d, 0);
  MoveBy(body, d, 0, -d, 0);
  Invalidate(true);
}

TRect TTableWindow::GetBodyRect(TRect& rect) const {
  if (body && body->GetHandle())
    rect = body->GetClientRect();
  else if (body)
    rect = TRect(body->Attr.X, body->Attr.Y, body->Attr.X + body->Attr.W, body->Attr.Y + body->Attr.H);
  return rect;
}

void TTableWindow::Refresh() {
  for (TTableHeader* h : {columnHeader, rowHeader})
    if (h && h->GetHandle() && !h->ShowsCurrent()) {
      h->Invalidate(true);
      h->UpdateWindow();
    }
  if (body) body->RefreshCells();
}

void TTableWindow::RefreshCell(int column, int row) {
  if (body) body->RefreshCell(column, row);
}

void TTableWindow::RefreshCellRange(int column1, int row1, int column2, int row2) {
  if (body) body->RefreshCellRange(column1, row1, column2, row2);
}

namespace {

void SetTitle(TTableHeader* header, int index, const char* title) {
  if (title && header) header->Titles->GetItem(index).text = title;
}

}  // namespace

int TTableWindow::AppendColumn(const char* title) {
  if (!body || !body->AppendColumn()) return 0;
  columnHeader->Titles->AppendColumn();
  SetTitle(columnHeader, columnHeader->Titles->Count() - 1, title);
  return 1;
}

int TTableWindow::AppendRow(const char* title) {
  if (!body || !body->AppendRow()) return 0;
  rowHeader->Titles->AppendColumn();
  SetTitle(rowHeader, rowHeader->Titles->Count() - 1, title);
  return 1;
}

int TTableWindow::InsertColumn(int column, const char* title) {
  if (!body || !body->InsertColumn(column)) return 0;
  columnHeader->Titles->InsertColumn(column);
  SetTitle(columnHeader, column, title);
  return 1;
}

int TTableWindow::InsertRow(int row, const char* title) {
  if (!body || !body->InsertRow(row)) return 0;
  rowHeader->Titles->InsertColumn(row);
  SetTitle(rowHeader, row, title);
  return 1;
}

int TTableWindow::InsertRowCopy(int row, int sourceRow, const char* title) {
  if (!body || !body->InsertRowCopy(row, sourceRow)) return 0;
  rowHeader->Titles->InsertColumn(row);
  SetTitle(rowHeader, row, title);
  return 1;
}

int TTableWindow::DeleteColumn(int column) {
  if (!body || !body->DeleteColumn(column)) return 0;
  columnHeader->Titles->DeleteColumn(column);
  return 1;
}

int TTableWindow::DeleteRow(int row) {
  if (!body || !body->DeleteRow(row)) return 0;
  rowHeader->Titles->DeleteColumn(row);
  return 1;
}

void TTableWindow::SyncScroll(int x, int y) {
  if (columnHeader && -columnHeader->ScrollOffset != x) {
    columnHeader->ScrollOffset = -x;
    columnHeader->Invalidate(false);
  }
  if (rowHeader && -rowHeader->ScrollOffset != y) {
    rowHeader->ScrollOffset = -y;
    rowHeader->Invalidate(false);
  }
}

void TTableWindow::Paint(TDC& dc, bool, TRect&) {
  if (!columnHeader || !rowHeader || rowTitleWidth <= 0 || headerHeight <= 0) return;
  if (columnHeader->Font()) dc.SelectObject(*columnHeader->Font());
  const TTableHeader& h = *columnHeader;
  dc.FillRect(TRect(-1, -1, rowTitleWidth, headerHeight), GetSysColorBrush(COLOR_BTNFACE));
  PaintTitleCell(dc, TRect(-1, -1, rowTitleWidth, headerHeight), cornerTitle.c_str(), h.TextFormat, h.TextColor);
  if (columnHeader->Font()) dc.RestoreFont();
}

void TTableWindow::EvSize(UINT sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  if (sizeType == SIZE_MINIMIZED) return;
  FitChildren();
}

void TTableWindow::FitChildren() {
  if (InTableSize() || !body || !body->GetHandle()) return;
  TRect client = GetClientRect();
  if (client.Width() == lastClientWidth && client.Height() == lastClientHeight) return;
  const int spareW = client.Width() - rowTitleWidth - body->TotalWidth;
  const int spareH = client.Height() - headerHeight - body->TotalHeight;
  if (freeStanding && (spareW > 0 || spareH > 0)) {
    const TRect outer = GetWindowRect();
    InTableSize() = true;
    SetWindowPos(nullptr, 0, 0, outer.Width() - std::max(spareW, 0), outer.Height() - std::max(spareH, 0),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InTableSize() = false;
  }
  client = GetClientRect();
  lastClientWidth = client.Width();
  lastClientHeight = client.Height();
  const TRect b = body->GetWindowRect();
  const int dw = lastClientWidth - b.Width() - rowTitleWidth;
  const int dh = lastClientHeight - b.Height() - headerHeight;
  if (dw || dh) {
    MoveBy(body, 0, 0, dw, dh);
    MoveBy(columnHeader, 0, 0, dw, 0);
    columnHeader->ScrollOffset = -body->ScrollPosition().x;
    MoveBy(rowHeader, 0, 0, 0, dh);
    rowHeader->ScrollOffset = -body->ScrollPosition().y;
  }
}

void TTableWindow::CellRButtonDown(const TPoint& cell) {
  if (!body || !body->Editor) return;
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, CM_EDITUNDO, "&Undo");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, CM_EDITCUT, "Cu&t");
  AppendMenu(menu, MF_STRING, CM_EDITCOPY, "&Copy");
  AppendMenu(menu, MF_STRING, CM_EDITPASTE, "&Paste");
  AppendMenu(menu, MF_STRING, CM_EDITDELETE, "&Delete");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, CM_EDITSELECTALL, "Select &All");
  const TSize size = body->CellSize(cell.x, cell.y);
  TPoint at = body->CellOrigin(cell.x, cell.y) - body->ScrollPosition() +
              TPoint(size.cx / 2, size.cy / 2);
  body->ClientToScreen(at);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, body->Editor->GetHandle(), nullptr);
  DestroyMenu(menu);
}
