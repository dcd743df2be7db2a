#pragma once
// TCoefficientTable: the grid of twenty coefficients of the aspherical and
// holographic pages, five to a row (rows " 1- 5 " to "16-20 "): coefficient
// k sits in row k / 5, column k % 5. Each row is bound to five consecutive
// texts of its page; Enter applies the whole folder; cells that cannot be
// edited show grey.

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "ui/tables/direct_table.h"

class TSystemPropertiesFolder;

class TCoefficientTable : public TWinDirectTable {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 4;
  static constexpr int kCount = kColumns * kRows;

  // texts holds kCount coefficient texts, titles kColumns column titles;
  // both outlive the table. variable names the optimiser's variables of the
  // coefficients ("A" or "H", followed by k + 1).
  TCoefficientTable(TWindow* page, TSystemPropertiesFolder* folder, int controlId, STRING* texts,
                    STRING* titles, TFont* cellFont, const char* variable);

  void SetupWindow() override;
  // With the optimisation panel open, a cell's coefficient becomes the
  // panel's current variable.
  void CellLButtonDown(const TPoint& cell) override;
  void CellKeyDown(UINT key, const TPoint& cell) override;
  void ShowCellState(const TPoint& cell);
  void GetCellColors(int column, int row, const char* text, COLORREF& textColor,
                     COLORREF& background) override;

  // Cell k editable or not.
  void SetCoefficientReadOnly(int k, bool readOnly);

 private:
  TSystemPropertiesFolder* folder_;
  STRING* texts_;
  STRING* titles_;
  const char* variable_;
};
