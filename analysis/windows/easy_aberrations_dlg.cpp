#include "analysis/windows/easy_aberrations_dlg.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "analysis/analysis_settings.h"
#include "analysis/value_text.h"
#include "analysis/windows/c_graph.h"
#include "analysis/windows/curve_plot.h"
#include "analysis/windows/view_indication_dlg.h"
#include "analysis/windows/window_place.h"
#include "foundation/keyword_section.h"
#include "foundation/path_utilities.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/help_viewer.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/framework/combo_box.h"
#include "platform/system/files.h"
#include "platform/system/program_directory.h"
#include "platform/win/system_metrics.h"
#include "platform/win/win.h"
#include "resources/analysis_ids.h"
#include "ui/dialogs/dialog_utilities.h"
#include "ui/printing/direct_print.h"
#include "ui/text/text_editor.h"

namespace {

constexpr UINT kLayoutDelayMs = 200;
// Position values off the screen are written as this.
constexpr int kOffScreen = 100;
constexpr double kSearchStart = 10000.0;

int ScaleCode(int mode) { return mode == CM_SCALE_KEEP ? 1 : mode == CM_SCALE_FIXED ? 2 : 0; }
int ScaleMode(int code) { return code == 1 ? CM_SCALE_KEEP : code == 2 ? CM_SCALE_FIXED : CM_SCALE_AUTO; }

// The window's section of the settings file: its place and size, the plots'
// background, the scale as its code and the kept ranges.
struct TAberrationsSection {
  int Position[4] = {0, 0, 0, 0};  // left, top, width, height
  int BkColor[3] = {0, 0, 0};
  int Scale = 0;
  TAberrationRanges Ranges;
};

using A = TAberrationsSection;
using R = TAberrationRanges;
constexpr TKeywordSection kAberrationsSection{"[Aberrations Window]",
                                              KeywordKey<&A::Position>("Position", ";\n"),
                                              KeywordKey<&A::BkColor>("BkColor", ";\n"),
                                              KeywordKey<&A::Scale>("Scale", ";\n"),
                                              KeywordKey<&A::Ranges, &R::TransMmin>("TransMmin", "; "),
                                              KeywordKey<&A::Ranges, &R::TransMmax>("TransMmax", ";\n"),
                                              KeywordKey<&A::Ranges, &R::TransSmin>("TransSmin", "; "),
                                              KeywordKey<&A::Ranges, &R::TransSmax>("TransSmax", ";\n"),
                                              KeywordKey<&A::Ranges, &R::WaveMmin>("WaveMmin", "; "),
                                              KeywordKey<&A::Ranges, &R::WaveMmax>("WaveMmax", ";\n"),
                                              KeywordKey<&A::Ranges, &R::WaveSmin>("WaveSmin", "; "),
                                              KeywordKey<&A::Ranges, &R::WaveSmax>("WaveSmax", ";\n"),
                                              KeywordKey<&A::Ranges, &R::DistorMin>("DistorMin", "; "),
                                              KeywordKey<&A::Ranges, &R::DistorMax>("DistorMax", ";\n"),
                                              KeywordKey<&A::Ranges, &R::DistorRMin>("DistorRMin", "; "),
                                              KeywordKey<&A::Ranges, &R::DistorRMax>("DistorRMax", ";\n")};

}  // namespace

