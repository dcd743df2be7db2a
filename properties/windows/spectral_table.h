#pragma once
// TSpectralTable: the grid of the spectral page, five spectral lines to a
// pair of rows (" Lambda " above " Weight "); it grows by a pair of rows
// for every five lines more. A click or a key in it lets the page follow the
// working wavelength; Enter applies the whole folder.

#include "ui/tables/direct_table.h"

class TPropertiesSpectralInfoDlg;

class TSpectralTable : public TWinDirectTable {
 public:
  static constexpr int kColumns = 5;

  TSpectralTable(TPropertiesSpectralInfoDlg* page, int controlId, int rows, TFont* cellFont);

  void CellLButtonDown(const TPoint& cell) override;
  void CellKeyDown(UINT key, const TPoint& cell) override;

 private:
  TPropertiesSpectralInfoDlg* page_;
};
