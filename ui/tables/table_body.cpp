#include "ui/tables/table_body.h"

#include <algorithm>
#include <cstdlib>

#include "platform/controls/control_colors.h"
#include "platform/controls/edit.h"
#include "platform/framework/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "ui/tables/cell_edit.h"
#include "ui/tables/dotted_line.h"
#include "ui/tables/table_scroller.h"
#include "ui/tables/table_window.h"

namespace {

constexpr unsigned kRowHeight = 30;
constexpr unsigned kColumnWidth = 50;
constexpr int kCentred = 1;
constexpr UINT kEditorTextLimit = 128;
constexpr int kEditorTextRoom = 127;
constexpr int kColumnFitLimit = 8;  // pixels a grid may be off the window's width
constexpr COLORREF kLineColor = RGB(0, 0, 0);
constexpr int kDotPeriod = 1;

// Editors take their identifiers from one counter for the whole program.
int& EditorCounter() {
  static int next = 5555;
  return next;
}

// One body at a time changes its scroll ranges: its own resizing must not
// apply the scroll-bar rule again.
bool& UpdatingRanges() {
  static bool updating = false;
  return updating;
}

// A text wider than its place shows from its start, cut at its end only: a
// centred or right-aligned number cut at its start reads as another number.
void DrawCellText(HDC dc, const std::string& text, RECT place, int alignment) {
  SIZE extent{};
  ::GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  const UINT align = extent.cx > place.right - place.left ? DT_LEFT : static_cast<UINT>(alignment);
  ::DrawText(dc, text.c_str(), -1, &place, align | DT_SINGLELINE | DT_VCENTER);
}

// The inner rectangle of a cell: its grid lines are on the top and left edges.
TRect Inner(const TRect& cell) { return TRect(cell.left + 1, cell.top + 1, cell.right, cell.bottom); }

// Where a cell's text goes: inset from the sides, but the whole height inside
// the grid line, so that a row lower than the font's line still shows its
// digits whole.
RECT TextPlace(const TRect& cell, int inset) {
  const TRect inner = Inner(cell);
  return RECT{cell.left + inset, inner.top, cell.right - inset, inner.bottom};
}

void Fill(HDC dc, const TRect& r, COLORREF color) {
  ::SetBkColor(dc, color);
  ::ExtTextOut(dc, 0, 0, ETO_OPAQUE, &r, "", 0, nullptr);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TWinTableEdit, TWindow)
  EV_WM_LBUTTONDOWN,
  EV_WM_RBUTTONDOWN,
  EV_WM_SIZE,
  EV_WM_CTLCOLOR,
  EV_WM_SETFOCUS,
  EV_WM_KEYDOWN,
  EV_WM_CHAR,
  EV_WM_ERASEBKGND,
END_RESPONSE_TABLE;

TWinTableEdit::TWinTableEdit(TTableWindow* owner, int columns, int rows, TFont* cellFont, int)
    : TWindow(owner, nullptr, nullptr), Owner(owner),
      Cells(new TTable2<std::string>(columns, rows)),
      RowHeights(static_cast<std::size_t>(rows), kRowHeight),
      ColumnWidths(static_cast<std::size_t>(columns), kColumnWidth),
      TotalWidth(columns * static_cast<int>(kColumnWidth)),
      TotalHeight(rows * static_cast<int>(kRowHeight)),
      Alignments(static_cast<std::size_t>(columns), kCentred),
      NormalText(GetSysColor(COLOR_WINDOWTEXT)), NormalBackground(GetSysColor(COLOR_WINDOW)),
      CellFont(cellFont), SelectedBackground(GetSysColor(COLOR_HIGHLIGHT)),
      SelectedText(GetSysColor(COLOR_HIGHLIGHTTEXT)) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL;
  Scroller = new TTableScroller(this, 1, 1, 1, 1);
  SetReadOnly(false);
  SetSelected(false);
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = cellFont ? SelectObject(screen, cellFont->GetHandle()) : nullptr;
  TEXTMETRIC tm;
  GetTextMetrics(screen, &tm);
  LineHeight = tm.tmHeight + tm.tmExternalLeading;
  if (old) SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  SelectedBrush = CreateSolidBrush(SelectedBackground);
  ActiveBrush = CreateSolidBrush(ActiveBackground);
}

