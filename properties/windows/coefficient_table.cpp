#include "properties/windows/coefficient_table.h"


#include <string>

#include "optics/image/system_image.h"
#include "platform/win/virtual_keys.h"
#include "properties/folder_optimization.h"
#include "properties/optimization_marks.h"
#include "properties/windows/system_properties_folder.h"
#include "resources/properties_ids.h"
#include "ui/tables/cell_values.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_item.h"
#include "ui/tables/table_store.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kReadOnlyGrey = RGB(240, 240, 240);
// Pixels: twelve characters of the cell font.
constexpr int kColumnWidth = 86;
const char* const kRowTitles[TCoefficientTable::kRows] = {" 1- 5 ", " 6-10 ", "11-15 ", "16-20 "};

}  // namespace

TCoefficientTable::TCoefficientTable(TWindow* page, TSystemPropertiesFolder* folder, int controlId,
                                     STRING* texts, STRING* titles, TFont* cellFont, const char* variable)
    : TWinDirectTable(page, controlId, kColumns, kRows, kPerRowTable, cellFont),
      folder_(folder),
      texts_(texts),
      titles_(titles),
      variable_(variable) {}

void TCoefficientTable::SetupWindow() {
  TWinDirectTable::SetupWindow();
  Body()->SetColors(RGB(0, 0, 0), kWhite);
  AddColumn(kTitleRecord, nullptr, titles_, kColumns, kElementString, "%s", 0);
  for (int r = 0; r < kRows; ++r)
    AddColumn(r, kRowTitles[r], texts_ + r * kColumns, kColumns, kElementString, "%15s", 0);
  LayoutTable(0, 0);
  // Five columns across the page, not fifteen characters each.
  for (int c = 0; c < kColumns; ++c) Body()->SetColumnWidth(c, kColumnWidth);
  Body()->RecalcTotals();
  SetShowZeros(0);
}

void TCoefficientTable::CellLButtonDown(const TPoint& cell) { ShowCellState(cell); }

void TCoefficientTable::CellKeyDown(UINT key, const TPoint& cell) {
  if (key == VK_RETURN) {
    folder_->PostMessage(WM_COMMAND, IDC_PROPERTIES_APPLY, 0);
    return;
  }
  ShowCellState(cell);
  TFolderOptimization* panel = folder_->OpenOptimization();
  if (!panel || key != VK_INSERT || !body || body->Cells->TestFlags(cell.x, cell.y, kCellReadOnly)) return;
  // Holding Insert walks through the coefficients row by row.
  panel->ToggleCurrent();
  const int k = cell.y * kColumns + cell.x + 1;
  if (k >= kCount) return;
  body->SetActiveCell(k % kColumns, k / kColumns);
  ShowCellState(TPoint(k % kColumns, k / kColumns));
  Refresh();
}

void TCoefficientTable::ShowCellState(const TPoint& cell) {
  TFolderOptimization* panel = folder_->OpenOptimization();
  const int surface = folder_->SelectedSurface();
  const int k = cell.y * kColumns + cell.x;
  if (!panel || surface < 0 || cell.x < 0 || cell.y < 0 || k >= kCount) return;
  panel->SetCurrentParameter(variable_ + std::to_string(k + 1), surface);
}

void TCoefficientTable::GetCellColors(int column, int row, const char* text, COLORREF& textColor,
                                      COLORREF& background) {
  TWinDirectTable::GetCellColors(column, row, text, textColor, background);
  if (background == kWhite && body && column < body->Columns() && row < body->Rows() &&
      body->Cells->TestFlags(column, row, kCellReadOnly))
    background = kReadOnlyGrey;
  const TOptimizationMarks* marks = folder_->optimizationMarks;
  const int surface = folder_->SelectedSurface();
  const std::string name = variable_ + std::to_string(row * kColumns + column + 1);
  if (marks && surface >= 0 && marks->IsVariable(name, surface, folder_->system->CurrentConfiguration)) {
    textColor = kMarkedVariableText;
    background = kMarkedVariableBackground;
  }
}

void TCoefficientTable::SetCoefficientReadOnly(int k, bool readOnly) {
  if (!body || k < 0 || k >= kCount) return;
  if (readOnly)
    body->Cells->SetFlags(k % kColumns, k / kColumns, kCellReadOnly);
  else
    body->Cells->ClearFlags(k % kColumns, k / kColumns, kCellReadOnly);
}