DEFINE_RESPONSE_TABLE1(TShowEasyAberrationsDlg, TColorDlg)
  EV_COMMAND_AND_ID(CM_SCALE_AUTO, CmScale),
  EV_COMMAND_AND_ID(CM_SCALE_KEEP, CmScale),
  EV_COMMAND_AND_ID(CM_SCALE_FIXED, CmScale),
  EV_COMMAND_AND_ID(CM_VIEW_TRANSVERSE, CmView),
  EV_COMMAND_AND_ID(CM_VIEW_WAVE, CmView),
  EV_COMMAND_AND_ID(CM_VIEW_DISTORTION, CmView),
  EV_COMMAND(CM_ABERRATIONS_COLORS, CmColors),
  EV_COMMAND(CM_REPORT_AS_TEXT, CmAsText),
  EV_COMMAND(CM_REPORT_PRINT, CmPrint),
  EV_COMMAND(CM_ABERRATIONS_HELP, CmHelp),
  EV_COMMAND(CM_LEGEND_CLOSED, CmLegendClosed),
  EV_MESSAGE(WM_PLOT_BACKGROUND, EvPlotBackground),
  EV_CHILD_NOTIFY(IDC_BEAM_LIST, CBN_SELCHANGE, EvBeamList),
  EV_CHILD_NOTIFY(IDC_WAVELENGTH_LIST, CBN_SELCHANGE, EvWavelengthList),
  EV_WM_CLOSE,
  EV_WM_SYSCOMMAND,
  EV_WM_SIZE,
  EV_WM_TIMER,
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TShowEasyAberrationsDlg::TShowEasyAberrationsDlg(TWindow* parent, TSystemDocument& document,
                                                 TOPalette* palette,
                                                 const std::string& settingsFile)
    : TColorDlg(parent, "EasyAberrationsDlg"),
      SettingsFile(settingsFile.empty() ? AnalysisSettingsFile() : settingsFile),
      document_(document),
      palette_(palette) {
  ReadSettings();
  const COLORREF background = RGB(BkColor[0], BkColor[1], BkColor[2]);
  constexpr DWORD kPlotStyle = kGraphStretch | kGraphPopupMenu;
  MeridionalPlot = new TCGraph(this, IDC_MERIDIONAL_PLOT, background, kPlotStyle, palette);
  SagittalPlot = new TCGraph(this, IDC_SAGITTAL_PLOT, background, kPlotStyle, palette);
  MeridionalPlot->SetDuplicateParent(parent);
  MeridionalPlot->SetDuplicateTitle("Meridional *");
  SagittalPlot->SetDuplicateParent(parent);
  SagittalPlot->SetDuplicateTitle("Sagittal *");
  // A printout draws the curves of the last computation again.
  MeridionalPlot->SetPictureDrawer([this] { DrawMeridional(); });
  SagittalPlot->SetPictureDrawer([this] { DrawCurvePlot(*SagittalPlot, Curves, Curves.Sagittal, palette_); });
  BeamList = new TComboBox(this, IDC_BEAM_LIST);
  WavelengthList = new TComboBox(this, IDC_WAVELENGTH_LIST);
  subscription_.Subscribe(document_, [this](const TDocumentChange&) {
    if (!GetHandle()) return;
    SetAberrationLegend();
    ComputeCurves();
  });
}

TShowEasyAberrationsDlg::~TShowEasyAberrationsDlg() = default;

void TShowEasyAberrationsDlg::ReadSettings() {
  TRead1NF reader;
  if (!reader.Open(SettingsFile, 0)) return;
  TAberrationsSection section;
  std::copy(std::begin(Position), std::end(Position), section.Position);
  std::copy(std::begin(BkColor), std::end(BkColor), section.BkColor);
  section.Ranges = Ranges;
  if (kAberrationsSection.Read(reader, section)) {
    std::copy(std::begin(section.Position), std::end(section.Position), Position);
    std::transform(std::begin(section.BkColor), std::end(section.BkColor), BkColor,
                   [](int c) { return std::clamp(c, 0, 255); });
    ScaleMode = ::ScaleMode(section.Scale);
    Ranges = section.Ranges;
  }
  reader.Close();
}

int TShowEasyAberrationsDlg::SaveSettings() {
  TRead1NF writer;
  if (!writer.Open(SettingsFile, 1)) return 0;
  const TRect r = GetHandle() ? GetWindowRect() : TRect(0, 0, 0, 0);
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  const int left = r.left < 0 || r.left > sw ? kOffScreen : r.left;
  const int top = r.top < 0 || r.top > sh ? kOffScreen : r.top;
  const COLORREF bk = MeridionalPlot->GetBackgroundColor();
  kAberrationsSection.Write(writer, TAberrationsSection{{left, top, r.right - r.left, r.bottom - r.top},
                                                        {GetRValue(bk), GetGValue(bk), GetBValue(bk)},
                                                        ScaleCode(ScaleMode),
                                                        Ranges});
  writer.Close();
  return writer.UpdateFailed() ? 0 : 1;
}

void TShowEasyAberrationsDlg::CheckMenu(int id, bool on) {
  if (HMENU menu = ::GetMenu(GetHandle()))
    ::CheckMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

void TShowEasyAberrationsDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  if (!::GetMenu(GetHandle()))
    if (HMENU menu = ::LoadMenu(nullptr, "ABERRATION_MENU")) ::SetMenu(GetHandle(), menu);
  SetAberrationLegend();
  CheckMenu(ScaleMode, true);
  CheckMenu(View, true);

  // The saved place, pulled onto the screen.
  const TRect outer = GetWindowRect();
  int left = Position[0], top = Position[1], width = Position[2], height = Position[3];
  if (width < 0) width = outer.Width();
  if (height < 0) height = outer.Height();
  if (left == kNoPlace && top == kNoPlace) {
    // No place kept: below the editor's menu bar.
    const TPoint place = PlaceBelowMenuBar(GetParentO());
    left = place.x;
    top = place.y;
  }
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  if (left < 0) left = 0;
  if (left + width > sw) left = std::max(0, sw - width);
  if (top < 0) top = 0;
  if (top + height > sh) top = std::max(0, sh - height);
  LastClient = GetClientRect();
  InitialWindow = outer;
  MoveWindow(left, top, width, height, false);
  CmView(static_cast<WPARAM>(View));
  SetFontToChildren(GetHandle(), nullptr);
}

