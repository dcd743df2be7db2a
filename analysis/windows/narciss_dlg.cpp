#include "analysis/windows/narciss_dlg.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "foundation/number_formatting.h"
#include "optics/image/system_image.h"
#include "platform/controls/control_colors.h"
#include "platform/controls/help_viewer.h"
#include "platform/controls/message_box.h"
#include "platform/framework/gauge.h"
#include "platform/gdi/gdi.h"
#include "platform/system/files.h"
#include "platform/system/program_directory.h"
#include "platform/win/message_beep.h"
#include "platform/win/win.h"
#include "resources/analysis_ids.h"
#include "ui/dialogs/dialog_utilities.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_header.h"
#include "ui/tables/table_store.h"

namespace {

constexpr COLORREF kTitleColor = RGB(0, 0, 128);
constexpr COLORREF kSurfaceColor = RGB(0, 128, 128);
constexpr COLORREF kEditText = RGB(0, 0, 127);
constexpr int kFontPoints = 8;
constexpr const char* kCaption = "Narciss message";

std::string Number(double v) { return DoubleToText(v, 8, 3, 1e-8); }

// The number a field holds, or false when it holds none.
bool ParseDouble(const std::string& text, double& out) {
  const char* begin = text.c_str();
  while (*begin == ' ') ++begin;
  if (*begin == '\0') return false;
  char* end = nullptr;
  errno = 0;
  std::strtod(begin, &end);
  if (end == begin) return false;
  out = TextToDouble(begin);
  return true;
}

}  // namespace

TMyTableWindow::~TMyTableWindow() = default;

void TMyTableWindow::GetCellColors(int column, int row, const char*, COLORREF& textColor,
                                   COLORREF&) {
  if (column == 0 && !(Body()->Cells->TestFlags(column, row, 2))) textColor = kSurfaceColor;
}

DEFINE_RESPONSE_TABLE1(TNarcissDlg, TColorDlg)
  EV_COMMAND(IDC_NARCISS_COMPUTE, CmCompute),
  EV_COMMAND(IDOK, CmClose),
  EV_COMMAND(IDCANCEL, CmClose),
  EV_COMMAND(IDC_HELP_BUTTON, CmHelp),
  EV_WM_CLOSE,
END_RESPONSE_TABLE;

TNarcissDlg::TNarcissDlg(TWindow* parent, TSystemImage* system, TNarcissParameters* parameters,
                         int turned)
    : TColorDlg(parent, "NarcissDlg"),
      system_(system),
      parameters_(parameters),
      turned_(turned) {}

TNarcissDlg::~TNarcissDlg() = default;

void TNarcissDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  // A row for every surface the scanner can have behind it and the total;
  // the table owns its font.
  const int rows = std::max(kMinimumRows, system_->Count() + 1);
  table_ = new TMyTableWindow(this, IDC_NARCISS_TABLE, TNarcissusTable::kColumns, rows,
                              new TTableFont("MS Sans Serif", -(kFontPoints * 96 / 72)));
  table_->Create();
  RECT place;
  ::GetWindowRect(GetDlgItem(IDC_NARCISS_TABLE), &place);
  POINT corner{place.left, place.top};
  ::ScreenToClient(GetHandle(), &corner);
  table_->MoveWindow(corner.x, corner.y, place.right - place.left, place.bottom - place.top, true);
  TWinTableEdit& body = *table_->Body();
  body.SetColors(kTitleColor, RGB(255, 255, 255));
  body.SetReadOnly(true);
  // The whole table area: ten rows under the titles.
  const TRect r = table_->GetClientRect();
  const int rowHeight = (r.Height() - 14) / 10;
  table_->SetHeaderHeight(r.Height() - 10 * rowHeight);
  body.SetRowHeights(rowHeight);
  const int width = (r.Width() - 40) / 5;
  body.SetColumnWidths(width);
  body.SetColumnWidth(0, r.Width() - 5 * width);
  result_.Titles = {"#sf", "-", "-", "-", "-", "-"};
  ShowTable();

  const TNarcissParameters& p = *parameters_;
  SetDlgItemText(IDC_NARCISS_HOUSING, Number(p.HousingTemperature).c_str());
  SetDlgItemText(IDC_NARCISS_SCENE, Number(p.SceneTemperature).c_str());
  SetDlgItemText(IDC_NARCISS_DETECTOR, Number(p.DetectorTemperature).c_str());
  SetDlgItemText(IDC_NARCISS_FRACTION, Number(p.Fraction).c_str());
  SetDlgItemText(IDC_NARCISS_BAND_MIN, Number(p.BandMin).c_str());
  SetDlgItemText(IDC_NARCISS_BAND_MAX, Number(p.BandMax).c_str());
  SetDlgItemText(IDC_NARCISS_SCANNER, IntToText(p.Scanner));
  SetDlgItemText(IDC_NARCISS_MAX_ANGLE, Number(p.MaxScanAngle).c_str());

  RECT frame;
  ::GetWindowRect(GetDlgItem(IDC_NARCISS_PROGRESS), &frame);
  POINT tl{frame.left, frame.top};
  ::ScreenToClient(GetHandle(), &tl);
  gauge_ = new TGauge(this, "%d %%", IDC_NARCISS_GAUGE, tl.x, tl.y, frame.right - frame.left,
                      frame.bottom - frame.top, true, 2);
  gauge_->Create();
  gauge_->SetRange(0, 100);
  gauge_->SetValue(0);
  SetFontToChildren(GetHandle(), nullptr);
}

