#include "properties/report_file.h"
#include "properties/windows/print_system_properties.h"

#include <cstdio>

#include "foundation/path_utilities.h"
#include "optics/system/optical_system.h"
#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/win/system_metrics.h"
#include "platform/win/window.h"
#include "properties/system_report.h"
#include "resources/properties_ids.h"
#include "ui/graphs/graph_window.h"
#include "ui/graphs/o_font.h"
#include "ui/printing/direct_print.h"

namespace {

constexpr int kTitleHeight = 25, kTitleWeight = 700;
constexpr int kTableHeight = 30;
constexpr int kPlainWeight = 400;
constexpr double kTitleSize = 4.5, kTableSize = 4.0;  // mm
constexpr int kCentredTitle = 6, kRightOf = 2, kLeftOf = 0;
constexpr int kTableX = 50;
// Vertical room of a title and between pictures (report units).
constexpr int kTitleStep = 20, kPictureGap = 30;
constexpr int kFramed = 1, kUnframed = 0;

}  // namespace

DEFINE_RESPONSE_TABLE1(TPrintSystemProperties, TColorDlg)
  EV_COMMAND(IDOK, CmPrint),
END_RESPONSE_TABLE;

TPrintSystemProperties::TPrintSystemProperties(TWindow* parent, const TOpticalSystem& system,
                                               TReportPictures* pictures)
    : TColorDlg(parent, "PrintSystemProperties"), system_(system), pictures_(pictures) {}

void TPrintSystemProperties::AskInSystemFolder(TPrinter& printer) const {
  // Without a print queue the user is asked where the PDF goes: beside the
  // system first.
  if (SendToQueue) printer.SetOutputDirectory(GetFileDirectory(system_.Name));
}

void TPrintSystemProperties::SetupWindow() {
  TColorDlg::SetupWindow();
  ::CheckDlgButton(HWindow, IDC_PRINT_TABLE, BST_CHECKED);
  SetFontToChildren(GetHandle(), nullptr);
}

bool TPrintSystemProperties::PrintPictures() {
  auto chosen = [&](int id) { return ::IsDlgButtonChecked(HWindow, id) == BST_CHECKED; };
  TGraphWindow* scheme = pictures_ && chosen(IDC_PRINT_SCHEME) ? pictures_->SchemeView() : nullptr;
  TGraphWindow* curves[2] = {nullptr, nullptr};
  if (pictures_ && chosen(IDC_PRINT_ABERRATIONS))
    for (int i = 0; i < 2; ++i) curves[i] = pictures_->AberrationGraph(i);
  TGraphWindow* spot = pictures_ && chosen(IDC_PRINT_SPOT) ? pictures_->SpotGraph() : nullptr;
  if (!scheme && !curves[0] && !spot) return true;
  TOFont title("Arial", kTitleHeight, 0, 0);
  title.SetWeight(kTitleWeight);
  TDirectPrint printer(this, "System Properties");
  printer.SendToQueue = SendToQueue;
  AskInSystemFolder(printer);
  printer.SetFlags(kCentredTitle);
  printer.SetFont(&title, static_cast<float>(kTitleSize), 0.0f, kPlainWeight);
  const int x = GetSystemMetrics(SM_CXFULLSCREEN) / 2;
  int y = 0;
  auto height = [](TGraphWindow* w) {
    RECT r{};
    ::GetClientRect(w->GetHandle(), &r);
    return static_cast<int>(r.bottom - r.top);
  };
  if (scheme) {
    printer.AddTextF(x, y, "Optical System");
    y += kTitleStep;
    printer.AddPicture(scheme, x, y, kFramed);
    printer.SetFlags(kCentredTitle);
    y += height(scheme) + kPictureGap;
  }
  if (curves[0]) {
    printer.AddTextF(x, y, "Aberrations");
    printer.SetFlags(kCentredTitle);
    y += kTitleStep;
    printer.AddPicture(curves[0], x - 10, y, kUnframed);
    printer.SetFlags(kRightOf);
    if (curves[1]) printer.AddPicture(curves[1], x + 10, y, kUnframed);
    printer.SetFlags(kLeftOf);
    y += height(curves[0]) + kPictureGap;
  }
  if (spot) {
    printer.AddTextF(x, y, "Spot diagram");
    printer.SetFlags(kCentredTitle);
    y += kTitleStep;
    printer.AddPicture(spot, x, y, kUnframed);
  }
  if (!printer.Print()) return false;
  documents_.push_back(printer.GetOutputFile());
  return true;
}

bool TPrintSystemProperties::PrintTable() {
  const std::string file = ReportFileName();
  const std::string report = SystemReportText(system_);
  if (!WriteTextFile(file, report)) {
    const std::string text = "The report could not be written:\n" + file;
    MessageBox(text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  TOFont courier("Courier New", kTableHeight, 0, 0);
  TDirectPrint printer(this, "System Properties");
  printer.SendToQueue = SendToQueue;
  AskInSystemFolder(printer);
  printer.SetFlags(kCentredTitle);
  printer.SetRuleChar('=');
  printer.AddText(file.c_str(), kTableX, 0);
  printer.SetFont(&courier, static_cast<float>(kTableSize), 0.0f, kPlainWeight);
  if (!printer.Print()) return false;
  documents_.push_back(printer.GetOutputFile());
  return true;
}

bool TPrintSystemProperties::Print() {
  documents_.clear();
  bool ok = PrintPictures();
  if (::IsDlgButtonChecked(HWindow, IDC_PRINT_TABLE) == BST_CHECKED) ok = PrintTable() && ok;
  CloseWindow(IDOK);
  return ok;
}