void TShowEasyAberrationsDlg::SelectNearestWavelength(double lambda) {
  const TOpticalSystemInformation& info = System().Info;
  const int nw = info.Spectrum.Count();
  double best = kSearchStart;
  int chosen = 0;
  for (int i = 0; i < nw; ++i) {
    const double d = std::fabs(info.Spectrum[i].wavelength - lambda);
    if (d < best) {
      best = d;
      chosen = i;
    }
  }
  WavelengthSelection = chosen;
  if (WavelengthList->GetHandle()) WavelengthList->SetSelIndex(chosen + 1);
}

void TShowEasyAberrationsDlg::SetAberrationLegend() {
  const TOpticalSystemInformation& info = System().Info;
  const double factor = info.Unit == 1 ? 60.0 : 1.0;
  const int nb = info.AlfaM.Count();
  const int nw = info.Spectrum.Count();

  int beamIndex = BeamList->GetSelIndex();
  if (beamIndex < 0 || beamIndex > nb) {
    // The remembered beam is gone: the list and the selection both go back
    // to all beams.
    beamIndex = 0;
    BeamSelection = -1;
  }
  BeamList->ClearList();
  BeamList->AddString("All beams");
  for (int i = 0; i < nb; ++i) BeamList->AddString(GText(info.AlfaM[i] * factor).c_str());
  BeamList->SetSelIndex(beamIndex);

  const int waveIndex = WavelengthList->GetSelIndex();
  WavelengthList->ClearList();
  WavelengthList->AddString("All");
  for (int i = 0; i < nw; ++i)
    WavelengthList->AddString(GText(info.Spectrum[i].wavelength).c_str());
  if (waveIndex < 0 || waveIndex > nw)
    SelectNearestWavelength(info.LambdaW);
  else
    WavelengthList->SetSelIndex(waveIndex);
  if (BeamSelection >= nb) BeamSelection = -1;
  if (WavelengthSelection >= nw) WavelengthSelection = -1;
  if (BeamSelection < 0 && WavelengthSelection < 0) {
    WavelengthSelection = 0;
    WavelengthList->SetSelIndex(1);
  }

  const bool infinite = info.ImageFinite == 0;
  const char* m;
  const char* s;
  if (View == CM_VIEW_TRANSVERSE) {
    m = infinite ? "Meridianal (mrad)" : "Meridianal (mm)";
    s = infinite ? "Sagittal (mrad)" : "Sagittal (mm)";
  } else if (View == CM_VIEW_WAVE) {
    m = "Meridianal";
    s = "Sagittal";
  } else {
    m = "Distortion (%)";
    s = infinite ? "Distortion (mrad)" : "Distortion (mm)";
  }
  SetDlgItemText(IDC_MERIDIONAL_TITLE, m);
  SetDlgItemText(IDC_SAGITTAL_TITLE, s);
}

void TShowEasyAberrationsDlg::ComputeCurves() {
  SetWaitCursor();
  if (Legend) Legend->Fill(BeamSelection, WavelengthSelection);
  TAberrationRequest request;
  request.Beam = BeamSelection;
  request.Wavelength = WavelengthSelection;
  request.View = View;
  request.Scale = ScaleMode;
  request.RayCount = System().Beams.NRays;
  ::ComputeAberrationCurves(System(), request, Ranges, Curves, &TThreadPool::Shared());
  if (View == CM_VIEW_DISTORTION) {
    // Distortion always spans all beams.
    BeamList->SetSelIndex(0);
    EnableDlgItem(GetHandle(), IDC_BEAM_LIST, 0);
    if (!Curves.Warning.empty()) {
      SetCaption("Distortion");
      MessageBox(Curves.Warning.c_str(), "Warning", MB_OK | MB_ICONINFORMATION);
      SetArrowCursor();
      return;
    }
  } else {
    EnableDlgItem(GetHandle(), IDC_BEAM_LIST, 1);
  }
  DrawMeridional();
  DrawCurvePlot(*SagittalPlot, Curves, Curves.Sagittal, palette_);
  SetArrowCursor();
}

