#include "ui/tables/direct_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/framework/scroller.h"
#include "platform/gdi/gdi.h"
#include "platform/system/beep_sounds.h"
#include "platform/win/win.h"
#include "ui/tables/cell_values.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_header.h"

namespace {

constexpr COLORREF kTitleTextColor = RGB(0, 0, 128);
constexpr double kCharWidthPerHeight = 0.64;
constexpr int kTitleMargin = 10;  // pixels beside the font height of titles and rows
constexpr int kDefaultCharacters = 10;

// Width of one character of a font, in pixels.
int CharWidth(const TFont* font) {
  LOGFONT lf;
  if (!font || !font->GetObject(lf)) return 8;
  if (lf.lfWidth != 0) return std::abs(lf.lfWidth);
  return static_cast<int>(std::abs(lf.lfHeight) * kCharWidthPerHeight);
}

int FontHeight(const TFont* font) {
  LOGFONT lf;
  if (!font || !font->GetObject(lf)) return 12;
  return std::abs(lf.lfHeight);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TWinDirectTable, TTableWindow)
  EV_COMMAND(CM_ROW_INSERT, CmInsert),
  EV_COMMAND(CM_ROW_ADD, CmAdd),
  EV_COMMAND(CM_ROW_DELETE, CmDelete),
  EV_COMMAND(CM_ROW_CUT, CmCut),
  EV_COMMAND(CM_ROW_COPY, CmCopy),
  EV_COMMAND(CM_ROW_PASTE, CmPaste),
END_RESPONSE_TABLE;

namespace {

void AllSwitchesOn(Mem<int>& switches, int columns, int rows) {
  if (!switches.Allocate(rows, columns)) return;
  std::fill(switches.Data(), switches.Data() + rows * columns, 1);
}

}  // namespace

TWinDirectTable::TWinDirectTable(TWindow* parent, int controlId_, int columns_, int rows_,
                                 int type_, TFont* font)
    : TTableWindow(parent, controlId_, columns_, rows_, font), type(type_),
      highlightText(GetSysColor(COLOR_WINDOWTEXT)), highlightBackground(GetSysColor(COLOR_WINDOW)) {
  AllSwitchesOn(switches, columns_, rows_);
}

TWinDirectTable::TWinDirectTable(TWindow* parent, int columns_, int rows_, int type_, TFont* font)
    : TTableWindow(parent, columns_, rows_, font), type(type_),
      highlightText(GetSysColor(COLOR_WINDOWTEXT)), highlightBackground(GetSysColor(COLOR_WINDOW)) {
  AllSwitchesOn(switches, columns_, rows_);
}

void TWinDirectTable::SetupWindow() {
  TTableWindow::SetupWindow();
  usedRows = rows;
  usedColumns = columns;
}

int TWinDirectTable::AddColumn(int index, const char* title, void* address, int count, int type_,
                               const char* format, int width) {
  if (records.Append(WinTableValueParameters(index, address, count, type_, format, width)) == 0 ||
      records.Count() != recordCount + 1)
    return 0;
  ++recordCount;
  if (index >= 0 && title) {
    TTableHeader* header = type == kPerColumnTable ? columnHeader : rowHeader;
    if (header && index < header->Titles->Count()) header->Titles->GetItem(index).text = title;
  }
  return 1;
}

TPoint TWinDirectTable::CellOf(const WinTableValueParameters& record, int k) const {
  return type == kPerColumnTable ? TPoint(record.index, k) : TPoint(k, record.index);
}

int TWinDirectTable::SwitchAt(int column, int row) const {
  // Cells the matrix does not reach (it could not be made) are handled.
  if (column < 0 || row < 0 || column >= switches.Ny() || row >= switches.Nx()) return 1;
  return switches.At(row, column);
}

void TWinDirectTable::SetCellTransfer(void* address, int element, int on) {
  for (int i = 0; i < recordCount; ++i) {
    const WinTableValueParameters& record = records[i];
    if (record.address != address) continue;
    const TPoint cell = CellOf(record, element);
    if (cell.x >= 0 && cell.y >= 0 && cell.x < switches.Ny() && cell.y < switches.Nx())
      Switch(cell.x, cell.y) = on & 0xFF;
    return;
  }
}

void TWinDirectTable::TransferToTable() {
  if (!body) return;
  for (const WinTableValueParameters& record : Records()) {
    for (int k = 0; k < record.count; ++k) {
      const TPoint cell = CellOf(record, k);
      if (cell.y >= usedRows || cell.x >= usedColumns) continue;
      if (cell.x >= 0 && cell.y >= 0 && !SwitchAt(cell.x, cell.y)) continue;
      const std::string text = ElementText(record.address, record.type, k, record.format, showZeros);
      if (record.index == kTitleRecord) {
        TTableHeader* titles = type == kPerColumnTable ? rowHeader : columnHeader;
        if (titles && k < titles->Titles->Count()) titles->Titles->GetItem(k).text = text;
      } else if (cell.x >= 0 && cell.y >= 0 && cell.x < body->Columns() && cell.y < body->Rows()) {
        body->Cells->GetCell(cell.x, cell.y).text = text;
      }
    }
  }
  Refresh();
}

void TWinDirectTable::TransferFromTable() {
  if (!body) return;
  // A value typed but not yet stored (the page left with a key) counts too.
  body->CommitEdit();
  for (const WinTableValueParameters& record : Records()) {
    if (record.index < 0) continue;
    for (int k = 0; k < record.count; ++k) {
      const TPoint cell = CellOf(record, k);
      if (cell.x < 0 || cell.y < 0 || cell.y >= usedRows || cell.x >= usedColumns) continue;
      if (cell.x >= body->Columns() || cell.y >= body->Rows() || !SwitchAt(cell.x, cell.y)) continue;
      StoreElementText(body->Cells->GetCell(cell.x, cell.y).text, record.address, record.type, k);
    }
  }
}

void TWinDirectTable::LayoutTable(int headerHeightArg, int rowHeightArg) {
  if (!body) return;
  for (TTableHeader* header : {columnHeader, rowHeader}) {
    header->SetFont(NewTitleFont("Arial"));
    header->TextColor = kTitleTextColor;
    header->TextFormat = DT_CENTER;
  }
  const int t = CharWidth(columnHeader->Font());
  const int c = CharWidth(body->CellFont);
  SetHeaderHeight(headerHeightArg ? headerHeightArg : FontHeight(columnHeader->Font()) + kTitleMargin);
  const int rowHeight = rowHeightArg ? rowHeightArg : FontHeight(body->CellFont) + kTitleMargin;
  body->SetRowHeights(rowHeight);
  body->VerticalLineStep = rowHeight;

  int content = 0;
  bool titleColumn = false;
  if (type == kPerColumnTable) {
    for (WinTableValueParameters& record : Records()) {
      const int n = FormatWidth(record.format);
      if (record.index == kTitleRecord) {
        record.width = n * t;
        SetRowTitleWidth(record.width);
        titleColumn = true;
      } else {
        if (record.width == 0) {
          record.width = n * c;
          if (record.width == 0) record.width = kDefaultCharacters * c;
          const int titleLength = record.index < columnHeader->Titles->Count()
                                      ? static_cast<int>(columnHeader->Titles->GetItem(record.index).text.size())
                                      : 0;
          record.width = std::max(record.width, titleLength * t);
        }
        if (record.index < body->Columns()) body->SetColumnWidth(record.index, record.width);
      }
      content += record.width;
    }
  } else if (type == kPerRowTable) {
    int longest = 0, nTitle = 0, nMax = 0;
    for (const WinTableValueParameters& record : Records()) {
      if (record.index == kTitleRecord) {
        nTitle = FormatWidth(record.format);
        continue;
      }
      if (record.index < rowHeader->Titles->Count())
        longest = std::max(longest, static_cast<int>(rowHeader->Titles->GetItem(record.index).text.size()));
      if (record.width == 0) nMax = std::max(nMax, FormatWidth(record.format));
    }
    SetRowTitleWidth(longest * t);
    const int w = std::max(nMax * c, nTitle * t);
    body->SetColumnWidths(w);
    for (WinTableValueParameters& record : Records()) record.width = w;
    content = w * body->Columns() + rowTitleWidth;
  } else {
    ::MessageBox(GetHandle(), "Type of table must by defined!", "Warning", MB_ICONHAND);
    return;
  }

  int spare = GetClientRect().Width() - content;
  if (body->Scroller->YRange > 0) spare -= GetSystemMetrics(SM_CXVSCROLL);
  if (spare <= 0) return;
  if (type == kPerColumnTable) {
    const int n = recordCount - (titleColumn ? 1 : 0);
    int i = 0;
    for (WinTableValueParameters& record : Records()) {
      if (record.index == kTitleRecord || n - i <= 0) continue;
      const int share = spare / (n - i);
      record.width += share;
      spare -= share;
      if (record.index < body->Columns()) body->SetColumnWidth(record.index, record.width);
      ++i;
    }
  } else {
    const int columnsNow = body->Columns();
    for (int col = 0; col < columnsNow; ++col) {
      const int share = spare / (columnsNow - col);
      body->SetColumnWidth(col, static_cast<int>(body->ColumnWidths[static_cast<std::size_t>(col)]) + share);
      spare -= share;
    }
  }
}

void TWinDirectTable::MarkRow(int row) {
  if (row < 0)
    markedRows.Allocate(0, 0);
  else
    markedRows.Append(row);
}

int TWinDirectTable::IsRowMarked(int row) const {
  if (row < 0) return 0;
  const int* begin = markedRows.Data();
  const int* end = begin + markedRows.Count();
  return std::find(begin, end, row) != end ? 1 : 0;
}

void TWinDirectTable::GetCellColors(int, int row, const char*, COLORREF& textColor,
                                    COLORREF& background) {
  if (!IsRowMarked(row)) return;
  textColor = highlightText;
  background = highlightBackground;
}

void TWinDirectTable::SetWindowOrigin(int x, int y) {
  originX = x;
  originY = y;
  SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void TWinDirectTable::SetWindowSize(int cx, int cy) {
  sizeX = cx;
  sizeY = cy;
  SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
}

void TWinDirectTable::CellRButtonDown(const TPoint& cell) {
  if (!body) return;
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, CM_ROW_INSERT, "&Insert");
  AppendMenu(menu, MF_STRING, CM_ROW_ADD, "&Add");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, CM_ROW_CUT, "Cu&t");
  AppendMenu(menu, MF_STRING, CM_ROW_COPY, "&Copy");
  AppendMenu(menu, MF_STRING | (ClipboardEmpty() ? MF_GRAYED : 0), CM_ROW_PASTE, "&Paste");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, CM_ROW_DELETE, "&Delete");
  const TSize size = body->CellSize(cell.x, cell.y);
  TPoint at = body->CellOrigin(cell.x, cell.y) - body->ScrollPosition() +
              TPoint(size.cx / 2, size.cy / 2);
  body->ClientToScreen(at);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, GetHandle(), nullptr);
  DestroyMenu(menu);
}

