#include "properties/properties_surfaces_dlg.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "optics/image/system_image.h"
#include "optics/system/system_preparation.h"
#include "platform/framework/gdi_object.h"
#include "platform/gdi/gdi.h"
#include "platform/system/beep_sounds.h"
#include "platform/system/mul_div.h"
#include "platform/win/message_beep.h"
#include "platform/win/win.h"
#include "properties/system_properties_folder.h"
#include "resources/properties_ids.h"
#include "ui/glass/glass_folder.h"
#include "ui/tables/cell_edit.h"
#include "ui/tables/cell_values.h"
#include "ui/tables/direct_table.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_item.h"
#include "ui/tables/table_store.h"

namespace {

constexpr int kMinimumRows = 10;
// The cells ask for 6 points of "MS Sans Serif", a raster face whose smallest
// size is 8 points: they always showed at 8 points, as tall as the text of
// the dialog around them. The scalable face standing in for it is asked for
// that size.
constexpr int kCellPoints = 8;
constexpr int kPointsPerInch = 72;
constexpr int kGlassColumn = 0;
constexpr COLORREF kMarkedBackground = RGB(255, 255, 0);

STRING NumberText(const char* format, int number) {
  char text[32];
  std::snprintf(text, sizeof text, format, number);
  return text;
}

// What the glass column shows of a surface.
STRING GlassText(const TGeneralParameters& general) {
  if (general.IsMirror()) return "Refl";
  if (!general.Glass.empty()) return general.Glass;
  char text[32];
  std::snprintf(text, sizeof text, "%-9.6f", general.NAfter);
  return text;
}

// A typed glass name as the catalogs know it: no blanks, lower case.
STRING TypedGlass(const std::string& typed) {
  STRING glass;
  for (char c : typed)
    if (c != ' ') glass += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return glass;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TPropertiesSurfacesDlg, TBookMarkDlg)
  EV_COMMAND(IDC_SURFACES_GLASS, CmGlass),
END_RESPONSE_TABLE;

TPropertiesSurfacesDlg::TPropertiesSurfacesDlg(TSystemPropertiesFolder* folder)
    : TBookMarkDlg(folder, "PropertiesSurfaces"), folder_(folder) {}

void TPropertiesSurfacesDlg::SetupWindow() {
  TBookMarkDlg::SetupWindow();
  FillTable();
}

int TPropertiesSurfacesDlg::EnterPage() {
  FillTable();
  // The page opens on the surface the editor has selected.
  const TSystemImage& system = *folder_->system;
  for (int i = 0; table_ && i < system.Count(); ++i) {
    const TEditSurfaceData* edit = system.Surface(i)->EditData;
    if (edit && edit->Selected) {
      table_->Body()->SetActiveCell(0, i);
      break;
    }
  }
  return 1;
}

int TPropertiesSurfacesDlg::LeavePage() {
  CommitTable(0);
  return 1;
}

void TPropertiesSurfacesDlg::BuildTable(int rows) {
  if (!rowTitles_.Allocate(rows, 1) || !glassTexts_.Allocate(rows, 1)) return;
  if (table_) {
    table_->Destroy();
    delete table_;
    table_ = nullptr;
  }
  HDC screen = GetDC(nullptr);
  const int height = MulDiv(-kCellPoints, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
  ReleaseDC(nullptr, screen);
  table_ = new TWinDirectTable(this, IDC_SURFACES_GRID, 1, rows, kPerColumnTable,
                               new TFont("MS Sans Serif", height));
  if (!table_->Create()) {
    delete table_;
    table_ = nullptr;
    return;
  }
  table_->Body()->SetColors(RGB(0, 0, 0), RGB(255, 255, 255));
  table_->SetHighlightColors(RGB(0, 0, 0), kMarkedBackground);
  table_->AddColumn(kTitleRecord, "N", rowTitles_.data, rows, kElementString, "%5s", 0);
  table_->AddColumn(kGlassColumn, "Glass", glassTexts_.data, rows, kElementString, "%16s", 0);
  table_->LayoutTable(0, 0);
  table_->SetShowZeros(0);
}

void TPropertiesSurfacesDlg::FillTable() {
  TSystemImage& system = *folder_->system;
  const int count = system.Count();
  if (!table_ || rowTitles_.nx * rowTitles_.ny < count) BuildTable(std::max(count, kMinimumRows));
  if (!table_) return;
  // Glasses belong to every configuration: they are edited in the first.
  table_->Body()->SetReadOnly(system.CurrentConfiguration != 0);
  table_->MarkRow(-1);
  const int rows = rowTitles_.nx * rowTitles_.ny;
  for (int i = 0; i < rows; ++i) {
    rowTitles_.data[i] = i < count ? NumberText("%d", i + 1) : STRING();
    glassTexts_.data[i] = i < count ? GlassText(system.Surface(i)->General) : STRING();
    const TEditSurfaceData* edit = i < count ? system.Surface(i)->EditData : nullptr;
    if (edit && edit->Selected) table_->MarkRow(i);
  }
  const int stop = system.Info.StopIndex;
  if (stop >= 0 && stop < count)
    rowTitles_.data[stop] = NumberText(system.Info.AutoSetPupilParameters == 1 ? "As %d" : "Ap %d", stop + 1);
  table_->TransferToTable();
  table_->Body()->ClearChangedFlags();
}

int TPropertiesSurfacesDlg::CommitTable(int ask) {
  if (!table_) return 1;
  RefreshTableWindow();
  table_->TransferFromTable();
  TSystemImage& system = *folder_->system;
  const int count = std::min(system.Count(), rowTitles_.nx * rowTitles_.ny);
  // Only typed names are written: a shown index or a name in capitals stays
  // as the file has it.
  int written = 0;
  for (int i = 0; i < count; ++i) {
    if (!table_->Body()->Cells->TestFlags(kGlassColumn, i, kCellChanged)) continue;
    system.Surface(i)->General.Glass = TypedGlass(glassTexts_.data[i]);
    ++written;
  }
  table_->Body()->ClearChangedFlags();
  if (written == 0) return 1;
  folder_->edited = 1;
  system.BumpRevision();
  PrepareSystem(system, system.Info.LambdaW, 1, ask);
  system.BuildElements();
  return 1;
}

int TPropertiesSurfacesDlg::GetCurrentRow() const { return table_ ? table_->Body()->ActiveRow : 0; }

void TPropertiesSurfacesDlg::RefreshTableWindow() {
  if (table_) table_->Refresh();
}

void TPropertiesSurfacesDlg::RestoreGridFont() {
  TWinTableEdit* body = table_ ? table_->Body() : nullptr;
  if (body && body->Editor && body->CellFont)
    body->Editor->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(body->CellFont->GetHandle()), TRUE);
}

void TPropertiesSurfacesDlg::CmGlass() {
  TSystemImage& system = *folder_->system;
  const int row = GetCurrentRow();
  if (row < 0 || row >= system.Count()) {
    MessageBeep(kDefaultBeep);  // no surface to choose a glass for
    return;
  }
  if (TGlassFolder* open = folder_->glassFolder) {
    open->Show(SW_SHOW);
    open->SelectPage(0);
    return;
  }
  // The chooser closed before has no window left.
  delete chooser_;
  chooser_ = new TGlassFolder(this, &system, row, &ChooserTab, folder_);
  folder_->glassFolder = chooser_;
  chooser_->Create();
}