void TShowEasyAberrationsDlg::DrawMeridional() {
  DrawCurvePlot(*MeridionalPlot, Curves, Curves.Meridional, palette_);
  if (View != CM_VIEW_DISTORTION)
    DrawNotPassing(*MeridionalPlot, Curves.NotPassing, System().Info.Unit == 1 ? 60.0 : 1.0);
}

void TShowEasyAberrationsDlg::CmScale(WPARAM id) {
  CheckMenu(ScaleMode, false);
  ScaleMode = static_cast<int>(id);
  CheckMenu(ScaleMode, true);
  ComputeCurves();
}

void TShowEasyAberrationsDlg::CmView(WPARAM id) {
  CheckMenu(View, false);
  View = static_cast<int>(id);
  SetCaption(View == CM_VIEW_TRANSVERSE ? "Aberrations (Transverse)"
             : View == CM_VIEW_WAVE     ? "Aberrations (Wave)"
                                        : "Aberrations (Distortion)");
  CheckMenu(View, true);
  SetAberrationLegend();
  ComputeCurves();
}

void TShowEasyAberrationsDlg::EvBeamList() {
  BeamSelection = BeamList->GetSelIndex() - 1;
  if (BeamSelection < 0 && WavelengthSelection < 0) {
    WavelengthSelection = 0;
    WavelengthList->SetSelIndex(1);
  }
  ComputeCurves();
}

void TShowEasyAberrationsDlg::EvWavelengthList() {
  WavelengthSelection = WavelengthList->GetSelIndex() - 1;
  if (BeamSelection < 0 && WavelengthSelection < 0) {
    BeamSelection = 0;
    BeamList->SetSelIndex(1);
  }
  ComputeCurves();
}

void TShowEasyAberrationsDlg::CmColors() {
  Legend = TViewIndicationDlg::Open(this, &System(), BeamSelection, WavelengthSelection,
                                    TViewIndicationDlg::kFromAberrations, palette_);
}

void TShowEasyAberrationsDlg::CmLegendClosed() {
  // An older legend going leaves the newest one in place.
  if (Legend && Legend->Closing()) Legend = nullptr;
}

TAberrationsReportInput TShowEasyAberrationsDlg::ReportInput() const {
  TAberrationsReportInput in;
  const TSystemImage& s = System();
  in.SystemName = GetFileName(s.Name.c_str());
  in.TurnSystem = s.Info.TurnSystem;
  in.ObjectFinite = s.Info.ObjectFinite;
  in.ImageFinite = s.Info.ImageFinite;
  in.Unit = s.Info.Unit;
  in.View = View;
  for (int i = 0; i < WavelengthList->GetCount(); ++i) in.WavelengthItems.push_back(WavelengthList->GetString(i));
  for (int i = 0; i < BeamList->GetCount(); ++i) in.BeamItems.push_back(BeamList->GetString(i));
  in.WavelengthIndex = WavelengthList->GetSelIndex();
  in.BeamIndex = BeamList->GetSelIndex();
  in.WavelengthText = WavelengthList->GetText();
  in.BeamText = BeamList->GetText();
  in.Curves = &Curves;
  return in;
}