void TNarcissDlg::SetControlColors() {
  TColorDlg::SetControlColors();
  if (CtlType == CTLCOLOR_EDIT) {
    TextColor = kEditText;
    BkColor = RGB(255, 255, 255);
  }
}

bool TNarcissDlg::ReadEdits(TNarcissParameters& p) {
  struct Field {
    int id;
    double* target;
  } fields[] = {{IDC_NARCISS_HOUSING, &p.HousingTemperature},
                {IDC_NARCISS_SCENE, &p.SceneTemperature},
                {IDC_NARCISS_DETECTOR, &p.DetectorTemperature},
                {IDC_NARCISS_FRACTION, &p.Fraction},
                {IDC_NARCISS_BAND_MIN, &p.BandMin},
                {IDC_NARCISS_BAND_MAX, &p.BandMax},
                {IDC_NARCISS_MAX_ANGLE, &p.MaxScanAngle}};
  char text[64];
  for (const Field& f : fields) {
    GetDlgItemText(f.id, text, sizeof text);
    if (!ParseDouble(text, *f.target)) {
      MessageBox("Incorrect number...", kCaption, MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
  }
  GetDlgItemText(IDC_NARCISS_SCANNER, text, sizeof text);
  double scanner = 0.0;
  if (!ParseDouble(text, scanner) || scanner < -1e9 || scanner > 1e9) {
    MessageBox("Incorrect set of scanner surface...", kCaption, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  p.Scanner = static_cast<int>(scanner);
  return true;
}

void TNarcissDlg::ShowTable() {
  TWinTableEdit& body = *table_->Body();
  body.ClearCells();
  // Rows are added when the system has more surfaces than the table rows.
  while (body.Rows() < static_cast<int>(result_.Cells.size())) table_->AppendRow("");
  TTable2<std::string>& titles = *table_->ColumnHeader()->Titles;
  for (int c = 0; c < TNarcissusTable::kColumns && c < titles.Count(); ++c)
    titles.GetItem(c).text = c < static_cast<int>(result_.Titles.size()) ? result_.Titles[c] : "-";
  for (size_t r = 0; r < result_.Cells.size(); ++r)
    for (int c = 0; c < TNarcissusTable::kColumns; ++c)
      body.Cells->GetCell(c, static_cast<int>(r)).text = result_.Cells[r][static_cast<size_t>(c)];
  body.Invalidate(true);
  table_->Refresh();
}

void TNarcissDlg::Enable(bool on) {
  EnableDlgItem(GetHandle(), IDC_NARCISS_COMPUTE, on);
  EnableDlgItem(GetHandle(), IDOK, on);
}

void TNarcissDlg::CmCompute() {
  TNarcissParameters p = *parameters_;
  if (!ReadEdits(p)) return;
  const std::string invalid = CheckNarcissParameters(*system_, p);
  if (!invalid.empty()) {
    MessageBox(invalid.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  running_ = 1;
  Enable(false);
  result_ = TNarcissusTable{};
  result_.Titles = {"#sf", "-", "-", "-", "-", "-"};
  ShowTable();
  table_->Body()->SetActiveCell(0, 0);
  gauge_->SetValue(0);
  const std::string message = ComputeNarcissusTable(*system_, p, turned_, result_, [this](int percent) {
    gauge_->SetValue(percent);
  });
  *parameters_ = p;
  ShowTable();
  if (!result_.Cells.empty())
    table_->Body()->SetActiveCell(0, static_cast<int>(result_.Cells.size()) - 1);
  running_ = 0;
  Enable(true);
  if (!message.empty()) MessageBox(message.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

void TNarcissDlg::CmClose() {
  if (running_) {
    MessageBeep(static_cast<UINT>(-1));
    return;
  }
  CloseWindow(IDOK);
}

void TNarcissDlg::EvClose() { CmClose(); }

void TNarcissDlg::CmHelp() {
  WinHelp(GetHandle(), JoinPath(ProgramDirectory(), "ruv.hlp").c_str(), HELP_CONTEXT, HELP_NARCISSUS);
}

void RunNarcissusAnalysis(TWindow* parent, const TSystemImage& system) {
  if (system.Count() < 2) {
    MessageBeep(static_cast<UINT>(-1));
    return;
  }
  HWND owner = parent ? parent->GetHandle() : nullptr;
  if (system.Info.ImageFinite == 0) {
    ::MessageBox(owner, "Narcissus effect can't be calculated for this system.\n           Image is not finite!\n",
                 "Warning", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  auto copy = std::make_unique<TSystemImage>(system);
  int turned = 0;
  if (copy->Info.ObjectFinite == 0) {
    copy->TurnSystem();
    turned = 1;
  }
  std::string message;
  TNarcissParameters parameters = DefaultNarcissParameters(*copy, &message);
  if (!message.empty()) ::MessageBox(owner, message.c_str(), kCaption, MB_OK | MB_ICONINFORMATION);
  TNarcissDlg(parent, copy.get(), &parameters, turned).Execute();
}