TWinTableEdit::~TWinTableEdit() {
  DeleteObject(ActiveBrush);
  DeleteObject(SelectedBrush);
  delete CellFont;
  delete Cells;
}

void TWinTableEdit::SetupWindow() {
  TWindow::SetupWindow();
  SetActiveCellColors(RGB(128, 0, 0), RGB(0, 255, 255));
}

// ---- geometry ----

void TWinTableEdit::SetRowHeights(int h) {
  std::fill(RowHeights.begin(), RowHeights.end(), static_cast<unsigned>(h));
  TotalHeight = Rows() * h;
}

void TWinTableEdit::SetColumnWidths(int w) {
  std::fill(ColumnWidths.begin(), ColumnWidths.end(), static_cast<unsigned>(w));
  TotalWidth = Columns() * w;
}

void TWinTableEdit::SetRowHeight(int row, int h) {
  TotalHeight += h - static_cast<int>(RowHeights[static_cast<std::size_t>(row)]);
  RowHeights[static_cast<std::size_t>(row)] = static_cast<unsigned>(h);
}

void TWinTableEdit::SetColumnWidth(int column, int w) {
  TotalWidth += w - static_cast<int>(ColumnWidths[static_cast<std::size_t>(column)]);
  ColumnWidths[static_cast<std::size_t>(column)] = static_cast<unsigned>(w);
}

void TWinTableEdit::RecalcTotals() {
  TotalHeight = 0;
  for (unsigned h : RowHeights) TotalHeight += static_cast<int>(h);
  TotalWidth = 0;
  for (unsigned w : ColumnWidths) TotalWidth += static_cast<int>(w);
}

TSize TWinTableEdit::CellSize(int column, int row) const {
  return TSize(static_cast<int>(ColumnWidths[static_cast<std::size_t>(column)]),
               static_cast<int>(RowHeights[static_cast<std::size_t>(row)]));
}

TPoint TWinTableEdit::CellOrigin(int column, int row) const {
  TPoint p(0, 0);
  for (int c = 0; c < column; ++c) p.x += static_cast<int>(ColumnWidths[static_cast<std::size_t>(c)]);
  for (int r = 0; r < row; ++r) p.y += static_cast<int>(RowHeights[static_cast<std::size_t>(r)]);
  return p;
}

TPoint TWinTableEdit::HitTest(const TPoint& p) const {
  TPoint cell(std::max(Columns() - 1, 0), std::max(Rows() - 1, 0));
  int edge = 0;
  for (int c = 0; c < Columns(); ++c) {
    edge += static_cast<int>(ColumnWidths[static_cast<std::size_t>(c)]);
    if (edge > p.x) {
      cell.x = c;
      break;
    }
  }
  edge = 0;
  for (int r = 0; r < Rows(); ++r) {
    edge += static_cast<int>(RowHeights[static_cast<std::size_t>(r)]);
    if (edge > p.y) {
      cell.y = r;
      break;
    }
  }
  return cell;
}

TPoint TWinTableEdit::ScrollPosition() const {
  return TPoint(static_cast<int>(Scroller->XPos), static_cast<int>(Scroller->YPos));
}

TRect TWinTableEdit::CellClientRect(int column, int row) const {
  const TPoint o = CellOrigin(column, row) - ScrollPosition();
  return TRect(o, CellSize(column, row));
}

bool TWinTableEdit::IsCellVisible(int column, int row) const {
  const TRect cell = CellClientRect(column, row);
  const TRect visible = cell & GetClientRect();
  return visible.Width() == cell.Width() && visible.Height() == cell.Height();
}

// ---- structure ----

int TWinTableEdit::AppendColumn() {
  ColumnWidths.push_back(kColumnWidth);
  Alignments.push_back(kCentred);
  TotalWidth += static_cast<int>(kColumnWidth);
  const int done = Cells->AppendColumn();
  SetColumnSelected(Columns() - 1, false);
  SetColumnReadOnly(Columns() - 1, false);
  return done;
}