void TShowEasyAberrationsDlg::CmAsText() {
  std::string error;
  ReportFile = AberrationsReportPath();
  if (!WriteAberrationsFile(ReportInput(), ReportFile, &error)) {
    MessageBox(error.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  auto* editor = new TTextEditor(this, "Aberrations", nullptr, ReportFile.c_str());
  editor->SetFont(TOFont("Courier New", 9));
  editor->SetPrintFontSize(4.0);
  editor->SetTitle("System aberrations");
  editor->Create();
  editor->Show(SW_SHOW);
}

void TShowEasyAberrationsDlg::CmPrint() {
  std::string error;
  const std::string file = AberrationsReportPath();
  if (!WriteAberrationsFile(ReportInput(), file, &error)) {
    MessageBox(error.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The two plots side by side over the table.
  constexpr double kPlotMm = 85.0, kMarginMm = 15.0, kGapMm = 5.0, kBelowMm = 10.0;
  TDirectPrint printer(this, "System aberrations");
  // Asked for where no print queue takes the PDF: beside the system first.
  printer.SetOutputDirectory(GetFileDirectory(System().Name));
  printer.SetFlags(6);
  printer.SetFontSize(4.0);
  printer.SetRuleChar('=');
  const TSize size = MeridionalPlot->GetBitmapSize();
  const double height = size.cx > 0 ? kPlotMm * size.cy / size.cx : kPlotMm;
  printer.AddPictureSizedAt(MeridionalPlot, kMarginMm, kMarginMm, kPlotMm, height, 1);
  printer.AddPictureSizedAt(SagittalPlot, kMarginMm + kPlotMm + kGapMm, kMarginMm, kPlotMm, height, 1);
  TOFont font("Courier New", 30);
  printer.SetFont(&font, 4.0f, 0.0f, 400);
  printer.AddTextAt(file.c_str(), kMarginMm, kMarginMm + height + kBelowMm);
  printer.Print();
  LastPdf = printer.GetOutputFile();
  RemoveFile(file);
}

void TShowEasyAberrationsDlg::CmHelp() {
  WinHelp(GetHandle(), JoinPath(ProgramDirectory(), "ruv.hlp").c_str(), HELP_CONTEXT, HELP_ABERRATIONS);
}

LRESULT TShowEasyAberrationsDlg::EvPlotBackground(WPARAM, LPARAM color) {
  MeridionalPlot->SetBackgroundColor(static_cast<COLORREF>(color));
  SagittalPlot->SetBackgroundColor(static_cast<COLORREF>(color));
  ComputeCurves();
  return 1;
}

void TShowEasyAberrationsDlg::EvClose() {
  if (TWindow* parent = GetParentO())
    parent->PostMessage(WM_COMMAND, CM_EDITOR_ABERRATIONS, 0);
  SaveSettings();
}

void TShowEasyAberrationsDlg::EvSysCommand(UINT command, TPoint& point) {
  if ((command & 0xFFF0) == SC_CLOSE) {
    // The caption button closes as WM_CLOSE does, settings included.
    EvClose();
    return;
  }
  TColorDlg::EvSysCommand(command, point);
}

void TShowEasyAberrationsDlg::EvSize(UINT sizeType, TSize& size) {
  TColorDlg::EvSize(sizeType, size);
  if (sizeType != SIZE_MINIMIZED) SetTimer(ABERRATIONS_LAYOUT_TIMER, kLayoutDelayMs);
}

void TShowEasyAberrationsDlg::EvTimer(UINT id) {
  if (id == ABERRATIONS_LAYOUT_TIMER) Layout();
}

void TShowEasyAberrationsDlg::Layout() {
  KillTimer(ABERRATIONS_LAYOUT_TIMER);
  const TRect outer = GetWindowRect();
  if (outer.Width() < InitialWindow.Width() || outer.Height() < InitialWindow.Height()) {
    MoveWindow(outer.left, outer.top, std::max(outer.Width(), InitialWindow.Width()),
               std::max(outer.Height(), InitialWindow.Height()), true);
  }
  const TRect client = GetClientRect();
  const int dw = client.Width() - LastClient.Width(), dh = client.Height() - LastClient.Height();
  if (dw == 0 && dh == 0) return;
  const int h = dw / 2;
  struct Move {
    int id, dx, dy, dwidth, dheight;
  } moves[] = {{IDC_RULE_TOP, 0, 0, dw, 0},         {IDC_RULE_LISTS, 0, dh, dw, 0},
               {IDC_BEAM_LIST, h, dh, 0, 0},        {IDC_WAVELENGTH_LIST, h, dh, 0, 0},
               {IDC_MERIDIONAL_TITLE, h, 0, 0, 0},  {IDC_SAGITTAL_TITLE, h, 0, 0, 0},
               {IDC_BEAMS_CAPTION, h, dh, 0, 0},    {IDC_LAMBDA_CAPTION, h, dh, 0, 0},
               {IDC_MERIDIONAL_PLOT, 0, 0, h, dh},  {IDC_SAGITTAL_PLOT, h, 0, h, dh}};
  for (const Move& m : moves) {
    HWND control = GetDlgItem(m.id);
    if (!control) continue;
    RECT r;
    ::GetWindowRect(control, &r);
    POINT tl{r.left, r.top};
    ::ScreenToClient(GetHandle(), &tl);
    ::MoveWindow(control, tl.x + m.dx, tl.y + m.dy, r.right - r.left + m.dwidth,
                 r.bottom - r.top + m.dheight, TRUE);
  }
  for (TCGraph* plot : {MeridionalPlot, SagittalPlot}) {
    const TRect host = plot->GetHostControl() ? plot->GetHostControl()->GetClientRect() : TRect();
    plot->SetBitmapSize(host.Width(), host.Height());
    plot->MoveWindow(0, 0, host.Width(), host.Height(), true);
  }
  Invalidate(true);
  ComputeCurves();
  LastClient = GetClientRect();
}

void TShowEasyAberrationsDlg::EvDestroy() {
  KillTimer(ABERRATIONS_LAYOUT_TIMER);
  subscription_.Reset();
  TColorDlg::EvDestroy();
}
