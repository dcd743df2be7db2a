#include "properties/windows/properties_holographic_dlg.h"

#include <cstdio>
#include <string>

#include "optics/image/system_image.h"
#include "platform/controls/message_box.h"
#include "platform/win/window.h"
#include "properties/cell_number_text.h"
#include "properties/windows/cell_font.h"
#include "properties/windows/coefficient_table.h"
#include "properties/windows/holographic_zones_dlg.h"
#include "properties/windows/system_properties_folder.h"
#include "resources/properties_ids.h"
#include "ui/tables/table_body.h"

namespace {

constexpr int kCount = TCoefficientTable::kCount;
constexpr COLORREF kTabMarked = RGB(255, 0, 0);
constexpr COLORREF kTabPlain = RGB(0, 0, 0);
// A new element: unit scale, first order, two phase levels.
constexpr double kDefaultScale = 1.0;
constexpr int kDefaultOrder = 1;
constexpr int kDefaultQuantum = 2;

bool HasZones(const TSurface& s) { return s.RasterZones.Count() != 0; }

}  // namespace

DEFINE_RESPONSE_TABLE1(TPropertiesHOEDlg, TPropertiesPage)
  EV_COMMAND(IDC_HOE_ZONES, CmZones),
END_RESPONSE_TABLE;

TPropertiesHOEDlg::TPropertiesHOEDlg(TSystemPropertiesFolder* folder)
    : TPropertiesPage(folder, "PropertiesHOE"), fields_(&HWindow) {}

void TPropertiesHOEDlg::SetupWindow() {
  TPropertiesPage::SetupWindow();
  if (!texts_.Allocate(kCount, 1) || !titles_.Allocate(TCoefficientTable::kColumns, 1) ||
      !shown_.Allocate(kCount, 1))
    return;
  for (int c = 0; c < TCoefficientTable::kColumns; ++c) titles_[c] = std::to_string(c + 1);
  table_ = new TCoefficientTable(this, folder_, IDC_HOE_GRID, texts_.Data(), titles_.Data(), NewCellFont(), "H");
  if (!table_->Create()) {
    delete table_;
    table_ = nullptr;
  }
}

