#pragma once
// TPropertiesSurfacesDlg: the surfaces page of the properties folder, a grid
// with one row per surface: radius, glass (or the index behind the surface
// when it names none, "Refl" for a mirror), thickness to the next surface,
// external and internal diameters, and a short code of what else the
// surface carries ("H" holographic, "A" aspheric, "M" lens arrays, "T"
// tilted, "D" decentred). The grid's active row is the current surface of
// the whole folder.
//
// The page writes back only what the user changed: a cell whose text is
// still the one the page showed leaves its value alone, and numbers are
// shown so that their text reads back as the stored value.

#include <string>
#include <vector>

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "properties/windows/properties_page.h"

class TGlassFolder;
class TSystemPropertiesFolder;
class TSurfacesTable;

class TPropertiesSurfacesDlg : public TPropertiesPage {
 public:
  explicit TPropertiesSurfacesDlg(TSystemPropertiesFolder* folder);

  void SetupWindow() override;
  int EnterPage() override;
  int LeavePage() override;
  void FillPage() override { FillTable(); }
  int CommitPage(int ask) override { return CommitTable(ask); }

  // Builds the grid when there is none or the system outgrew it, then shows
  // the system in it.
  void FillTable();
  // Writes the grid into the folder's draft and prepares it again; ask
  // allows the preparation's messages and the question about missing
  // diameters. 1 when every row was written and has an external diameter;
  // 0 when a diameter is missing (1e-5 stands in for it), when a typed
  // glass is absent from the catalogs (told; its surface keeps its glass,
  // the rest is written) or when the grid was refused whole (a row left
  // blank above filled rows, a cell that is not a number), which is told in
  // a message box and changes nothing.
  int CommitTable(int ask);
  // The grid's active row, which may lie past the last surface.
  int GetCurrentRow() const;
  // Makes the row the grid's active row, in the active column.
  void SetCurrentRow(int row);
  void RefreshTableWindow();
  // Gives the grid's in-cell editor the grid's font again after a font for
  // all of the folder's children.
  void RestoreGridFont();
  TSurfacesTable* Table() const { return table_; }
  // 1 while "Dext auto set" is checked.
  int DextAutoSet() const;
  void SetDextAutoSet(int on);
  // 1 while the glass column shows refractive indices.
  int ShowsIndices() const { return showIndex_; }

  void CmGlass();
  void CmAdd();
  void CmInsert();
  void CmDelete();
  void CmShowIndex();
  // The "General Information" window beside the folder.
  void CmGeneral();
  // Opens the pupil dialog, or writes and closes the open one.
  void CmPupil();
  // The bound dialogs of the active row's surface.
  void CmExternalBound() { EditBound(0); }
  void CmInternalBound() { EditBound(1); }

  // The chooser's page when it was last closed by OK, handed to it by address.
  int ChooserTab = 0;

 private:
  void BuildTable(int rows);
  void EditBound(int which);
  // The rows of the grid's arrays.
  int Rows() const { return rowTitles_.Count(); }
  std::string& Shown(int column, int row) {
    return shown_[static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column)];
  }

  static constexpr int kColumns = 6;
  TSurfacesTable* table_ = nullptr;  // child window: deleted with the page
  TGlassFolder* chooser_ = nullptr;
  Mem<STRING> rowTitles_;
  Mem<STRING> texts_[kColumns];
  // What the page last showed in each cell, row by row.
  std::vector<std::string> shown_;
  int showIndex_ = 0;

  DECLARE_RESPONSE_TABLE(TPropertiesSurfacesDlg);
};
