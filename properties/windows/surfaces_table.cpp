#include "properties/windows/surfaces_table.h"


#include "editor/windows/edit_surface.h"
#include "optics/image/system_image.h"
#include "optics/image/system_queries.h"
#include "optics/system/system_preparation.h"
#include "platform/controls/menu.h"
#include "platform/win/keyboard.h"
#include "platform/win/win.h"
#include "properties/folder_optimization.h"
#include "properties/optimization_marks.h"
#include "properties/windows/lens_file_export.h"
#include "properties/windows/properties_aspherical_dlg.h"
#include "properties/windows/properties_holographic_dlg.h"
#include "properties/windows/properties_lens_array_dlg.h"
#include "properties/windows/properties_position_dlg.h"
#include "properties/windows/properties_surfaces_dlg.h"
#include "properties/windows/system_properties_folder.h"
#include "resources/properties_ids.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_item.h"
#include "ui/tables/table_store.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kReadOnlyGrey = RGB(240, 240, 240);
constexpr COLORREF kTabMarked = RGB(255, 0, 0);
constexpr COLORREF kTabPlain = RGB(0, 0, 0);

// Cells whose value does not tell the whole story show red: the radius of a
// surface with more shape data, a diameter of a bound that is not a plain
// centred circle.
bool CellHidesMore(const TSurface& s, int column) {
  const TGeneralParameters& g = s.General;
  switch (column) {
    case kRadiusColumn:
      return s.AsCoef.Nx() * s.AsCoef.Ny() > 0 || s.Shape().RecordsEx() || s.Hoe != nullptr;
    case kDextColumn:
      return g.BoundTypeExt != BoundRound || g.BoundPosXExt != 0.0 || g.BoundPosYExt != 0.0;
    case kDintColumn:
      return g.BoundTypeInt != BoundRound || g.BoundPosXInt != 0.0 || g.BoundPosYInt != 0.0;
    default:
      return false;
  }
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TSurfacesTable, TWinDirectTable)
  EV_COMMAND(CM_ROW_ADD, CmAdd),
  EV_COMMAND(CM_ROW_INSERT, CmInsert),
  EV_COMMAND(CM_ROW_DELETE, CmDelete),
  EV_COMMAND(CM_ROW_CUT, CmCut),
  EV_COMMAND(CM_ROW_PASTE, CmPaste),
END_RESPONSE_TABLE;

TSurfacesTable::TSurfacesTable(TPropertiesSurfacesDlg* page, int controlId, int rows, TFont* cellFont)
    : TWinDirectTable(page, controlId, kSurfaceColumns, rows, kPerColumnTable, cellFont), page_(page) {}

void TSurfacesTable::ShowCellState(const TPoint& cell) {
  TSystemPropertiesFolder& folder = *page_->PropertiesFolder();
  const TSystemImage& system = *folder.system;
  if (cell.y < 0 || cell.y >= system.Count()) return;
  const TSurface& s = *system.Surface(cell.y);
  const struct {
    TBookMarkDlg* page;
    bool marked;
  } tabs[] = {
      {folder.asphericalPage, s.Shape().Aspheric()},
      {folder.positionPage, GetSurfaceShiftFlags(system, cell.y, system.Info.Coord) != 0},
      {folder.hoePage, s.Hoe != nullptr},
      {folder.rastrPage, s.RasterZones.Count() != 0},
  };
  for (const auto& tab : tabs)
    if (tab.page) {
      const COLORREF colour = tab.marked ? kTabMarked : kTabPlain;
      folder.SetTabColors(tab.page, colour, colour);
    }
  if (folder.HWindow) folder.DrawTabs();
  if (TFolderOptimization* panel = folder.OpenOptimization())
    panel->SetCurrentParameter(cell.x == kRadiusColumn ? "R" : cell.x == kThicknessColumn ? "T" : "---", cell.y);
}

void TSurfacesTable::CellLButtonDown(const TPoint& cell) {
  ShowCellState(cell);
  Refresh();
}

void TSurfacesTable::CellRButtonDown(const TPoint& cell) {
  ShowCellState(cell);
  const TSystemImage& system = *page_->PropertiesFolder()->system;
  const bool surface = cell.y >= 0 && cell.y < system.Count();
  HMENU menu = nullptr;
  if (surface && cell.x == kGlassColumn) {
    menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, IDC_SURFACES_GLASS, "&Glass catalog");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING | (page_->ShowsIndices() ? MF_CHECKED : 0), CM_SHOW_REFRACTION_INDEX,
               "Show refraction index");
  } else if (system.CurrentConfiguration == 0) {
    if (surface && (cell.x == kDextColumn || cell.x == kDintColumn)) {
      menu = CreatePopupMenu();
      AppendMenu(menu, MF_STRING, CM_EXTERNAL_BOUND, "&External bound");
      AppendMenu(menu, MF_STRING, CM_INTERNAL_BOUND, "&Internal bound");
    } else {
      TWinDirectTable::CellRButtonDown(cell);
    }
  }
  if (menu) {
    POINT at;
    GetCursorPos(&at);
    // The page receives the commands.
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, page_->GetHandle(), nullptr);
    DestroyMenu(menu);
  }
  Refresh();
}

