#pragma once
// TTableWindow: the frame of every table: the corner cell, the column-title
// bar, the row-title column and the body (the grid of editable cells). It
// keeps them aligned and is where a concrete table reacts to what happens
// in the cells, through the virtual operations the body calls.

#include <string>

#include "platform/framework/edit.h"
#include "platform/framework/gdi_object.h"
#include "platform/framework/window.h"

class TTableHeader;
class TWinTableEdit;

// The font of table texts.
class TTableFont : public TFont {
 public:
  using TFont::TFont;
};

class TTableWindow : public TWindow {
 public:
  // Over the parent's control controlId, taking its rectangle.
  TTableWindow(TWindow* parent, int controlId, int columns, int rows, TFont* cellFont);
  // Free-standing; shrinks itself to its content.
  TTableWindow(TWindow* parent, int columns, int rows, TFont* cellFont);
  ~TTableWindow() override;

  void SetupWindow() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  void SetHeaderHeight(int height);
  void SetRowTitleWidth(int width);
  TRect GetBodyRect(TRect& rect) const;
  void Refresh();
  void RefreshCell(int column, int row);
  void RefreshCellRange(int column1, int row1, int column2, int row2);

  int AppendColumn(const char* title);
  int AppendRow(const char* title);
  int InsertColumn(int column, const char* title);
  int InsertRow(int row, const char* title);
  int InsertRowCopy(int row, int sourceRow, const char* title);
  int DeleteColumn(int column);
  int DeleteRow(int row);

  // What the body reports.
  virtual void SyncScroll(int x, int y);
  virtual void CellModified() {}
  virtual void CellLButtonDown(const TPoint&) {}
  virtual void CellRButtonDown(const TPoint& cell);
  virtual void CellLButtonDblClk(const TPoint&) {}
  virtual void CellKeyDown(UINT, const TPoint&) {}
  virtual void CellActivated(const TPoint&) {}
  virtual void GetCellColors(int, int, const char*, COLORREF&, COLORREF&) {}
  virtual void GetColumnLineColors(int, COLORREF&, COLORREF&) {}
  virtual void GetRowLineColors(int, COLORREF&, COLORREF&) {}

  void EvSize(UINT sizeType, TSize& size);

  TWinTableEdit* Body() const { return body; }
  TTableHeader* ColumnHeader() const { return columnHeader; }
  TTableHeader* RowHeader() const { return rowHeader; }
  int HeaderHeight() const { return headerHeight; }
  int RowTitleWidth() const { return rowTitleWidth; }
  void SetCornerTitle(const char* text) { cornerTitle = text ? text : ""; }

 protected:
  int lastClientWidth = 0, lastClientHeight = 0;
  TWinTableEdit* body = nullptr;
  int rowTitleWidth = 0;
  int headerHeight = 0;
  TTableHeader* columnHeader = nullptr;
  TTableHeader* rowHeader = nullptr;
  std::string cornerTitle;
  int controlId = 0;
  int columns, rows;
  TFont* cellFont;
  int freeStanding;

 private:
  void MoveBy(TWindow* child, int dx, int dy, int dw, int dh);
  // The body fills the client area right of and below the titles; a
  // free-standing table shrinks to its content.
  void FitChildren();

  DECLARE_RESPONSE_TABLE(TTableWindow);
};

// Select All, beside the framework's edit commands, in the cell context menu.
constexpr int CM_EDITSELECTALL = 24329;
