#pragma once
// TWinTableEdit: the scrollable grid of a table. It owns the cell texts and
// flags, the column widths and row heights, the colours, and one in-cell
// editor that sits on the active cell: moving to another cell first commits
// the editor's text into the cell it leaves, repaints that cell as text,
// then moves the editor, loads its text and scrolls it into view.
// Positions inside the grid are measured from cell (0, 0) without
// scrolling; client coordinates are those minus the scroll position.

#include <string>
#include <vector>

#include "platform/framework/gdi_object.h"
#include "platform/framework/window.h"
#include "ui/tables/shown_cells.h"
#include "ui/tables/table_store.h"

class TCellEdit;
class TTableWindow;

class TWinTableEdit : public TWindow {
 public:
  TWinTableEdit(TTableWindow* owner, int columns, int rows, TFont* cellFont, int unused);
  ~TWinTableEdit() override;

  void SetupWindow() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  // Geometry.
  void SetRowHeights(int h);
  void SetColumnWidths(int w);
  void SetRowHeight(int row, int h);
  void SetColumnWidth(int column, int w);
  void RecalcTotals();
  TSize CellSize(int column, int row) const;
  TPoint CellOrigin(int column, int row) const;
  TPoint HitTest(const TPoint& p) const;
  bool IsCellVisible(int column, int row) const;
  int Columns() const { return Cells->Columns(); }
  int Rows() const { return Cells->Rows(); }

  // Structure.
  int AppendColumn();
  int AppendRow();
  int InsertColumn(int column);
  int InsertRow(int row);
  int InsertRowCopy(int row, int sourceRow);
  int DeleteColumn(int column);
  int DeleteRow(int row);
  void SetColumnCount(int n);
  void SetRowCount(int n);

  // Contents and flags.
  void ClearCells();
  void ClearCellRange(int c0, int r0, int c1, int r1);
  void SetReadOnly(bool on);
  void SetRowReadOnly(int row, bool on);
  void SetColumnReadOnly(int column, bool on);
  void SetSelected(bool on);
  void SetRowSelected(int row, bool on);
  void SetColumnSelected(int column, bool on);
  void ClearChangedFlags();
  void SetChangedFlags();
  void SetAlignment(int code);

  void SetColors(COLORREF text, COLORREF background);
  void SetSelectedColors(COLORREF text, COLORREF background);
  void SetActiveCellColors(COLORREF text, COLORREF background);

  void SetActiveCell(int column, int row);
  void CommitEdit();
  void RefreshCells();
  void RefreshCellRange(int c0, int r0, int c1, int r1);
  void RefreshCell(int column, int row) { RefreshCellRange(column, row, column, row); }
  // The scroller's position, in pixels.
  TPoint ScrollPosition() const;
  void UpdateScrollRanges();

  // Reports to the owner; the colour requests come with the body's defaults.
  void SyncScroll(int x, int y);
  void CellModified();
  void CellLButtonDown(const TPoint& cell);
  void CellRButtonDown(const TPoint& cell);
  void CellLButtonDblClk(const TPoint& cell);
  void CellKeyDown(UINT key, const TPoint& cell);
  void CellActivated(const TPoint& cell);
  void GetCellColors(int column, int row, const char* text, COLORREF& textColor, COLORREF& background);
  void GetColumnLineColors(int column, COLORREF& on, COLORREF& off);
  void GetRowLineColors(int row, COLORREF& on, COLORREF& off);

  void EvLButtonDown(UINT modKeys, TPoint& point);
  void EvRButtonDown(UINT modKeys, TPoint& point);
  void EvSize(UINT sizeType, TSize& size);
  HBRUSH EvCtlColor(HDC dc, HWND control, UINT ctlColorCode);
  void EvSetFocus(HWND lost);
  void EvKeyDown(UINT key, UINT repeatCount, UINT flags);
  void EvChar(UINT key, UINT repeatCount, UINT flags);
  bool EvEraseBkgnd(HDC) { return true; }

  int Edited = 0;
  TTableWindow* Owner;
  TTable2<std::string>* Cells;
  std::vector<unsigned> RowHeights;
  std::vector<unsigned> ColumnWidths;
  int TotalWidth = 0;
  int TotalHeight = 0;
  std::vector<int> Alignments;
  COLORREF NormalText, NormalBackground;
  COLORREF ActiveText = RGB(128, 0, 0), ActiveBackground = RGB(0, 255, 255);
  HBRUSH ActiveBrush = nullptr;
  int ActiveColumn = 0, ActiveRow = 0;
  int EditorId = 0;
  TCellEdit* Editor = nullptr;
  TFont* CellFont;
  int LineHeight = 0;
  COLORREF SelectedBackground, SelectedText;
  HBRUSH SelectedBrush = nullptr;
  COLORREF FrameColor = RGB(224, 143, 96);
  int HorizontalLineStep = 1, VerticalLineStep = 1;

 private:
  void MakeEditor(int column, int row, const TRect& cell);
  void PlaceEditor(const TRect& cell);
  void MarkActiveCell(HDC dc, const TRect& cell);
  // What the painting of the cells depends on besides their texts and colours.
  TGridLayout CurrentLayout();
  void PaintPlainCell(HDC dc, int column, int row, const TRect& cell);
  COLORREF ActiveFill(int column, int row) const;
  void ReloadEditor();
  TRect CellClientRect(int column, int row) const;
  void ScrollIntoView(const TRect& cell);

  TShownCells shown_;  // what the last paintings put on the screen

  DECLARE_RESPONSE_TABLE(TWinTableEdit);
};