int TWinDirectTable::Capacity() const {
  return body->ActiveColumn < recordCount ? records[body->ActiveColumn].count : 0;
}

void TWinDirectTable::RowHeightsLikeFirst() {
  if (body->Rows() > 0) body->SetRowHeights(static_cast<int>(body->RowHeights[0]));
}

// Switches follow row positions, not row contents: rows beyond the old
// count are switched on.
void TWinDirectTable::ResizeSwitches() {
  const int columnsNow = switches.Ny(), rowsBefore = switches.Nx();
  Mem<int> fresh;
  if (usedRows > 0 && columnsNow > 0 && fresh.Allocate(usedRows, columnsNow)) {
    for (int c = 0; c < columnsNow; ++c)
      for (int r = 0; r < usedRows; ++r)
        fresh[c * usedRows + r] = r < rowsBefore ? switches[c * rowsBefore + r] : 1;
  }
  switches = std::move(fresh);
}

// The row commands first store a text still in the editor into its own
// cell: once rows move, the editor's cell would be another row's.
void TWinDirectTable::CmInsert() {
  if (!body || usedRows >= Capacity()) {
    MessageBeep(kSimpleBeep);
    return;
  }
  body->CommitEdit();
  const int at = body->ActiveRow;
  InsertRow(at, nullptr);
  RowHeightsLikeFirst();
  ++usedRows;
  ResizeSwitches();
  for (int i = 0; i < markedRows.Count(); ++i)
    if (markedRows[i] >= at) ++markedRows[i];
  Refresh();
}

