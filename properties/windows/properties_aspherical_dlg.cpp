#include "properties/windows/properties_aspherical_dlg.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "optics/image/system_image.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/message_box.h"
#include "platform/win/window.h"
#include "properties/cell_number_text.h"
#include "properties/windows/cell_font.h"
#include "properties/windows/coefficient_table.h"
#include "properties/windows/system_properties_folder.h"
#include "resources/properties_ids.h"
#include "ui/tables/table_body.h"

namespace {

constexpr int kCount = TCoefficientTable::kCount;
constexpr COLORREF kTabMarked = RGB(255, 0, 0);
constexpr COLORREF kTabPlain = RGB(0, 0, 0);

// The shapes a surface with lens arrays may have.
bool AllowedWithZones(int type) { return ShapeOf(type).CarriesLensArrays(); }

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
  table_ = new TCoefficientTable(this, folder_, IDC_ASPHERIC_GRID, texts_.Data(), titles_.Data(), NewCellFont(), "A");
  if (!table_->Create()) {
    delete table_;
    table_ = nullptr;
  }
  SendDlgItemMessage(IDC_ASPHERIC_TYPE, CB_RESETCONTENT);
  for (int code = 0; code < kShapeCodes; ++code)
    SendDlgItemMessage(IDC_ASPHERIC_TYPE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ShapeOf(code).Labels().name));
}

int TPropertiesAsphericalDlg::ChosenType() const {
  const LRESULT t = SendDlgItemMessage(IDC_ASPHERIC_TYPE, CB_GETCURSEL);
  return t >= 0 && t < kShapeCodes ? static_cast<int>(t) : ShapePlane;
}

int TPropertiesAsphericalDlg::EnterPage() {
  if (System().Count() == 0) return 1;
  const int i = CurrentSurface();
  if (i < 0) return 0;
  const TSurface& s = *System().Surface(i);
  if (s.HasZones() && !AllowedWithZones(s.GetType())) {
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
  const int type = s.GetType() >= 0 && s.GetType() < kShapeCodes ? s.GetType() : ShapePlane;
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
  if (s.HasZones() && !AllowedWithZones(t)) {
    Warn(HWindow, "For surface with microlens arrays \n    the types are allowable:\n\n    plane, sphere, cylinder.",
         MB_ICONINFORMATION);
    SendDlgItemMessage(IDC_ASPHERIC_TYPE, CB_SETCURSEL, static_cast<WPARAM>(s.GetType()));
    return;
  }
  double c[kCount] = {};
  const TSurfaceShape& shape = ShapeOf(t);
  const int n = shape.EditorCoefficients(s, c, kCount);
  shownValues_.assign(c, c + kCount);
  for (int k = 0; k < kCount; ++k) {
    texts_[k] = k < n ? CellNumberText("%15.7g", c[k]) : std::string();
    shown_[k] = texts_[k];
  }
  const TShapeLabels& cells = shape.Labels();
  const int editable = cells.editable == kEveryCell ? kCount : cells.editable;
  const bool base = System().CurrentConfiguration == 0;
  for (int k = 0; k < kCount; ++k) table_->SetCoefficientReadOnly(k, !base || k >= editable);
  for (int col = 0; col < TCoefficientTable::kColumns; ++col) titles_[col] = cells.titles[col];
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
  if (s.HasZones()) return 1;
  const int t = ChosenType();
  bool changed = t != shownType_;
  for (int k = 0; k < kCount; ++k)
    if (TrimmedText(texts_[k]) != TrimmedText(shown_[k])) changed = true;
  if (!changed) return 1;
  // The list ends at the last filled cell; empty cells before it are zeros.
  double c[kCount] = {};
  int n = 0;
  for (int k = 0; k < kCount; ++k) {
    const std::string text = TrimmedText(texts_[k]);
    if (text.empty()) continue;
    // A cell nobody touched keeps the value its rounded text stands for.
    if (text == TrimmedText(shown_[k]) && static_cast<std::size_t>(k) < shownValues_.size())
      c[k] = shownValues_[static_cast<std::size_t>(k)];
    else if (!ReadCellNumber(text, &c[k])) {
      Warn(HWindow, "Coefficient " + std::to_string(k + 1) + " is not a number:\n\"" + text +
                        "\"\n\nThe surface was left as it was.");
      return 0;
    }
    n = k + 1;
  }
  n = ShapeOf(t).CompleteEditorCoefficients(c, n, !TrimmedText(texts_[1]).empty());
  const bool ok = !ShapeOf(t).NeedsCoefficient() || (n >= 1 && TrimmedText(texts_[0]) != "");
  // SetAspheric changes nothing when it refuses.
  if (!ok || !s.SetAspheric(t, c, n)) {
    Warn(HWindow, "Error in coefficient aspheric specification\n\nThe surface was left as it was.");
    return 0;
  }
  if (ShapeOf(t).EditedShape(c) != t) s.SetAspheric(ShapeOf(t).EditedShape(c), c, 0);
  shownType_ = s.GetType();
  for (int k = 0; k < kCount; ++k) shown_[k] = texts_[k];
  shownValues_.assign(c, c + kCount);
  SystemChanged();
  return 1;
}

void TPropertiesAsphericalDlg::MarkTab() {
  const int i = CurrentSurface();
  if (i < 0) return;
  const TSurface& s = *System().Surface(i);
  const bool marked = s.GetAsphericCoefficients(nullptr) > 0 && s.Shape().Aspheric();
  folder_->SetTabColors(this, marked ? kTabMarked : kTabPlain, marked ? kTabMarked : kTabPlain);
}

int TPropertiesAsphericalDlg::LeavePage() {
  if (CurrentSurface() >= 0) CommitCoefficients();
  MarkTab();
  return 1;
}