void TSurfacesTable::CellLButtonDblClk(const TPoint& cell) {
  ShowCellState(cell);
  if (cell.x == kGlassColumn) page_->SendMessage(WM_COMMAND, IDC_SURFACES_GLASS, 0);
}

void TSurfacesTable::CellKeyDown(UINT key, const TPoint& cell) {
  if (key == VK_RETURN) {
    page_->PropertiesFolder()->PostMessage(WM_COMMAND, IDC_PROPERTIES_APPLY, 0);
    return;
  }
  ShowCellState(cell);
  const bool control = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
  TFolderOptimization* panel = page_->PropertiesFolder()->OpenOptimization();
  if (key == VK_PRIOR && control && shift) {
    ExportLenFile(*page_->PropertiesFolder());
  } else if (panel && control && (key == VK_PRIOR || key == VK_NEXT)) {
    panel->SetFunctionsSwitch(key == VK_PRIOR ? 1 : 0);
  } else if (panel && key == VK_INSERT && !body->Cells->TestFlags(cell.x, cell.y, kCellReadOnly)) {
    // Holding Insert walks down the column switching its variables.
    panel->ToggleCurrent();
    if (cell.y + 1 < body->Rows()) {
      body->SetActiveCell(cell.x, cell.y + 1);
      ShowCellState(TPoint(cell.x, cell.y + 1));
    }
  }
  Refresh();
}

void TSurfacesTable::GetCellColors(int column, int row, const char* text, COLORREF& textColor,
                                   COLORREF& background) {
  TWinDirectTable::GetCellColors(column, row, text, textColor, background);
  const bool readOnly = body && row < body->Rows() && column < body->Columns() &&
                        body->Cells->TestFlags(column, row, kCellReadOnly);
  if (background == kWhite && readOnly) background = kReadOnlyGrey;
  const TSystemPropertiesFolder& folder = *page_->PropertiesFolder();
  const TSystemImage& system = *folder.system;
  if (row < 0 || row >= system.Count()) return;
  if (CellHidesMore(*system.Surface(row), column)) textColor = kRed;
  const char* variable = column == kRadiusColumn ? "R" : column == kThicknessColumn ? "T" : nullptr;
  if (variable && folder.optimizationMarks &&
      folder.optimizationMarks->IsVariable(variable, row, system.CurrentConfiguration)) {
    textColor = kMarkedVariableText;
    background = kMarkedVariableBackground;
  }
}

void TSurfacesTable::CmAdd() {
  page_->CommitTable(0);
  TSystemImage& system = *page_->PropertiesFolder()->system;
  TEditSurface* added;
  if (system.Count() > 0) {
    const TSurface& last = *system.Surface(system.Count() - 1);
    const DPOINT3 o = last.GetOrigin();
    added = new TEditSurface(o.x, o.y, 0.0, last.General.Glass.c_str(), 2.0 * last.General.DextY);
  } else {
    added = new TEditSurface(0.0, 0.0, 0.0, "", 0.0);
  }
  system.AddSurface(added);
  page_->PropertiesFolder()->SystemChanged();
  ShowCellState(TPoint(body->ActiveColumn, body->ActiveRow));
}

void TSurfacesTable::CmInsert() {
  page_->CommitTable(0);
  TSystemImage& system = *page_->PropertiesFolder()->system;
  const int r = body->ActiveRow;
  TEditSurface* inserted;
  if (r < system.Count()) {
    const TSurface& at = *system.Surface(r);
    const DPOINT3 o = at.GetOrigin();
    const char* glass = r > 0 ? system.Surface(r - 1)->General.Glass.c_str() : "1.";
    inserted = new TEditSurface(o.x, o.y, 0.0, glass, 2.0 * at.General.DextY);
    system.InsertSurface(inserted, r);
  } else {
    system.AddSurface(new TEditSurface(0.0, 0.0, 0.0, "1.", 0.0));
  }
  page_->PropertiesFolder()->SystemChanged();
  ShowCellState(TPoint(body->ActiveColumn, body->ActiveRow));
}

void TSurfacesTable::CmDelete() {
  TSystemPropertiesFolder& folder = *page_->PropertiesFolder();
  folder.CommitCurrentPage();
  TSystemImage& system = *folder.system;
  const int r = body->ActiveRow;
  if (r >= system.Count() || system.Count() < 2) {
    Refresh();
    return;
  }
  system.DeleteSurface(r);
  folder.SystemChanged();
  ShowCellState(TPoint(body->ActiveColumn, body->ActiveRow));
}

void TSurfacesTable::CmCut() {
  TSystemPropertiesFolder& folder = *page_->PropertiesFolder();
  TSystemImage& system = *folder.system;
  const int r = body->ActiveRow;
  if (r >= system.Count() || system.Count() < 2) {
    // Nothing to cut: the row is only copied.
    CmCopy();
    Refresh();
    return;
  }
  page_->CommitTable(0);
  CmCopy();
  system.DeleteSurface(r);
  folder.SystemChanged();
  ShowCellState(TPoint(body->ActiveColumn, body->ActiveRow));
}

void TSurfacesTable::CmPaste() {
  if (ClipboardEmpty()) return;
  TWinDirectTable::CmPaste();
  // The pasted texts are the user's: they are written as typed ones are.
  page_->CommitTable(0);
  page_->FillTable();
  ShowCellState(TPoint(body->ActiveColumn, body->ActiveRow));
}