void TWinDirectTable::CmAdd() {
  if (!body || usedRows >= Capacity()) {
    MessageBeep(kSimpleBeep);
    return;
  }
  body->CommitEdit();
  AppendRow(nullptr);
  RowHeightsLikeFirst();
  ++usedRows;
  ResizeSwitches();
  Refresh();
}

void TWinDirectTable::CmDelete() {
  if (!body) return;
  body->CommitEdit();
  const int at = body->ActiveRow;
  if (!DeleteRow(at)) return;
  --usedRows;
  ResizeSwitches();
  for (int i = 0; i < markedRows.Count(); ++i) {
    int& row = markedRows[i];
    if (row == at)
      row = -1;
    else if (row > at)
      --row;
  }
  Refresh();
}

void TWinDirectTable::CmCut() {
  CmCopy();
  CmDelete();
}

void TWinDirectTable::CmCopy() {
  if (!body) return;
  body->CommitEdit();
  if (!clipboard.Allocate(columns, 1)) return;
  for (int c = 0; c < columns && c < body->Columns(); ++c)
    clipboard[c] = body->Cells->GetCell(c, body->ActiveRow).text;
}

void TWinDirectTable::CmPaste() {
  if (!body) return;
  // A change still in the editor goes first, so the pasted text wins.
  body->CommitEdit();
  const int n = std::min(clipboard.Count(), body->Columns());
  for (int c = 0; c < n; ++c) body->Cells->GetCell(c, body->ActiveRow).text = clipboard[c];
  // The pasted texts show at once, the editor's cell included.
  Refresh();
}