int TWinTableEdit::AppendRow() {
  RowHeights.push_back(kRowHeight);
  TotalHeight += static_cast<int>(kRowHeight);
  const int done = Cells->AppendRow();
  SetRowSelected(Rows() - 1, false);
  SetRowReadOnly(Rows() - 1, false);
  return done;
}

int TWinTableEdit::InsertColumn(int column) {
  if (column < 0 || column >= Columns()) return 0;
  ColumnWidths.insert(ColumnWidths.begin() + column, kColumnWidth);
  Alignments.insert(Alignments.begin() + column, kCentred);
  TotalWidth += static_cast<int>(kColumnWidth);
  Cells->InsertColumn(column);
  SetColumnSelected(column, false);
  SetColumnReadOnly(column, false);
  return 1;
}

int TWinTableEdit::InsertRow(int row) {
  if (row < 0 || row >= Rows()) return 0;
  RowHeights.insert(RowHeights.begin() + row, kRowHeight);
  TotalHeight += static_cast<int>(kRowHeight);
  Cells->InsertRow(row);
  SetRowSelected(row, false);
  SetRowReadOnly(row, false);
  return 1;
}

int TWinTableEdit::InsertRowCopy(int row, int sourceRow) {
  if (row < 0 || row >= Rows() || sourceRow < 0 || sourceRow >= Rows()) return 0;
  RowHeights.insert(RowHeights.begin() + row, kRowHeight);
  TotalHeight += static_cast<int>(kRowHeight);
  Cells->InsertRowCopy(row, sourceRow);
  SetRowSelected(row, false);
  SetRowReadOnly(row, false);
  return 1;
}

int TWinTableEdit::DeleteColumn(int column) {
  if (column < 0 || column >= Columns()) return 0;
  TotalWidth -= static_cast<int>(ColumnWidths[static_cast<std::size_t>(column)]);
  ColumnWidths.erase(ColumnWidths.begin() + column);
  Alignments.erase(Alignments.begin() + column);
  if (ActiveColumn == Columns() - 1 && ActiveColumn > 0) --ActiveColumn;
  return Cells->DeleteColumn(column);
}

int TWinTableEdit::DeleteRow(int row) {
  if (row < 0 || row >= Rows()) return 0;
  TotalHeight -= static_cast<int>(RowHeights[static_cast<std::size_t>(row)]);
  RowHeights.erase(RowHeights.begin() + row);
  if (ActiveRow == Rows() - 1 && ActiveRow > 0) --ActiveRow;
  return Cells->DeleteRow(row);
}

void TWinTableEdit::SetColumnCount(int n) {
  while (Columns() > n && Columns() > 0) DeleteColumn(Columns() - 1);
  while (Columns() < n) AppendColumn();
}

void TWinTableEdit::SetRowCount(int n) {
  while (Rows() > n && Rows() > 0) DeleteRow(Rows() - 1);
  while (Rows() < n) AppendRow();
}

// ---- contents ----

void TWinTableEdit::ClearCells() {
  for (int i = 0; i < Cells->Count(); ++i) Cells->GetItem(i).text.clear();
  SetSelected(false);
}

void TWinTableEdit::ClearCellRange(int c0, int r0, int c1, int r1) {
  for (int r = r0; r < r1; ++r)
    for (int c = c0; c < c1; ++c) Cells->GetCell(c, r).text.clear();
}

namespace {

void Flag(TTable2<std::string>& cells, int c, int r, std::uint16_t mask, bool on) {
  if (on)
    cells.SetFlags(c, r, mask);
  else
    cells.ClearFlags(c, r, mask);
}

}  // namespace

