#include "properties/properties_aspherical_dlg.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "optics/image/system_image.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/message_box.h"
#include "platform/win/window.h"
#include "properties/cell_font.h"
#include "properties/cell_number_text.h"
#include "properties/coefficient_table.h"
#include "properties/system_properties_folder.h"
#include "resources/properties_ids.h"
#include "ui/tables/table_body.h"

namespace {

constexpr int kCount = TCoefficientTable::kCount;
constexpr COLORREF kTabMarked = RGB(255, 0, 0);
constexpr COLORREF kTabPlain = RGB(0, 0, 0);

const char* const kTypeNames[] = {"Plane",
                                  "Sphere",
                                  "Aspheric of 2nd power",
                                  "Aspheric of heigh power (type 1)",
                                  "Aspheric of heigh power (type 2)",
                                  "Aspheric international (standard)",
                                  "Cylinder",
                                  "Tor",
                                  "Tor (ring)"};
constexpr int kTypeCount = 9;

bool HasZones(const TSurface& s) { return s.RasterZones.nx * s.RasterZones.ny != 0; }
// The shapes a surface with lens arrays may have.
bool AllowedWithZones(int type) { return type == ShapePlane || type == ShapeSphere || type == ShapeCylinder; }

bool IsPolynomial(int t) { return t == ShapeAsphereType1 || t == ShapeAsphereType2 || t == ShapeAsphereStandard; }
bool IsTorus(int t) { return t == ShapeTorus || t == ShapeRingTorus; }

// The cells a type uses and their titles.
struct TypeCells {
  int editable;
  const char* titles[5];
};

TypeCells CellsOf(int type) {
  switch (type) {
    case ShapeSphere:
    case ShapeCylinder:
      return {1, {"R", "", "", "", ""}};
    case ShapeConic:
      return {2, {"R", "e2", "", "", ""}};
    case ShapeTorus:
      return {2, {"Rm", "Rs", "", "", ""}};
    case ShapeRingTorus:
      return {3, {"Rm", "R0", "e2", "", ""}};
    case ShapeAsphereType1:
    case ShapeAsphereType2:
    case ShapeAsphereStandard:
      return {kCount, {"1", "2", "3", "4", "5"}};
    default:
      return {0, {"", "", "", "", ""}};
  }
}

void Warn(HWND owner, const std::string& text, UINT icon = MB_ICONEXCLAMATION) {
  MessageBox(owner, text.c_str(), "Warning", MB_OK | icon);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TPropertiesAsphericalDlg, TPropertiesPage)
  EV_CHILD_NOTIFY(IDC_ASPHERIC_TYPE, CBN_SELCHANGE, FillCoefficients),
END_RESPONSE_TABLE;

TPropertiesAsphericalDlg::TPropertiesAsphericalDlg(TSystemPropertiesFolder* folder)
    : TPropertiesPage(folder, "PropertiesAspherical") {}

void TPropertiesAsphericalDlg::SetupWindow() {
  TPropertiesPage::SetupWindow();
  if (!texts_.Allocate(kCount, 1) || !titles_.Allocate(TCoefficientTable::kColumns, 1) ||
      !shown_.Allocate(kCount, 1))
    return;
  table_ = new TCoefficientTable(this, folder_, IDC_ASPHERIC_GRID, texts_.data, titles_.data, NewCellFont(), "A");
  if (!table_->Create()) {
    delete table_;
    table_ = nullptr;
  }
  SendDlgItemMessage(IDC_ASPHERIC_TYPE, CB_RESETCONTENT);
  for (const char* name : kTypeNames)
    SendDlgItemMessage(IDC_ASPHERIC_TYPE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
}

int TPropertiesAsphericalDlg::ChosenType() const {
  const LRESULT t = SendDlgItemMessage(IDC_ASPHERIC_TYPE, CB_GETCURSEL);
  return t >= 0 && t < kTypeCount ? static_cast<int>(t) : ShapePlane;
}

int TPropertiesAsphericalDlg::EnterPage() {
  if (System().Count() == 0) return 1;
  const int i = CurrentSurface();
  if (i < 0) return 0;
  const TSurface& s = *System().Surface(i);
  if (HasZones(s) && !AllowedWithZones(s.GetType())) {
    Warn(HWindow, "Aspheric can't be selected for surface with microlens arrays.", MB_ICONINFORMATION);
    return 0;
  }
  RefreshType();
  return 1;
}

void TPropertiesAsphericalDlg::RefreshType() {
  const int i = CurrentSurface();
  if (i < 0 || !HWindow) return;
  char number[16];
  std::snprintf(number, sizeof number, "%-d", i + 1);
  ::SetDlgItemText(HWindow, IDC_SURFACE_NUMBER, number);
  const TSurface& s = *System().Surface(i);
  const int type = s.GetType() >= 0 && s.GetType() < kTypeCount ? s.GetType() : ShapePlane;
  SendDlgItemMessage(IDC_ASPHERIC_TYPE, CB_SETCURSEL, static_cast<WPARAM>(type));
  // Shapes belong to every configuration: they are edited in the first.
  ::EnableWindow(GetDlgItem(IDC_ASPHERIC_TYPE), System().CurrentConfiguration == 0);
  shownType_ = type;
  FillCoefficients();
  folder_->DrawTabs();
}

void TPropertiesAsphericalDlg::FillCoefficients() {
  const int i = CurrentSurface();
  if (i < 0 || !table_) return;
  const TSurface& s = *System().Surface(i);
  const int t = ChosenType();
  if (HasZones(s) && !AllowedWithZones(t)) {
    Warn(HWindow, "For surface with microlens arrays \n    the types are allowable:\n\n    plane, sphere, cylinder.",
         MB_ICONINFORMATION);
    SendDlgItemMessage(IDC_ASPHERIC_TYPE, CB_SETCURSEL, static_cast<WPARAM>(s.GetType()));
    return;
  }
  double c[kCount] = {};
  int n = 0;
  const double r = s.General.R;
  if (t == ShapeSphere || t == ShapeCylinder) {
    n = 1;
    c[0] = r;
  } else if (t == ShapeConic) {
    n = 2;
    c[0] = r;
    c[1] = s.General.Ex;
  } else if (IsPolynomial(t) || IsTorus(t)) {
    const int stored = s.GetAsphericCoefficients(nullptr);
    if (stored <= kCount) s.GetAsphericCoefficients(c);
    n = std::min(stored, kCount);
    if (IsTorus(t)) {
      if (n == 0) n = 3;
      c[0] = r;
    } else {
      n = std::max(n, 1);
      // The first coefficient carries the radius.
      if (t == ShapeAsphereType1)
        c[0] = -2.0 * r;
      else if (r != 0.0)
        c[0] = t == ShapeAsphereType2 ? 1.0 / (2.0 * r) : 1.0 / r;
    }
  }
  shownValues_.assign(c, c + kCount);
  for (int k = 0; k < kCount; ++k) {
    texts_.data[k] = k < n ? CellNumberText("%15.7g", c[k]) : std::string();
    shown_.data[k] = texts_.data[k];
  }
  const TypeCells cells = CellsOf(t);
  const bool base = System().CurrentConfiguration == 0;
  for (int k = 0; k < kCount; ++k) table_->SetCoefficientReadOnly(k, !base || k >= cells.editable);
  for (int col = 0; col < TCoefficientTable::kColumns; ++col) titles_.data[col] = cells.titles[col];
  table_->TransferToTable();
  table_->Body()->ClearChangedFlags();
}

int TPropertiesAsphericalDlg::CommitCoefficients(int) {
  const int i = CurrentSurface();
  if (i < 0 || !table_) return 1;
  table_->Refresh();
  table_->TransferFromTable();
  TSurface& s = *System().Surface(i);
  // Surfaces with lens arrays keep their shape here: the lens-array page
  // owns it.
  if (HasZones(s)) return 1;
  const int t = ChosenType();
  bool changed = t != shownType_;
  for (int k = 0; k < kCount; ++k)
    if (TrimmedText(texts_.data[k]) != TrimmedText(shown_.data[k])) changed = true;
  if (!changed) return 1;
  // The list ends at the last filled cell; empty cells before it are zeros.
  double c[kCount] = {};
  int n = 0;
  for (int k = 0; k < kCount; ++k) {
    const std::string text = TrimmedText(texts_.data[k]);
    if (text.empty()) continue;
    // A cell nobody touched keeps the value its rounded text stands for.
    if (text == TrimmedText(shown_.data[k]) && static_cast<std::size_t>(k) < shownValues_.size())
      c[k] = shownValues_[static_cast<std::size_t>(k)];
    else if (!ReadCellNumber(text, &c[k])) {
      Warn(HWindow, "Coefficient " + std::to_string(k + 1) + " is not a number:\n\"" + text +
                        "\"\n\nThe surface was left as it was.");
      return 0;
    }
    n = k + 1;
  }
  if (IsTorus(t)) {
    // A torus given no second radius is round in both sections.
    if (TrimmedText(texts_.data[1]).empty()) c[1] = c[0];
    n = 3;
  }
  // A plane needs no coefficient; every other type at least its first.
  const bool ok = t == ShapePlane || (n >= 1 && TrimmedText(texts_.data[0]) != "");
  // SetAspheric changes nothing when it refuses.
  if (!ok || !s.SetAspheric(t, c, n)) {
    Warn(HWindow, "Error in coefficient aspheric specification\n\nThe surface was left as it was.");
    return 0;
  }
  if ((t == ShapeSphere || t == ShapeCylinder) && s.General.R == 0.0) s.SetAspheric(ShapePlane, c, 0);
  shownType_ = s.GetType();
  for (int k = 0; k < kCount; ++k) shown_.data[k] = texts_.data[k];
  shownValues_.assign(c, c + kCount);
  SystemChanged();
  return 1;
}

void TPropertiesAsphericalDlg::MarkTab() {
  const int i = CurrentSurface();
  if (i < 0) return;
  const TSurface& s = *System().Surface(i);
  const bool marked = s.GetAsphericCoefficients(nullptr) > 0 && s.GetType() != ShapePlane && s.GetType() != ShapeSphere;
  folder_->SetTabColors(this, marked ? kTabMarked : kTabPlain, marked ? kTabMarked : kTabPlain);
}

int TPropertiesAsphericalDlg::LeavePage() {
  if (CurrentSurface() >= 0) CommitCoefficients();
  MarkTab();
  return 1;
}
