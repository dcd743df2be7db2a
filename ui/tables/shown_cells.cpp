#include "ui/tables/shown_cells.h"

#include <cstddef>

void TShownCells::Restart(const TGridLayout& layout, int columns, int rows) {
  known_ = true;
  layout_ = layout;
  columns_ = columns;
  rows_ = rows;
  cells_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), Cell{});
}

int TShownCells::Index(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return -1;
  return row * columns_ + column;
}

void TShownCells::Painted(int column, int row, const std::string& text, COLORREF textColor,
                          COLORREF background) {
  const int i = Index(column, row);
  if (i >= 0) cells_[static_cast<std::size_t>(i)] = Cell{text, textColor, background, true};
}

void TShownCells::Unknown(int column, int row) {
  const int i = Index(column, row);
  if (i >= 0) cells_[static_cast<std::size_t>(i)].known = false;
}

bool TShownCells::Shows(int column, int row, const std::string& text, COLORREF textColor,
                        COLORREF background) const {
  const int i = Index(column, row);
  if (i < 0) return false;
  const Cell& cell = cells_[static_cast<std::size_t>(i)];
  return cell.known && cell.textColor == textColor && cell.background == background && cell.text == text;
}