void TWinTableEdit::SetReadOnly(bool on) {
  for (int r = 0; r < Rows(); ++r) SetRowReadOnly(r, on);
}
void TWinTableEdit::SetRowReadOnly(int row, bool on) {
  for (int c = 0; c < Columns(); ++c) Flag(*Cells, c, row, kCellReadOnly, on);
}
void TWinTableEdit::SetColumnReadOnly(int column, bool on) {
  for (int r = 0; r < Rows(); ++r) Flag(*Cells, column, r, kCellReadOnly, on);
}
void TWinTableEdit::SetSelected(bool on) {
  for (int r = 0; r < Rows(); ++r) SetRowSelected(r, on);
}
void TWinTableEdit::SetRowSelected(int row, bool on) {
  for (int c = 0; c < Columns(); ++c) Flag(*Cells, c, row, kCellSelected, on);
}
void TWinTableEdit::SetColumnSelected(int column, bool on) {
  for (int r = 0; r < Rows(); ++r) Flag(*Cells, column, r, kCellSelected, on);
}
void TWinTableEdit::ClearChangedFlags() {
  for (int i = 0; i < Cells->Count(); ++i)
    Cells->GetItem(i).flags &= static_cast<std::uint16_t>(~kCellChanged);
}
void TWinTableEdit::SetChangedFlags() {
  for (int i = 0; i < Cells->Count(); ++i) Cells->GetItem(i).flags |= kCellChanged;
}
void TWinTableEdit::SetAlignment(int code) { std::fill(Alignments.begin(), Alignments.end(), code); }

void TWinTableEdit::SetColors(COLORREF text, COLORREF background) {
  NormalText = text;
  NormalBackground = background;
}

void TWinTableEdit::SetSelectedColors(COLORREF text, COLORREF background) {
  SelectedText = text;
  SelectedBackground = background;
  DeleteObject(SelectedBrush);
  SelectedBrush = CreateSolidBrush(background);
}

void TWinTableEdit::SetActiveCellColors(COLORREF text, COLORREF background) {
  ActiveText = text;
  ActiveBackground = background;
  DeleteObject(ActiveBrush);
  ActiveBrush = CreateSolidBrush(background);
}

// ---- the active cell ----

COLORREF TWinTableEdit::ActiveFill(int column, int row) const {
  if (Cells->TestFlags(column, row, kCellSelected) && ActiveBackground == NormalBackground)
    return SelectedBackground;
  return ActiveBackground;
}

void TWinTableEdit::MakeEditor(int column, int row, const TRect& cell) {
  Editor = new TCellEdit(this, EditorId, Cells->GetCell(column, row).text.c_str(), cell.left + 2,
                         cell.top + 1, cell.Width() - 4, cell.Height() - 2, kEditorTextLimit, false);
  Editor->Attr.Style |= ES_MULTILINE | static_cast<DWORD>(Alignments[static_cast<std::size_t>(column)]);
  Editor->Create();
  if (CellFont) Editor->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(CellFont->GetHandle()), TRUE);
  Editor->ReadOnly = Cells->TestFlags(column, row, kCellReadOnly) ? 1 : 0;
}