int TPropertiesHOEDlg::EnterPage() {
  const int i = CurrentSurface();
  if (i < 0) return 0;
  if (HasZones(*System().Surface(i))) {
    MessageBox("HOE can't be selected for surface with microlens arrays.", "Warning", MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  Refresh();
  return 1;
}

void TPropertiesHOEDlg::Refresh() {
  const int i = CurrentSurface();
  if (i < 0 || !HWindow || !table_) return;
  const TSurface& s = *System().Surface(i);
  char number[16];
  std::snprintf(number, sizeof number, "%-d", i + 1);
  ::SetDlgItemText(HWindow, IDC_SURFACE_NUMBER, number);
  THOEParameters hoe;
  hoe.Mhxy = kDefaultScale;
  hoe.Wlh = System().Info.LambdaW;
  hoe.pD = kDefaultOrder;
  hoe.Quantum = kDefaultQuantum;
  if (s.Hoe) hoe = *s.Hoe;
  quantum_ = hoe.Quantum;
  fields_.Show(IDC_HOE_WAVELENGTH, hoe.Wlh, "%g");
  fields_.Show(IDC_HOE_SCALE, hoe.Mhxy, "%g");
  fields_.Show(IDC_HOE_ORDER, hoe.pD, "%.0f");
  const int n = hoe.Vh.Count();
  shownValues_.assign(static_cast<std::size_t>(kCount), 0.0);
  for (int k = 0; k < kCount; ++k) {
    if (k < n) shownValues_[static_cast<std::size_t>(k)] = hoe.Vh[k];
    texts_[k] = k < n && hoe.Vh[k] != 0.0 ? CellNumberText("%12g", hoe.Vh[k]) : std::string();
    shown_[k] = texts_[k];
  }
  // The phase belongs to every configuration: it is edited in the first.
  const bool base = System().CurrentConfiguration == 0;
  for (int k = 0; k < kCount; ++k) table_->SetCoefficientReadOnly(k, !base);
  table_->TransferToTable();
  table_->Body()->ClearChangedFlags();
  folder_->DrawTabs();
}

bool TPropertiesHOEDlg::ReadElement(THOEParameters* hoe, int* n) {
  table_->Refresh();
  table_->TransferFromTable();
  auto refuse = [&](const std::string& what, const std::string& text) {
    const std::string message = what + " is not a number:\n\"" + text + "\"\n\nThe surface was left as it was.";
    MessageBox(message.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
    return false;
  };
  double order = 0.0;
  if (!fields_.Read(IDC_HOE_WAVELENGTH, &hoe->Wlh)) return refuse("Registr. lambda", fields_.Text(IDC_HOE_WAVELENGTH));
  if (!fields_.Read(IDC_HOE_SCALE, &hoe->Mhxy)) return refuse("Scale", fields_.Text(IDC_HOE_SCALE));
  if (!fields_.Read(IDC_HOE_ORDER, &order) || order != static_cast<int>(order))
    return refuse("Difrac. order", fields_.Text(IDC_HOE_ORDER));
  hoe->pD = static_cast<int>(order);
  hoe->Quantum = quantum_;
  double c[kCount] = {};
  *n = 0;
  for (int k = 0; k < kCount; ++k) {
    const std::string text = TrimmedText(texts_[k]);
    // A cell nobody touched keeps the value its rounded text stands for.
    if (text == TrimmedText(shown_[k]) && static_cast<std::size_t>(k) < shownValues_.size())
      c[k] = shownValues_[static_cast<std::size_t>(k)];
    else if (!ReadCellNumber(text, &c[k]))
      return refuse("Coefficient " + std::to_string(k + 1), text);
    if (c[k] != 0.0) *n = k + 1;
  }
  if (!hoe->Vh.Allocate(kCount, 1)) return false;
  for (int k = 0; k < kCount; ++k) hoe->Vh[k] = c[k];
  return true;
}

int TPropertiesHOEDlg::Commit(int) {
  const int i = CurrentSurface();
  if (i < 0 || !HWindow || !table_) return 1;
  THOEParameters hoe;
  int n = 0;
  if (!ReadElement(&hoe, &n)) return 0;
  bool changed = fields_.Changed(IDC_HOE_WAVELENGTH) || fields_.Changed(IDC_HOE_SCALE) ||
                 fields_.Changed(IDC_HOE_ORDER);
  for (int k = 0; k < kCount; ++k)
    if (TrimmedText(texts_[k]) != TrimmedText(shown_[k])) changed = true;
  if (!changed) return 1;
  TSurface& s = *System().Surface(i);
  if (n == 0) {
    delete s.Hoe;
    s.Hoe = nullptr;
  } else {
    s.SetHOEParameters(&hoe, n);
  }
  for (int k = 0; k < kCount; ++k) shown_[k] = texts_[k];
  shownValues_.assign(hoe.Vh.Data(), hoe.Vh.Data() + kCount);
  SystemChanged();
  return 1;
}

void TPropertiesHOEDlg::MarkTab() {
  const int i = CurrentSurface();
  if (i < 0) return;
  const bool marked = System().Surface(i)->Hoe != nullptr;
  folder_->SetTabColors(this, marked ? kTabMarked : kTabPlain, marked ? kTabMarked : kTabPlain);
}

int TPropertiesHOEDlg::LeavePage() {
  if (CurrentSurface() >= 0) Commit();
  MarkTab();
  return 1;
}

void TPropertiesHOEDlg::CmZones() {
  const int i = CurrentSurface();
  if (i < 0 || !table_) return;
  THOEParameters hoe;
  int n = 0;
  if (!ReadElement(&hoe, &n) || n == 0) return;
  THOEZonesDlg zones(folder_, hoe, System().Surface(i)->General.DextY);
  zones.Execute();
}
