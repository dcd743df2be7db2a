#pragma once
// What a grid body last put on the screen, cell by cell: the text and
// colours each cell was painted in, and the layout (sizes, scroll position,
// grid-line colours) the painting was made under. A refresh then repaints
// only the cells whose text or colours differ. A cell painted only in part,
// or in some other way than the body's painting, counts as unknown until it
// is painted whole again.
#include <string>
#include <vector>

#include "platform/win/types.h"

struct TGridLayout {
  std::vector<unsigned> columnWidths, rowHeights;
  POINT scroll{};
  SIZE client{};
  std::vector<COLORREF> rowLines, columnLines;  // on and off colour, per row and column
  bool operator==(const TGridLayout& o) const {
    return columnWidths == o.columnWidths && rowHeights == o.rowHeights && scroll.x == o.scroll.x &&
           scroll.y == o.scroll.y && client.cx == o.client.cx && client.cy == o.client.cy &&
           rowLines == o.rowLines && columnLines == o.columnLines;
  }
};

class TShownCells {
 public:
  // Every cell unknown, under the layout.
  void Restart(const TGridLayout& layout, int columns, int rows);
  // Nothing known: the next refresh paints the whole grid.
  void Forget() { known_ = false; }
  // True when the cells were painted under this layout.
  bool Under(const TGridLayout& layout) const { return known_ && layout == layout_; }
  // The cell as painted whole in the text and colours.
  void Painted(int column, int row, const std::string& text, COLORREF textColor, COLORREF background);
  // The cell's pixels are not known to show one state.
  void Unknown(int column, int row);
  // True when the cell is known to show the text in the colours.
  bool Shows(int column, int row, const std::string& text, COLORREF textColor, COLORREF background) const;

 private:
  struct Cell {
    std::string text;
    COLORREF textColor = 0, background = 0;
    bool known = false;
  };
  // The cell's place in cells_, -1 outside the grid.
  int Index(int column, int row) const;

  bool known_ = false;
  TGridLayout layout_;
  int columns_ = 0, rows_ = 0;
  std::vector<Cell> cells_;
};