// The editor is one text line high, centred in the cell.
void TWinTableEdit::PlaceEditor(const TRect& cell) {
  RECT format{};
  Editor->SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const int t = std::min(static_cast<int>(format.bottom - format.top), LineHeight);
  Editor->SetWindowPos(nullptr, cell.left + 2, cell.top + (cell.Height() - t) / 2, cell.Width() - 4, t + 2,
                       SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinTableEdit::MarkActiveCell(HDC dc, const TRect& cell) {
  const COLORREF fill = ActiveFill(ActiveColumn, ActiveRow);
  Fill(dc, Inner(cell), fill);
  DottedFrame(dc, Inner(cell), FrameColor, fill, kDotPeriod);
}

// A cell as text, as it shows once the editor has left it.
void TWinTableEdit::PaintPlainCell(HDC dc, int column, int row, const TRect& cell) {
  shown_.Unknown(column, row);
  const std::string& text = Cells->GetCell(column, row).text;
  COLORREF fg = 0, bg = 0;
  GetCellColors(column, row, text.c_str(), fg, bg);
  Fill(dc, Inner(cell), bg);
  HGDIOBJ oldFont = CellFont ? ::SelectObject(dc, CellFont->GetHandle()) : nullptr;
  ::SetTextColor(dc, fg);
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  DrawCellText(dc, text, TextPlace(cell, 2), Alignments[static_cast<std::size_t>(column)]);
  ::SetBkMode(dc, oldMode);
  if (oldFont) ::SelectObject(dc, oldFont);
}

// Scrolls so that the cell shows whole, onto the nearer edge; a cell larger
// than the client area goes onto the left or top edge.
void TWinTableEdit::ScrollIntoView(const TRect& cell) {
  const TRect client = GetClientRect();
  int dx = 0, dy = 0;
  if (cell.left < 0)
    dx = cell.left;
  else if (cell.right > client.right)
    dx = std::min(cell.right - client.right, cell.left);
  if (cell.top < 0)
    dy = cell.top;
  else if (cell.bottom > client.bottom)
    dy = std::min(cell.bottom - client.bottom, cell.top);
  if (dx || dy) Scroller->ScrollTo(Scroller->XPos + dx, Scroller->YPos + dy);
}

void TWinTableEdit::SetActiveCell(int column, int row) {
  if (Columns() == 0 || Rows() == 0 || !GetHandle()) return;
  column = std::clamp(column, 0, Columns() - 1);
  row = std::clamp(row, 0, Rows() - 1);
  TRect target = CellClientRect(column, row);
  const bool targetReadOnly = Cells->TestFlags(column, row, kCellReadOnly) != 0;
  if (!Editor) {
    // The first editor: placed, nothing scrolled, framed or reported.
    EditorId = EditorCounter()++;
    MakeEditor(column, row, target);
    Editor->HideCaretOnce();
    {
      TClientDC dc(GetHandle());
      Fill(dc, Inner(target), ActiveBackground);
    }
    shown_.Unknown(column, row);
    PlaceEditor(target);
    if (!targetReadOnly) Editor->ShowCaretOnce();
    ActiveColumn = column;
    ActiveRow = row;
    Editor->SelectCell();
    return;
  }
  if (!Editor->IsValid(true)) return;
  CommitEdit();
  const int oldColumn = ActiveColumn, oldRow = ActiveRow;
  if (Alignments[static_cast<std::size_t>(column)] != Alignments[static_cast<std::size_t>(oldColumn)]) {
    // Edit controls take their alignment only when they are made.
    Editor->Destroy();
    delete Editor;
    MakeEditor(column, row, target);
    Editor->SetFocus();
  }
  if (!Cells->TestFlags(oldColumn, oldRow, kCellReadOnly)) Editor->HideCaretOnce();

  const TPoint before = ScrollPosition();
  ScrollIntoView(target);
  const TPoint scrolled = ScrollPosition() - before;
  if (column != oldColumn || row != oldRow) {
    {
      TClientDC dc(GetHandle());
      PaintPlainCell(dc, oldColumn, oldRow, CellClientRect(oldColumn, oldRow));
    }
    Editor->SetWindowText(Cells->GetCell(column, row).text.c_str());
    Editor->ReadOnly = targetReadOnly ? 1 : 0;
    // A cell arrived at is selected whole: typing replaces its text.
    Editor->SelectCell();
    CellActivated(TPoint(column, row));
  }
  target.Offset(-scrolled.x, -scrolled.y);
  ActiveColumn = column;
  ActiveRow = row;
  {
    TClientDC dc(GetHandle());
    MarkActiveCell(dc, target);
  }
  PlaceEditor(target);
  Editor->Invalidate(true);
  Editor->UpdateWindow();
  if (!targetReadOnly) Editor->ShowCaretOnce();
}

void TWinTableEdit::CommitEdit() {
  if (!Editor || !Editor->IsModified()) return;
  Edited = 1;
  char buffer[kEditorTextRoom + 2] = {};
  Editor->GetText(buffer, kEditorTextRoom + 1);
  Cells->GetCell(ActiveColumn, ActiveRow).text = buffer;
  Cells->SetFlags(ActiveColumn, ActiveRow, kCellChanged);
  Editor->ClearModify();
}

void TWinTableEdit::ReloadEditor() {
  if (!Editor || Editor->IsModified()) return;
  UINT start = 0, end = 0;
  Editor->GetSelection(start, end);
  Editor->SetWindowText(Cells->GetCell(ActiveColumn, ActiveRow).text.c_str());
  Editor->ReadOnly = Cells->TestFlags(ActiveColumn, ActiveRow, kCellReadOnly) ? 1 : 0;
  Editor->SetSelection(start, end);
}

void TWinTableEdit::RefreshCells() {
  ReloadEditor();
  SetActiveCell(ActiveColumn, ActiveRow);
  RecalcTotals();
  // Grids whose columns almost fill the window are made to fill it exactly.
  const int n = Columns();
  int rest = GetClientRect().Width() - TotalWidth;
  if (n > 0 && std::abs(rest) < kColumnFitLimit) {
    for (int i = 0; i < n; ++i) {
      const int share = rest / (n - i);
      SetColumnWidth(i, static_cast<int>(ColumnWidths[static_cast<std::size_t>(i)]) + share);
      rest -= share;
    }
  }
  UpdateScrollRanges();
  if (!GetHandle()) return;
  const TGridLayout layout = CurrentLayout();
  if (!shown_.Under(layout)) {
    Invalidate(false);
    UpdateWindow();
    return;
  }
  // Under the same layout only the cells that show something else now are
  // painted again, in one painting of the rectangle round them.
  const TRect client = GetClientRect();
  TRect changed(0, 0, 0, 0);
  for (int r = 0; r < Rows(); ++r)
    for (int c = 0; c < Columns(); ++c) {
      const TRect cell = CellClientRect(c, r) & client;
      if (cell.IsEmpty()) continue;
      const std::string& text = Cells->GetCell(c, r).text;
      COLORREF fg = 0, bg = 0;
      GetCellColors(c, r, text.c_str(), fg, bg);
      const bool active = c == ActiveColumn && r == ActiveRow && Editor;
      if (!active && shown_.Shows(c, r, text, fg, bg)) continue;
      changed = changed.IsEmpty() ? cell : (changed | cell);
    }
  if (changed.IsEmpty()) return;
  InvalidateRect(changed, false);
  UpdateWindow();
}

void TWinTableEdit::RefreshCellRange(int c0, int r0, int c1, int r1) {
  if (Editor && ActiveColumn >= std::min(c0, c1) && ActiveColumn <= std::max(c0, c1) &&
      ActiveRow >= std::min(r0, r1) && ActiveRow <= std::max(r0, r1))
    ReloadEditor();
  const TPoint a = CellOrigin(c0, r0);
  const TPoint b = CellOrigin(c1, r1) + TPoint(CellSize(c1, r1).cx, CellSize(c1, r1).cy);
  const TPoint scroll = ScrollPosition();
  InvalidateRect(TRect(a, b).OffsetBy(-scroll.x, -scroll.y), true);
  UpdateWindow();
}

// ---- painting ----

TGridLayout TWinTableEdit::CurrentLayout() {
  TGridLayout layout;
  layout.columnWidths = ColumnWidths;
  layout.rowHeights = RowHeights;
  layout.scroll = ScrollPosition();
  const TRect client = GetClientRect();
  layout.client = SIZE{client.Width(), client.Height()};
  COLORREF on = 0, off = 0;
  for (int r = 0; r < Rows(); ++r) {
    GetRowLineColors(r, on, off);
    layout.rowLines.insert(layout.rowLines.end(), {on, off});
  }
  for (int c = 0; c < Columns(); ++c) {
    GetColumnLineColors(c, on, off);
    layout.columnLines.insert(layout.columnLines.end(), {on, off});
  }
  return layout;
}

// The DC comes with its origin moved by the scroller: grid coordinates.
void TWinTableEdit::Paint(TDC& dc, bool, TRect& rect) {
  if (Columns() == 0 || Rows() == 0) return;
  const TPoint first = HitTest(rect.TopLeft());
  const TPoint last = HitTest(rect.BottomRight() + TPoint(1, 1));
  const TPoint o0 = CellOrigin(first.x, first.y);
  const TPoint o1 = CellOrigin(last.x, last.y) + TPoint(CellSize(last.x, last.y).cx, CellSize(last.x, last.y).cy);
  // The dots of the grid lines keep the rhythm they have from the first
  // visible cell, so that a part painted again matches the whole.
  const TPoint scroll = ScrollPosition();
  const TPoint anchor = CellOrigin(HitTest(scroll).x, HitTest(scroll).y);
  const TGridLayout layout = CurrentLayout();
  const TRect client = GetClientRect().OffsetBy(scroll.x, scroll.y);
  if (!shown_.Under(layout)) {
    if ((rect & client) == client) shown_.Restart(layout, Columns(), Rows());
    else shown_.Forget();
  }
  HGDIOBJ oldFont = CellFont ? ::SelectObject(dc, CellFont->GetHandle()) : nullptr;
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  COLORREF shownText = CLR_INVALID;
  for (int c = first.x, x = o0.x; c <= last.x; x += static_cast<int>(ColumnWidths[static_cast<std::size_t>(c)]), ++c) {
    for (int r = first.y, y = o0.y; r <= last.y; y += static_cast<int>(RowHeights[static_cast<std::size_t>(r)]), ++r) {
      const TRect cell(TPoint(x, y), CellSize(c, r));
      const std::string& text = Cells->GetCell(c, r).text;
      COLORREF fg = 0, bg = 0;
      GetCellColors(c, r, text.c_str(), fg, bg);
      const bool active = c == ActiveColumn && r == ActiveRow && Editor;
      if ((rect & cell) == cell && !active) shown_.Painted(c, r, text, fg, bg);
      else if (active || !shown_.Shows(c, r, text, fg, bg)) shown_.Unknown(c, r);
      if (active) {
        MarkActiveCell(dc, cell);
        if (ActiveBackground != NormalBackground) fg = ActiveText;
      } else {
        Fill(dc, Inner(cell), bg);
      }
      if (fg != shownText) ::SetTextColor(dc, shownText = fg);
      DrawCellText(dc, text, TextPlace(cell, 3), Alignments[static_cast<std::size_t>(c)]);
    }
  }
  ::SetBkMode(dc, oldMode);
  if (oldFont) ::SelectObject(dc, oldFont);

  const int dx = o0.x - anchor.x, dy = o0.y - anchor.y;
  COLORREF on = 0, off = 0;
  GetRowLineColors(first.y, on, off);
  DottedLine(dc, {o0.x, o0.y}, {o1.x, o0.y}, on, off, kDotPeriod, dx);
  for (int r = first.y + 1; r <= last.y; ++r) {
    GetRowLineColors(r, on, off);
    const int y = CellOrigin(0, r).y;
    DottedLine(dc, {o0.x, y}, {TotalWidth, y}, on, off, kDotPeriod, dx);
  }
  GetColumnLineColors(first.x, on, off);
  DottedLine(dc, {o0.x, o0.y}, {o0.x, o1.y}, on, off, kDotPeriod, dy);
  for (int c = first.x + 1; c <= last.x; ++c) {
    GetColumnLineColors(c, on, off);
    const int x = CellOrigin(c, 0).x;
    DottedLine(dc, {x, o0.y}, {x, o1.y}, on, off, kDotPeriod, dy);
  }
}

HBRUSH TWinTableEdit::EvCtlColor(HDC dc, HWND control, UINT code) {
  if (code != CTLCOLOR_EDIT || !Editor || control != Editor->GetHandle())
    return TWindow::EvCtlColor(dc, control, code);
  if (ActiveBackground == NormalBackground) {
    if (Cells->TestFlags(ActiveColumn, ActiveRow, kCellSelected)) {
      ::SetTextColor(dc, SelectedText);
      ::SetBkColor(dc, SelectedBackground);
      return SelectedBrush;
    }
    COLORREF fg = 0, bg = 0;
    GetCellColors(ActiveColumn, ActiveRow, Cells->GetCell(ActiveColumn, ActiveRow).text.c_str(), fg, bg);
    ::SetTextColor(dc, fg);
  } else {
    ::SetTextColor(dc, ActiveText);
  }
  ::SetBkColor(dc, ActiveBackground);
  return ActiveBrush;
}

// ---- scrolling ----

void TWinTableEdit::UpdateScrollRanges() {
  if (!GetHandle()) return;
  const TRect client = GetClientRect();
  long newX = std::max(TotalWidth - client.Width(), 0);
  long newY = std::max(TotalHeight - client.Height(), 0);
  // An overflow that only the scroll bars themselves cause removes both.
  if (!UpdatingRanges() && (Scroller->XRange > 0 || Scroller->YRange > 0) &&
      newX <= GetSystemMetrics(SM_CXHSCROLL) && newY <= GetSystemMetrics(SM_CXVSCROLL))
    newX = newY = 0;
  UpdatingRanges() = true;
  const long oldX = Scroller->XRange, oldY = Scroller->YRange;
  const long posX = Scroller->XPos, posY = Scroller->YPos;
  Scroller->SetRange(newX, newY);
  Scroller->ScrollTo(oldX > 0 ? posX * newX / oldX : 0, oldY > 0 ? posY * newY / oldY : 0);
  UpdatingRanges() = false;
  Scroller->XLine = HorizontalLineStep;
  Scroller->YLine = VerticalLineStep;
}

void TWinTableEdit::EvSize(UINT sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  UpdateScrollRanges();
  const TRect client = GetClientRect();
  if (client.Width() > TotalWidth) ::ShowScrollBar(GetHandle(), SB_HORZ, FALSE);
  if (client.Height() > TotalHeight) ::ShowScrollBar(GetHandle(), SB_VERT, FALSE);
}

// ---- input ----

void TWinTableEdit::EvLButtonDown(UINT, TPoint& point) {
  const TPoint cell = HitTest(point + ScrollPosition());
  SetActiveCell(cell.x, cell.y);
  if (Editor) Editor->SetFocus();
  CellLButtonDown(cell);
}

void TWinTableEdit::EvRButtonDown(UINT, TPoint& point) {
  const TPoint cell = HitTest(point + ScrollPosition());
  SetActiveCell(cell.x, cell.y);
  if (Editor) Editor->SetFocus();
  CellRButtonDown(cell);
}

void TWinTableEdit::EvSetFocus(HWND) {
  if (Editor) Editor->SetFocus();
}

void TWinTableEdit::EvKeyDown(UINT key, UINT repeatCount, UINT flags) {
  if (!Editor) return;
  Editor->SetFocus();
  Editor->EvKeyDown(key, repeatCount, flags);
}

void TWinTableEdit::EvChar(UINT key, UINT repeatCount, UINT flags) {
  if (!Editor) return;
  Editor->SetFocus();
  Editor->EvChar(key, repeatCount, flags);
}

void TWinTableEdit::SyncScroll(int x, int y) { Owner->SyncScroll(x, y); }
void TWinTableEdit::CellModified() { Owner->CellModified(); }
void TWinTableEdit::CellLButtonDown(const TPoint& cell) { Owner->CellLButtonDown(cell); }
void TWinTableEdit::CellRButtonDown(const TPoint& cell) { Owner->CellRButtonDown(cell); }
void TWinTableEdit::CellLButtonDblClk(const TPoint& cell) { Owner->CellLButtonDblClk(cell); }
void TWinTableEdit::CellKeyDown(UINT key, const TPoint& cell) { Owner->CellKeyDown(key, cell); }
void TWinTableEdit::CellActivated(const TPoint& cell) { Owner->CellActivated(cell); }

void TWinTableEdit::GetCellColors(int column, int row, const char* text, COLORREF& textColor,
                                  COLORREF& background) {
  const bool selected = Cells->TestFlags(column, row, kCellSelected) != 0;
  textColor = selected ? SelectedText : NormalText;
  background = selected ? SelectedBackground : NormalBackground;
  Owner->GetCellColors(column, row, text, textColor, background);
}

void TWinTableEdit::GetColumnLineColors(int column, COLORREF& on, COLORREF& off) {
  on = kLineColor;
  off = NormalBackground;
  Owner->GetColumnLineColors(column, on, off);
}

void TWinTableEdit::GetRowLineColors(int row, COLORREF& on, COLORREF& off) {
  on = kLineColor;
  off = NormalBackground;
  Owner->GetRowLineColors(row, on, off);
}
