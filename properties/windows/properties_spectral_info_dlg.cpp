#include "properties/windows/properties_spectral_info_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "optics/image/system_image.h"
#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/win/window.h"
#include "properties/cell_number_text.h"
#include "properties/windows/cell_font.h"
#include "properties/windows/spectral_table.h"
#include "properties/windows/system_properties_folder.h"
#include "resources/properties_ids.h"
#include "ui/glass/glass_folder.h"
#include "ui/tables/cell_values.h"
#include "ui/tables/table_body.h"

namespace {

constexpr int kColumns = TSpectralTable::kColumns;
// Room for two rows of lines at least, as the page always had.
constexpr int kMinimumLines = 10;
// The line a system without a spectrum gets (micrometres).
constexpr TSpectralInfo kDefaultLine{0.54, 1.0};
// The search for the line nearest the working wavelength starts this far.
constexpr double kFarAway = 1000.0;

// Lines rounded up to whole rows of five.
int RoomFor(int lines) { return std::max(kMinimumLines, (lines + kColumns - 1) / kColumns * kColumns); }

std::string WorkText(double lambda) {
  char text[32];
  std::snprintf(text, sizeof text, "%-7.3g", lambda);
  return TrimmedText(text);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TPropertiesSpectralInfoDlg, TPropertiesPage)
  EV_COMMAND(IDC_SPECTRAL_MONOCHROME, UpdateWorkWavelength),
END_RESPONSE_TABLE;

TPropertiesSpectralInfoDlg::TPropertiesSpectralInfoDlg(TSystemPropertiesFolder* folder)
    : TPropertiesPage(folder, "PropertiesSpectralInfo") {}

void TPropertiesSpectralInfoDlg::BuildTable(int lines) {
  const int room = RoomFor(lines);
  if (!wavelengths_.Allocate(room, 1) || !weights_.Allocate(room, 1) || !numbers_.Allocate(kColumns, 1) ||
      !shown_.Allocate(2 * room, 1))
    return;
  for (int c = 0; c < kColumns; ++c) numbers_[c] = std::to_string(c + 1);
  if (table_) {
    table_->Destroy();
    delete table_;
    table_ = nullptr;
  }
  const int rows = 2 * room / kColumns;
  table_ = new TSpectralTable(this, IDC_SPECTRAL_GRID, rows, NewCellFont());
  if (!table_->Create()) {
    delete table_;
    table_ = nullptr;
    return;
  }
  table_->Body()->SetColors(RGB(0, 0, 0), RGB(255, 255, 255));
  table_->SetCornerTitle("#");
  table_->AddColumn(kTitleRecord, nullptr, numbers_.Data(), kColumns, kElementString, "%-4s", 0);
  for (int p = 0; p < rows / 2; ++p) {
    table_->AddColumn(2 * p, " Lambda ", wavelengths_.Data() + p * kColumns, kColumns, kElementString, "%8s", 0);
    table_->AddColumn(2 * p + 1, " Weight ", weights_.Data() + p * kColumns, kColumns, kElementString, "%7s", 0);
  }
  table_->LayoutTable(0, 0);
  table_->SetShowZeros(0);
}

int TPropertiesSpectralInfoDlg::EnterPage() {
  Refresh();
  return 1;
}

int TPropertiesSpectralInfoDlg::LeavePage() {
  Commit(0);
  if (TGlassFolder* chooser = folder_->glassFolder) chooser->UpdateGlassList();
  return 1;
}

void TPropertiesSpectralInfoDlg::Refresh() {
  if (!HWindow) return;
  TSystemImage& system = System();
  Mem<TSpectralInfo>& spectrum = system.Info.Spectrum;
  if (spectrum.Count() == 0 && spectrum.Allocate(1, 1)) spectrum[0] = kDefaultLine;
  const int count = spectrum.Count();
  if (!table_ || Capacity() < count) BuildTable(count);
  if (!table_) return;
  int nearest = 0;
  double best = kFarAway;
  for (int e = 0; e < Capacity(); ++e) {
    std::string wavelength, weight;
    if (e < count) {
      const TSpectralInfo& line = spectrum[e];
      wavelength = line.wavelength == 0.0 ? "" : CellNumberText("%8g", line.wavelength);
      weight = line.weight == 0.0 ? "" : CellNumberText("%7.2g", line.weight);
      const double distance = std::fabs(system.Info.LambdaW - line.wavelength);
      if (distance < best) {
        best = distance;
        nearest = e;
      }
    }
    wavelengths_[e] = wavelength;
    weights_[e] = weight;
    Shown(2 * e) = wavelength;
    Shown(2 * e + 1) = weight;
  }
  table_->TransferToTable();
  table_->Body()->ClearChangedFlags();
  shownMonochrome_ = system.Info.MonochromeSystem ? 1 : 0;
  ::CheckDlgButton(HWindow, IDC_SPECTRAL_MONOCHROME, shownMonochrome_ ? BST_CHECKED : BST_UNCHECKED);
  if (shownMonochrome_) table_->Body()->SetActiveCell(nearest % kColumns, 2 * (nearest / kColumns));
  ShowWorkWavelength(false);
}

void TPropertiesSpectralInfoDlg::UpdateWorkWavelength() { ShowWorkWavelength(true); }

void TPropertiesSpectralInfoDlg::ShowWorkWavelength(bool write) {
  if (!HWindow || !table_) return;
  TSystemImage& system = System();
  const int count = system.Info.Spectrum.Count();
  const bool monochrome = ::IsDlgButtonChecked(HWindow, IDC_SPECTRAL_MONOCHROME) == BST_CHECKED;
  double lambda = system.Info.LambdaW;
  if (monochrome && count > 0) {
    // The wavelength and the weight cell of a line both choose it.
    const TWinTableEdit& body = *table_->Body();
    const int e = std::min(kColumns * (body.ActiveRow / 2) + body.ActiveColumn, count - 1);
    lambda = system.Info.Spectrum[e].wavelength;
  }
  ::SetDlgItemText(HWindow, IDC_SPECTRAL_WORK, WorkText(lambda).c_str());
  const int mono = monochrome ? 1 : 0;
  if (!write || (lambda == system.Info.LambdaW && mono == system.Info.MonochromeSystem)) return;
  system.Info.LambdaW = lambda;
  system.Info.MonochromeSystem = mono;
  // The cells may hold typed lines not yet written: they are not refilled.
  folder_->DraftEdited();
}

int TPropertiesSpectralInfoDlg::Commit(int) {
  if (!HWindow || !table_) return 1;
  table_->Refresh();
  table_->TransferFromTable();
  const int room = Capacity();
  const Mem<TSpectralInfo>& stored = System().Info.Spectrum;
  const int count = stored.Count();
  bool changed = false;
  // Places past the spectrum are empty, not the default line.
  std::vector<TSpectralInfo> lines(static_cast<std::size_t>(room), TSpectralInfo{0.0, 0.0});
  auto refuse = [this](const std::string& what) {
    MessageBox((what + "\n\nThe spectrum was left as it was.").c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
    return 0;
  };
  for (int e = 0; e < room; ++e) {
    const std::string texts[2] = {TrimmedText(wavelengths_[e]), TrimmedText(weights_[e])};
    TSpectralInfo& line = lines[static_cast<std::size_t>(e)];
    double* values[2] = {&line.wavelength, &line.weight};
    for (int k = 0; k < 2; ++k) {
      const std::string name = std::string(k == 0 ? "Wavelength " : "Weight ") + std::to_string(e + 1);
      if (texts[k] == TrimmedText(Shown(2 * e + k))) {
        // A cell shows its value rounded to the column's digits: one nobody
        // touched keeps the value it stands for.
        if (e < count) *values[k] = k == 0 ? stored[e].wavelength : stored[e].weight;
        continue;
      }
      changed = true;
      if (!ReadCellNumber(texts[k], values[k])) return refuse(name + " is not a number:\n\"" + texts[k] + "\"");
    }
    // An empty cell is a line left out; a negative wavelength is a mistake,
    // not a way of leaving a line and its weight out.
    if (line.wavelength < 0.0) return refuse("Wavelength " + std::to_string(e + 1) + " must be above 0:\n\"" + texts[0] + "\"");
  }
  const int mono = ::IsDlgButtonChecked(HWindow, IDC_SPECTRAL_MONOCHROME) == BST_CHECKED ? 1 : 0;
  if (!changed && mono == shownMonochrome_) return 1;
  // A wavelength given twice counts once; lines without a wavelength are
  // left out, also from the range the working wavelength is kept in.
  std::vector<TSpectralInfo> kept;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    TSpectralInfo line = lines[i];
    if (line.wavelength <= 0.0) continue;
    bool repeated = false;
    for (std::size_t j = 0; j < i; ++j) repeated = repeated || lines[j].wavelength == line.wavelength;
    if (repeated) continue;
    if (line.weight == 0.0) line.weight = 1.0;
    kept.push_back(line);
  }
  if (kept.empty()) kept.push_back(kDefaultLine);
  TSystemImage& system = System();
  Mem<TSpectralInfo> spectrum;
  if (!spectrum.Allocate(static_cast<int>(kept.size()), 1)) return 0;
  double shortest = kept[0].wavelength, longest = kept[0].wavelength;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    spectrum[i] = kept[i];
    shortest = std::min(shortest, kept[i].wavelength);
    longest = std::max(longest, kept[i].wavelength);
  }
  system.Info.Spectrum = spectrum;
  system.Info.LambdaW = std::clamp(system.Info.LambdaW, shortest, longest);
  system.Info.MonochromeSystem = mono;
  SystemChanged();
  return 1;
}
