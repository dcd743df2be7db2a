#pragma once
// TPropertiesSurfacesDlg: the surfaces page of the properties folder, a grid
// with one row per surface. Its "Glass" column shows each surface's glass
// (or the index behind it when it names none, "Refl" for a mirror) and takes
// typed glass names; its "Glass" button opens the glass chooser on the
// surface of the active row. The grid's active row is the current surface of
// the whole folder.

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "ui/dialogs/book_mark_folder.h"

class TGlassFolder;
class TSystemPropertiesFolder;
class TWinDirectTable;

class TPropertiesSurfacesDlg : public TBookMarkDlg {
 public:
  explicit TPropertiesSurfacesDlg(TSystemPropertiesFolder* folder);

  void SetupWindow() override;
  int EnterPage() override;
  int LeavePage() override;

  // Builds the grid when there is none or the system outgrew it, then shows
  // the system in it.
  void FillTable();
  // Writes the grid into the system and prepares it again; ask allows the
  // preparation's messages. 1 when every row could be written.
  int CommitTable(int ask);
  // The grid's active row, which may lie past the last surface.
  int GetCurrentRow() const;
  void RefreshTableWindow();
  // Gives the grid's in-cell editor the grid's font again after a font for
  // all of the folder's children.
  void RestoreGridFont();
  TWinDirectTable* Table() const { return table_; }

  void CmGlass();

  // The chooser's page when it was last closed by OK, handed to it by address.
  int ChooserTab = 0;

 private:
  void BuildTable(int rows);

  TSystemPropertiesFolder* folder_;
  TWinDirectTable* table_ = nullptr;  // child windows: deleted with the page
  TGlassFolder* chooser_ = nullptr;
  Mem<STRING> rowTitles_;
  Mem<STRING> glassTexts_;

  DECLARE_RESPONSE_TABLE(TPropertiesSurfacesDlg);
};
