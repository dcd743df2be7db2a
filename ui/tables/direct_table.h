#pragma once
// TWinDirectTable: a table bound to the program's own arrays. Each record
// says which array feeds which column (per-column table, 256) or row
// (per-row table, 512), with its element type and printf format. The arrays
// meet the cells only in the two transfers; in between the cells hold text.
// A row context menu inserts, adds, cuts, copies, pastes and deletes rows
// through a one-row clipboard.

#include <span>

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "ui/tables/table_window.h"

constexpr int kPerColumnTable = 256;
constexpr int kPerRowTable = 512;
constexpr int kTitleRecord = -1;

// Row commands of the context menu.
constexpr UINT CM_ROW_INSERT = 25310;
constexpr UINT CM_ROW_ADD = 25311;
constexpr UINT CM_ROW_DELETE = 25312;
constexpr UINT CM_ROW_CUT = 25313;
constexpr UINT CM_ROW_COPY = 25314;
constexpr UINT CM_ROW_PASTE = 25315;

// One bound array.
struct WinTableValueParameters {
  // The type code is kept whole: the codes go up to 128 (STRING).
  WinTableValueParameters(int index_ = 0, void* address_ = nullptr, int count_ = 0, int type_ = 0,
                          const char* format_ = nullptr, int width_ = 0)
      : address(address_), type(type_), format(format_), count(count_), index(index_), width(width_) {}

  void* address;       // first element; the array outlives the table
  int type;            // element type code (cell_values.h)
  const char* format;  // printf format of one element
  int count;           // elements of the array
  int index;           // column or row filled; -1 the titles
  int width;           // pixels; 0: computed by LayoutTable
};

// The texts of one copied row.
using TStringBuffer = Mem<STRING>;

class TWinDirectTable : public TTableWindow {
 public:
  TWinDirectTable(TWindow* parent, int controlId, int columns, int rows, int type, TFont* cellFont);
  TWinDirectTable(TWindow* parent, int columns, int rows, int type, TFont* cellFont);

  void SetupWindow() override;
  int AddColumn(int index, const char* title, void* address, int count, int type,
                const char* format, int width);
  void SetShowZeros(int show) { showZeros = show; }
  void LayoutTable(int headerHeight, int rowHeight);
  void TransferToTable();
  void TransferFromTable();
  void MarkRow(int row);
  int IsRowMarked(int row) const;
  void SetCellTransfer(void* address, int element, int on);
  void SetWindowOrigin(int x, int y);
  void SetWindowSize(int cx, int cy);
  int UsedRows() const { return usedRows; }
  void SetHighlightColors(COLORREF text, COLORREF background) {
    highlightText = text;
    highlightBackground = background;
  }

  void GetCellColors(int column, int row, const char* text, COLORREF& textColor,
                     COLORREF& background) override;
  void CellRButtonDown(const TPoint& cell) override;
  bool ClipboardEmpty() const { return clipboard.Count() == 0; }

  void CmInsert();
  void CmAdd();
  void CmDelete();
  void CmCut();
  void CmCopy();
  void CmPaste();

 private:
  // The cell that element k of a record fills.
  TPoint CellOf(const WinTableValueParameters& record, int k) const;
  std::span<WinTableValueParameters> Records() { return {records.Data(), static_cast<std::size_t>(recordCount)}; }
  int SwitchAt(int column, int row) const;
  int& Switch(int column, int row) { return switches.At(row, column); }
  void ResizeSwitches();
  int Capacity() const;
  void RowHeightsLikeFirst();

  TStringBuffer clipboard;
  Mem<WinTableValueParameters> records;
  Mem<int> switches;  // rows x columns: cell (column, row) at column * rows + row
  Mem<int> markedRows;  // -1 entries are rows that were deleted
  int type;
  int showZeros = 1;
  int usedRows = 0, usedColumns = 0;
  int recordCount = 0;
  int originX = 0, originY = 0, sizeX = 0, sizeY = 0;
  COLORREF highlightText, highlightBackground;

  DECLARE_RESPONSE_TABLE(TWinDirectTable);
};
