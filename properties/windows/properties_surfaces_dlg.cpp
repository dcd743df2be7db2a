#include "properties/windows/properties_surfaces_dlg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <strings.h>

#include "editor/windows/edit_surface.h"
#include "foundation/geometry.h"
#include "optics/image/system_image.h"
#include "optics/image/system_queries.h"
#include "optics/system/surface_placement.h"
#include "optics/system/system_preparation.h"
#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/framework/gdi_object.h"
#include "platform/gdi/gdi.h"
#include "platform/system/beep_sounds.h"
#include "platform/system/mul_div.h"
#include "platform/win/message_beep.h"
#include "platform/win/win.h"
#include "properties/cell_number_text.h"
#include "properties/windows/cell_font.h"
#include "properties/windows/properties_general_info_dlg.h"
#include "properties/windows/pupil_properties_dlg.h"
#include "properties/windows/surface_bound_dlg.h"
#include "properties/windows/surfaces_table.h"
#include "properties/windows/system_properties_folder.h"
#include "resources/properties_ids.h"
#include "ui/glass/glass_folder.h"
#include "ui/tables/cell_edit.h"
#include "ui/tables/cell_values.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_item.h"
#include "ui/tables/table_store.h"

namespace {

constexpr int kMinimumRows = 10;
// Rows past the last surface, where new surfaces are typed.
constexpr int kSpareRows = 10;
constexpr COLORREF kMarkedBackground = RGB(255, 255, 0);
// A diameter that is missing is written as this, so that no bound is 0.
constexpr double kMissingDiameter = 1e-5;
// Thickness changes below this move nothing (mm).
constexpr double kThicknessTolerance = 0.001;

const char* const kTitles[] = {"Radius", "Glass", "Thickness", "Dext", "Dint", "More"};
const char* const kFormats[] = {"%15s", "%16s", "%10s", "%8s", "%8s", "%3s"};
// Pixels: room for the formats' widths in the cell font, so that all six
// columns fit the page.
const int kWidths[] = {84, 92, 68, 56, 56, 30};

STRING NumberText(const char* format, int number) {
  char text[32];
  std::snprintf(text, sizeof text, format, number);
  return text;
}

std::string IndexText(double index) {
  char text[32];
  std::snprintf(text, sizeof text, "%-9.6f", index);
  return TrimmedText(text);
}

// What the glass column shows of a surface.
std::string GlassText(const TGeneralParameters& general, int showIndex) {
  if (general.IsMirror()) return "Refl";
  if (showIndex || general.Glass.empty()) return IndexText(general.NAfter);
  return general.Glass;
}

// A typed glass name as the catalogs know it: no blanks, lower case.
STRING TypedGlass(const std::string& typed) {
  STRING glass;
  for (char c : typed)
    if (c != ' ') glass += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return glass;
}

// True when the preparation finds the glass: a catalog's glass, an index,
// a mirror, or no name at all (air).
bool KnownGlass(const TOpticalSystem& system, const STRING& glass) {
  if (glass.empty()) return true;
  TSurface probe;
  probe.General.Glass = glass;
  return probe.SetGlass(system.Info.LambdaW, system.Info.Temperature, system.Info.Pressure) != 0;
}

std::string RadiusText(double r) { return r == 0.0 ? "Infinite" : CellNumberText("%15.4f", r); }

// Zeros show as empty cells.
std::string LengthText(const char* format, double v) { return v == 0.0 ? "" : CellNumberText(format, v); }

// A typed radius: "Infinite" (in any case) or nothing is a plane.
bool ReadRadius(const std::string& text, double* r) {
  const std::string t = TrimmedText(text);
  if (strcasecmp(t.c_str(), "Infinite") == 0) {
    *r = 0.0;
    return true;
  }
  return ReadCellNumber(t, r);
}

std::string MoreText(const TOpticalSystem& system, int i) {
  const TSurface& s = *system.Surface(i);
  std::string more;
  if (s.Hoe) more += 'H';
  if (s.Shape().Aspheric()) more += 'A';
  if (s.RasterZones.Count() > 0) more += 'M';
  const int shift = GetSurfaceShiftFlags(system, i, system.Info.Coord);
  if (shift & SurfaceTilted) more += 'T';
  if (shift & SurfaceDecentred) more += 'D';
  return more;
}

// The radius with the rules the types keep: a sphere of radius 0 is a plane,
// a plane given a radius a sphere; the coefficient carrying the radius of
// the numeric shapes follows it.
void WriteRadius(TSurface& s, double r) {
  s.General.TypeAspher = s.Shape().ShapeWithRadius(s, r);
  s.SetRadius(r);
}

void WriteDext(TGeneralParameters& g, double dext) {
  g.DextY = dext / 2.0;
  if (g.DextX == 0.0) g.DextX = kMissingDiameter;
  if (g.BoundTypeExt == BoundRound || g.BoundTypeExt == BoundSquare) g.DextX = g.DextY;
}

void WriteDint(TGeneralParameters& g, double dint) {
  g.DintY = dint / 2.0;
  if (g.DintY == 0.0 || g.DintX == 0.0) g.BoundTypeInt = BoundRound;
}

// Moves surfaces i + 1 .. last so that surface i + 1 lies t from surface i,
// along the line between them (along surface i's axis when they coincide).
void SetGap(TOpticalSystem& system, int i, int last, double t) {
  const DPOINT3 a = system.Surface(i)->GetOrigin();
  const DPOINT3 b = system.Surface(i + 1)->GetOrigin();
  const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
  DPOINT3 u = d == 0.0 ? system.Surface(i)->LocalToGlobal(1.0, 0.0, 0.0, 1) : DPOINT3{dx / d, dy / d, dz / d};
  double change = t - d;
  if (std::fabs(change) < kThicknessTolerance) return;
  for (int j = i + 1; j <= last; ++j) {
    const DPOINT3 o = system.Surface(j)->GetOrigin();
    system.Surface(j)->SetOrigin(o.x + change * u.x, o.y + change * u.y, o.z + change * u.z);
  }
}

void Warn(HWND owner, const std::string& text) {
  MessageBox(owner, text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TPropertiesSurfacesDlg, TPropertiesPage)
  EV_COMMAND(IDC_SURFACES_GLASS, CmGlass),
  EV_COMMAND(IDC_SURFACES_ADD, CmAdd),
  EV_COMMAND(IDC_SURFACES_INSERT, CmInsert),
  EV_COMMAND(IDC_SURFACES_DELETE, CmDelete),
  EV_COMMAND(CM_SHOW_REFRACTION_INDEX, CmShowIndex),
  EV_COMMAND(IDC_SURFACES_GENERAL, CmGeneral),
  EV_COMMAND(IDC_SURFACES_PUPIL, CmPupil),
  EV_COMMAND(CM_EXTERNAL_BOUND, CmExternalBound),
  EV_COMMAND(CM_INTERNAL_BOUND, CmInternalBound),
END_RESPONSE_TABLE;

TPropertiesSurfacesDlg::TPropertiesSurfacesDlg(TSystemPropertiesFolder* folder)
    : TPropertiesPage(folder, "PropertiesSurfaces") {}

void TPropertiesSurfacesDlg::SetupWindow() {
  TPropertiesPage::SetupWindow();
  FillTable();
}

int TPropertiesSurfacesDlg::EnterPage() {
  // The pupil dialog belongs to this page: it shows with it.
  if (folder_->pupilDialog) folder_->pupilDialog->Show(SW_SHOW);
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
  if (folder_->pupilDialog) folder_->pupilDialog->Show(SW_HIDE);
  return 1;
}

int TPropertiesSurfacesDlg::DextAutoSet() const {
  return HWindow && ::IsDlgButtonChecked(HWindow, IDC_SURFACES_DEXT_AUTO) == BST_CHECKED ? 1 : 0;
}

void TPropertiesSurfacesDlg::SetDextAutoSet(int on) {
  if (HWindow) ::CheckDlgButton(HWindow, IDC_SURFACES_DEXT_AUTO, on ? BST_CHECKED : BST_UNCHECKED);
}

void TPropertiesSurfacesDlg::BuildTable(int rows) {
  if (!rowTitles_.Allocate(rows, 1)) return;
  for (Mem<STRING>& texts : texts_)
    if (!texts.Allocate(rows, 1)) return;
  shown_.assign(static_cast<std::size_t>(rows) * kColumns, std::string());
  if (table_) {
    table_->Destroy();
    delete table_;
    table_ = nullptr;
  }
  table_ = new TSurfacesTable(this, IDC_SURFACES_GRID, rows, NewCellFont());
  if (!table_->Create()) {
    delete table_;
    table_ = nullptr;
    return;
  }
  table_->Body()->SetColors(RGB(0, 0, 0), RGB(255, 255, 255));
  table_->SetHighlightColors(RGB(0, 0, 0), kMarkedBackground);
  table_->AddColumn(kTitleRecord, "N", rowTitles_.Data(), rows, kElementString, "%5s", 0);
  for (int c = 0; c < kColumns; ++c)
    table_->AddColumn(c, kTitles[c], texts_[c].Data(), rows, kElementString, kFormats[c],
                      kWidths[c]);
  table_->LayoutTable(0, 0);
  table_->SetShowZeros(0);
  RestoreGridFont();
}

void TPropertiesSurfacesDlg::FillTable() {
  TSystemImage& system = *folder_->system;
  const int count = system.Count();
  // The grid grows with the system and keeps rows to type new surfaces in.
  if (!table_ || Rows() < count + 1) BuildTable(std::max(count + kSpareRows, kMinimumRows));
  if (!table_) return;
  TWinTableEdit& body = *table_->Body();
  const int rows = Rows();
  // Glasses and shapes belong to every configuration: they are edited in the
  // first; the others change only the gaps in front of their elements.
  const bool baseConfiguration = system.CurrentConfiguration == 0;
  body.SetReadOnly(!baseConfiguration);
  if (!baseConfiguration) {
    for (int e = 0; e < system.ElementCount(); ++e) {
      const TOpticalElement& element = system.Elements[e];
      const int k = element.Count() > 0 ? system.IndexOfSurface(element.Surface(0)) : -1;
      if (k > 0 && k - 1 < body.Rows()) body.Cells->ClearFlags(kThicknessColumn, k - 1, kCellReadOnly);
    }
  } else if (showIndex_) {
    body.SetColumnReadOnly(kGlassColumn, true);
  }
  table_->MarkRow(-1);
  for (int i = 0; i < rows; ++i) {
    std::string cells[kColumns];
    if (i < count) {
      const TSurface& s = *system.Surface(i);
      cells[kRadiusColumn] = RadiusText(s.General.R);
      cells[kGlassColumn] = GlassText(s.General, showIndex_);
      if (i + 1 < count) cells[kThicknessColumn] = LengthText("%10.4f", Length(GetSurfacePosition(system, i + 1, i, 0)));
      const double dext = s.General.DextY > 0.0 ? 2.0 * s.General.DextY : kMissingDiameter;
      cells[kDextColumn] = LengthText("%8.3f", dext);
      cells[kDintColumn] = LengthText("%8.3f", 2.0 * s.General.DintY);
      cells[kMoreColumn] = MoreText(system, i);
      if (s.EditData && s.EditData->Selected) table_->MarkRow(i);
    }
    rowTitles_[i] = i < count ? NumberText("%d", i + 1) : STRING();
    for (int c = 0; c < kColumns; ++c) {
      texts_[c][i] = cells[c];
      Shown(c, i) = cells[c];
    }
  }
  const int stop = system.Info.StopIndex;
  if (stop >= 0 && stop < count)
    rowTitles_[stop] = NumberText(system.Info.AutoSetPupilParameters == 1 ? "As %d" : "Ap %d", stop + 1);
  table_->TransferToTable();
  body.ClearChangedFlags();
}

int TPropertiesSurfacesDlg::CommitTable(int ask) {
  if (!table_) return 1;
  RefreshTableWindow();
  table_->TransferFromTable();
  TSystemImage& system = *folder_->system;
  const int count = system.Count();
  const int rows = Rows();
  auto text = [&](int c, int r) { return TrimmedText(texts_[c][r]); };
  auto changed = [&](int c, int r) { return r >= count || text(c, r) != TrimmedText(Shown(c, r)); };
  auto blank = [&](int r) {
    for (int c = 0; c < kMoreColumn; ++c)
      if (!text(c, r).empty()) return false;
    return true;
  };
  int n = count;
  for (int r = count; r < rows; ++r)
    if (!blank(r)) n = r + 1;
  // Everything is checked before anything is written: a refused grid
  // changes nothing.
  for (int r = count; r < n; ++r)
    if (blank(r)) {
      Warn(HWindow, "Row " + std::to_string(r + 1) +
                        " is empty.\n\nFill it in or clear the rows below it:\nno new surface was written.");
      return 0;
    }
  struct RowValues {
    double radius = 0, thickness = 0, dext = 0, dint = 0;
  };
  std::vector<RowValues> values(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    RowValues& v = values[static_cast<std::size_t>(r)];
    const struct {
      int column;
      double* value;
    } numbers[] = {{kThicknessColumn, &v.thickness}, {kDextColumn, &v.dext}, {kDintColumn, &v.dint}};
    bool ok = !changed(kRadiusColumn, r) || ReadRadius(text(kRadiusColumn, r), &v.radius);
    int bad = ok ? -1 : kRadiusColumn;
    for (const auto& number : numbers)
      if (bad < 0 && changed(number.column, r) && !ReadCellNumber(text(number.column, r), number.value))
        bad = number.column;
    if (bad >= 0) {
      Warn(HWindow, std::string(kTitles[bad]) + " of surface " + std::to_string(r + 1) + " is not a number:\n\"" +
                        text(bad, r) + "\"\n\nNothing was written.");
      return 0;
    }
    // An emptied gap, or none given in front of a new surface, would put
    // two surfaces on one vertex: a gap is given, never taken as 0.
    const bool gapWritten = r + 1 < n && (r + 1 >= count || changed(kThicknessColumn, r));
    if (gapWritten && text(kThicknessColumn, r).empty()) {
      Warn(HWindow, "Thickness of surface " + std::to_string(r + 1) +
                        " is empty.\n\nType the distance to the next surface:\nnothing was written.");
      return 0;
    }
  }
  // A glass no catalog knows would be traced as air and saved into a file
  // that cannot be read back: the surface keeps the glass it had.
  std::vector<char> unknownGlass(static_cast<std::size_t>(n), 0);
  std::vector<std::string> unknown;
  for (int r = 0; r < n && !showIndex_; ++r) {
    const std::string glass = TypedGlass(text(kGlassColumn, r));
    if (!changed(kGlassColumn, r) || KnownGlass(system, glass)) continue;
    unknownGlass[static_cast<std::size_t>(r)] = 1;
    if (std::find(unknown.begin(), unknown.end(), glass) == unknown.end()) unknown.push_back(glass);
  }
  if (!unknown.empty()) {
    std::string list;
    for (const std::string& glass : unknown) list += (list.empty() ? "" : ", ") + glass;
    Warn(HWindow, "These glasses are absent or not transparent:\n" + list + "\n\nThe surfaces keep the glasses they had.");
  }
  bool written = false;
  for (int r = count; r < n; ++r) {
    system.AddSurface(new TEditSurface(0.0, 0.0, 0.0, "1.", 0.0));
    written = true;
  }
  int result = 1;
  for (int r = 0; r < n; ++r) {
    TSurface& s = *system.Surface(r);
    const RowValues& v = values[static_cast<std::size_t>(r)];
    if (changed(kRadiusColumn, r)) {
      WriteRadius(s, v.radius);
      written = true;
    }
    if (changed(kGlassColumn, r) && !showIndex_ && !unknownGlass[static_cast<std::size_t>(r)]) {
      // Only typed names are written: a shown index or a name in capitals
      // stays as the file has it.
      s.General.Glass = TypedGlass(text(kGlassColumn, r));
      written = true;
    }
    if (changed(kDextColumn, r)) {
      double dext = v.dext;
      if (dext == 0.0) {
        result = 0;
        dext = kMissingDiameter;
      }
      WriteDext(s.General, dext);
      written = true;
    }
    if (changed(kDintColumn, r)) {
      WriteDint(s.General, v.dint);
      written = true;
    }
  }
  // Gaps: an existing gap moves the surfaces behind it; a new surface is
  // placed on the axis of the one before it, on the side the light goes
  // after the mirrors before it.
  double sign = 1.0;
  for (int i = 0; i + 1 < n; ++i) {
    if (system.Surface(i)->General.IsMirror()) sign = -sign;
    const double t = std::fabs(values[static_cast<std::size_t>(i)].thickness);
    if (i + 1 < count) {
      if (!changed(kThicknessColumn, i)) continue;
      SetGap(system, i, n - 1, t);
    } else {
      SetSurfacePosition(system, i + 1, i, sign * t, 0.0, 0.0, 0);
    }
    written = true;
  }
  table_->Body()->ClearChangedFlags();
  const int glassesKept = unknown.empty() ? 1 : 0;
  if (!written) {
    // The refused names give way to the glasses kept.
    if (!glassesKept) FillTable();
    return result && glassesKept;
  }
  // What was written is what the grid shows from now on.
  folder_->SystemChanged(ask);
  if (result == 0 && ask && !DextAutoSet()) {
    if (::MessageBox(HWindow, "All Dext should be determined!\n\n     Determine it?", "Warning",
                   MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
      SetDextAutoSet(1);
    ::UpdateWindow(HWindow);
  }
  return result && glassesKept;
}

int TPropertiesSurfacesDlg::GetCurrentRow() const { return table_ ? table_->Body()->ActiveRow : 0; }

void TPropertiesSurfacesDlg::SetCurrentRow(int row) {
  if (table_ && row >= 0 && row < Rows()) table_->Body()->SetActiveCell(table_->Body()->ActiveColumn, row);
}

void TPropertiesSurfacesDlg::RefreshTableWindow() {
  if (table_) table_->Refresh();
}

void TPropertiesSurfacesDlg::RestoreGridFont() {
  TWinTableEdit* body = table_ ? table_->Body() : nullptr;
  if (body && body->Editor && body->CellFont)
    body->Editor->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(body->CellFont->GetHandle()), TRUE);
}

void TPropertiesSurfacesDlg::CmAdd() {
  if (table_) table_->CmAdd();
}

void TPropertiesSurfacesDlg::CmInsert() {
  if (table_) table_->CmInsert();
}

void TPropertiesSurfacesDlg::CmDelete() {
  if (table_) table_->CmDelete();
}

void TPropertiesSurfacesDlg::CmGeneral() {
  // The editor's window owns it; a folder of its own owns it without one.
  TWindow* owner = folder_->Parent ? folder_->Parent : folder_;
  TPropertiesGeneralInfoDlg::Open(folder_->session, owner, folder_);
}

void TPropertiesSurfacesDlg::CmPupil() {
  if (TPupilPropertiesDlg* open = folder_->pupilDialog) {
    bool changed = false;
    if (!open->Commit(&changed)) return;
    if (changed) folder_->SystemChanged();
    open->Destroy();
    delete open;
    folder_->pupilDialog = nullptr;
    return;
  }
  auto* dialog = new TPupilPropertiesDlg(folder_, folder_->system);
  if (!dialog->Create()) {
    delete dialog;
    return;
  }
  folder_->pupilDialog = dialog;
  RECT folder, pupil;
  ::GetWindowRect(folder_->HWindow, &folder);
  ::GetWindowRect(dialog->HWindow, &pupil);
  folder_->pupilOffset = TPoint(pupil.left - folder.left, pupil.top - folder.top);
}

void TPropertiesSurfacesDlg::EditBound(int which) {
  CommitTable(0);
  const int row = GetCurrentRow();
  if (row < 0 || row >= folder_->system->Count()) return;
  TSurfaceBoundDlg dialog(folder_, folder_->system, row, which, [this] { folder_->SystemChanged(); });
  dialog.Execute();
}

void TPropertiesSurfacesDlg::CmShowIndex() {
  CommitTable(0);
  showIndex_ = !showIndex_;
  FillTable();
}

void TPropertiesSurfacesDlg::CmGlass() {
  TSystemImage& system = *folder_->system;
  const int row = GetCurrentRow();
  if (row < 0) {
    MessageBeep(kDefaultBeep);
    return;
  }
  // The chooser needs a surface in the active row.
  while (table_ && system.Count() <= row) table_->CmAdd();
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
