#pragma once
// TSurfacesTable: the grid of the surfaces page, one row per surface. Its row
// commands change the system's surface list (add, insert, delete, cut,
// paste); its context menu offers the glass chooser on the glass column and
// the bound dialogs on the diameter columns; a double click on a glass opens
// the chooser; Enter applies the whole folder. Cells of a surface with
// aspheric, holographic or bound data show red, and the folder's tabs are
// marked for the pages that hold something of the active row's surface.

#include "ui/tables/direct_table.h"

class TPropertiesSurfacesDlg;

// Columns of the surfaces grid.
enum TSurfaceColumn {
  kRadiusColumn = 0,
  kGlassColumn = 1,
  kThicknessColumn = 2,
  kDextColumn = 3,
  kDintColumn = 4,
  kMoreColumn = 5,
  kSurfaceColumns = 6
};

// Commands of the grid's context menu, received by the page.
constexpr UINT CM_SHOW_REFRACTION_INDEX = 10402;
constexpr UINT CM_EXTERNAL_BOUND = 25000;
constexpr UINT CM_INTERNAL_BOUND = 25001;

class TSurfacesTable : public TWinDirectTable {
 public:
  TSurfacesTable(TPropertiesSurfacesDlg* page, int controlId, int rows, TFont* cellFont);

  void CellLButtonDown(const TPoint& cell) override;
  void CellRButtonDown(const TPoint& cell) override;
  void CellLButtonDblClk(const TPoint& cell) override;
  void CellKeyDown(UINT key, const TPoint& cell) override;
  void GetCellColors(int column, int row, const char* text, COLORREF& textColor,
                     COLORREF& background) override;

  // Marks the folder's tabs for the surface of the row.
  void ShowCellState(const TPoint& cell);

  // A surface after the last one, like the last one (its place, glass and
  // diameter) but plane.
  void CmAdd();
  // A plane surface in front of the active row's, at its place and diameter,
  // with the glass of the surface before it.
  void CmInsert();
  // Deletes the active row's surface; the only surface is kept.
  void CmDelete();
  // Copies the active row and deletes its surface.
  void CmCut();
  // Writes the copied row into the active row's cells and commits them.
  void CmPaste();

 private:
  TPropertiesSurfacesDlg* page_;

  DECLARE_RESPONSE_TABLE(TSurfacesTable);
};
