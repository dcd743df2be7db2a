#pragma once
// TOToolBox: the palettes' tool box. It keeps the grid it was made with, so
// that a palette laid out in one row or one column can go back to it, and
// always sizes itself to its buttons.

#include "platform/framework/gadget_window.h"

// A count of columns or rows that grows with the number of buttons.
constexpr int kAsManyAsNeeded = -1;

class TOToolBox : public TToolBox {
 public:
  // columns or rows may be kAsManyAsNeeded, not both; direction is kept for
  // the default layout (the palettes pass Horizontal, filling row by row).
  TOToolBox(TWindow* parent, int columns, int rows, TTileDirection direction,
            TModule* module = nullptr);

  const char* GetClassName() override { return "TOToolBox"; }

  // The grid of later layouts; kAsManyAsNeeded as in the constructor.
  void SetGrid(int columns, int rows);

  // Lays the buttons out in the grid and fits the window to them.
  void LayoutSession() override;
  TSize GetDesiredSize() override;

  const int DefaultColumns;
  const int DefaultRows;
  const TTileDirection DefaultDirection;

 private:
  // The column count the grid gives for the buttons there are now.
  int ColumnsForButtons() const;

  int columns_;
  int rows_;
};
