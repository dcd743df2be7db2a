#include "editor/windows/o_tool_box.h"

#include <algorithm>

TOToolBox::TOToolBox(TWindow* parent, int columns, int rows, TTileDirection direction,
                     TModule* module)
    // The buttons fill the grid row by row whatever direction is kept.
    : TToolBox(parent, std::max(columns, 1), rows, Rectangular, module),
      DefaultColumns(columns), DefaultRows(rows), DefaultDirection(direction), columns_(columns),
      rows_(rows) {}

void TOToolBox::SetGrid(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  LayoutSession();
}

int TOToolBox::ColumnsForButtons() const {
  if (columns_ > 0) return columns_;
  const int rows = std::max(rows_, 1);
  return std::max(1, (NumGadgets() + rows - 1) / rows);
}

TSize TOToolBox::GetDesiredSize() {
  Columns = ColumnsForButtons();
  return TToolBox::GetDesiredSize();
}

void TOToolBox::LayoutSession() {
  Columns = ColumnsForButtons();
  if (!HWindow) return;
  const TSize desired = GetDesiredSize();
  const TRect window = GetWindowRect();
  if (desired.cx != window.Width() || desired.cy != window.Height())
    SetWindowPos(nullptr, 0, 0, desired.cx, desired.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  LayoutGadgets();
  Invalidate(true);
}
