#include "properties/report_file.h"
#include "properties/windows/holographic_zones_dlg.h"

#include <string>

#include "foundation/number_formatting.h"
#include "platform/controls/message_box.h"
#include "properties/windows/cell_font.h"
#include "resources/properties_ids.h"
#include "ui/graphs/o_font.h"
#include "ui/printing/direct_print.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_header.h"
#include "ui/tables/table_store.h"
#include "ui/tables/table_window.h"

namespace {

constexpr int kColumns = 4;
const char* const kTitles[kColumns] = {"#", "H", "dH", "T = 1/dH"};
constexpr double kNegligible = 1e-8;
// The report's place on the page and the printers' fonts.
constexpr int kReportX = 50;
constexpr double kReportFontSize = 4.0;

}  // namespace

DEFINE_RESPONSE_TABLE1(THOEZonesDlg, TColorDlg)
  EV_COMMAND(IDC_ZONES_PRINT, EvPrint),
END_RESPONSE_TABLE;

THOEZonesDlg::THOEZonesDlg(TWindow* parent, const THOEParameters& hoe, double bound)
    : TColorDlg(parent, "ZonesHOE"), hoe_(hoe), bound_(bound) {}

void THOEZonesDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  SetFontToChildren(GetHandle(), nullptr);
  bool cut = false;
  zones_ = HoeZones(hoe_, bound_, kMaximumZones, &cut);
  table_ = new TTableWindow(this, IDC_ZONES_GRID, kColumns, std::max<int>(1, static_cast<int>(zones_.size())),
                            NewCellFont());
  if (!table_->Create()) {
    delete table_;
    table_ = nullptr;
  }
  if (table_) {
    for (int c = 0; c < kColumns; ++c) table_->ColumnHeader()->Titles->GetItem(c).text = kTitles[c];
    table_->Body()->SetReadOnly(true);
  }
  FillZones();
  if (cut) {
    const std::string text = "Only the first " + std::to_string(kMaximumZones) + " zones are shown.";
    MessageBox(text.c_str(), "Only", MB_OK);
  }
}

void THOEZonesDlg::FillZones() {
  if (!table_) return;
  TWinTableEdit& body = *table_->Body();
  body.ClearCells();
  for (std::size_t r = 0; r < zones_.size() && static_cast<int>(r) < body.Rows(); ++r) {
    const THoeZone& z = zones_[r];
    const int row = static_cast<int>(r);
    body.Cells->GetCell(0, row).text = IntToText(z.number);
    body.Cells->GetCell(1, row).text = DoubleToText(z.height, 8, 3, kNegligible);
    body.Cells->GetCell(2, row).text = DoubleToText(z.width, 8, 3, kNegligible);
    body.Cells->GetCell(3, row).text = DoubleToText(z.density, 8, 3, kNegligible);
  }
  table_->Refresh();
}

bool THOEZonesDlg::CmPrint() {
  const std::string file = ReportFileName();
  const std::string report = HoeZonesReport(zones_);
  if (!WriteTextFile(file, report)) {
    const std::string text = "The report could not be written:\n" + file;
    MessageBox(text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  TOFont courier("Courier New", 30, 0, 0);
  TDirectPrint printer(this, "HOE Zones");
  printer.SetFont(&courier, static_cast<float>(kReportFontSize), 0.0f, 400);
  printer.AddText(file.c_str(), kReportX, 0);
  return printer.Print();
}
