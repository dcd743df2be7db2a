#include "analysis/windows/spot_diagram.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "analysis/windows/c_graph.h"
#include "analysis/windows/curve_colors.h"
#include "analysis/windows/view_indication_dlg.h"
#include "analysis/windows/window_place.h"
#include "editor/system_document.h"
#include "platform/controls/control_colors.h"
#include "platform/controls/help_viewer.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/gdi/gdi.h"
#include "platform/system/files.h"
#include "platform/system/program_directory.h"
#include "platform/win/system_metrics.h"
#include "platform/win/win.h"
#include "resources/analysis_ids.h"
#include "ui/dialogs/dialog_utilities.h"
#include "ui/dialogs/multi_edit.h"
#include "ui/graphs/graph.h"
#include "ui/graphs/o_font.h"

namespace {

// What a beam's box says when no ray of the beam reaches the image.
constexpr const char* kRaysDoNotPass = "Rays does not pass!";

// Layout of the plot, pixels: the scale bar's column, the gap between
// boxes, the boxes' top and the room for the labels below them.
constexpr int kBarLeft = 17, kBarWidth = 5, kBoxesLeft = 27, kGap = 10, kTop = 10, kBelow = 30;
constexpr int kLabelOffset = 3;
constexpr int kLabelFontHeight = 12;
constexpr COLORREF kCrossColor = RGB(192, 192, 192);

// "%-10.4g" of the value after the prefix, without blanks.
std::string Compact(const char* prefix, double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%-10.4g", v);
  std::string s = std::string(prefix) + text;
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

}  // namespace

std::string SpotScaleLabel(double span) { return Compact("", span); }
std::string SpotBeamLabel(double field, int unit) {
  return Compact("Y=", field * (unit == 1 ? 60.0 : 1.0));
}

namespace {

int ScaleModeOf(int code) { return code == 1 ? CM_SCALE_KEEP : code == 2 ? CM_SCALE_FIXED : CM_SCALE_AUTO; }

}  // namespace

DEFINE_RESPONSE_TABLE1(TSpotDiagram, TColorDlg)
  EV_COMMAND_AND_ID(CM_SCALE_AUTO, CmScale),
  EV_COMMAND_AND_ID(CM_SCALE_KEEP, CmScale),
  EV_COMMAND_AND_ID(CM_SCALE_FIXED, CmScale),
  EV_COMMAND(CM_SPOT_COLORS, CmColors),
  EV_COMMAND(CM_SPOT_SETTING, CmSetting),
  EV_COMMAND(CM_SPOT_HELP, CmHelp),
  EV_COMMAND(CM_LEGEND_CLOSED, CmLegendClosed),
  EV_MESSAGE(WM_PLOT_BACKGROUND, EvPlotBackground),
  EV_WM_CLOSE,
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TSpotDiagram::TSpotDiagram(TWindow* parent, TSystemDocument& document, TSpotParameters& record,
                           TOPalette* palette)
    : TColorDlg(parent, "SpotDiagramDlg"), Record(record), document_(document), palette_(palette) {
  ClampSpotParameters(Record);
  ScaleMode = ScaleModeOf(Record.Scale);
  Plot = new TCGraph(this, 0, 0, 1, 1, WS_CHILD | WS_VISIBLE | kGraphPopupMenu,
                     RGB(Record.BkColor[0], Record.BkColor[1], Record.BkColor[2]), palette);
  // A printout draws the spots of the last computation again.
  Plot->SetPictureDrawer([this] { Draw(); });
  subscription_.Subscribe(document_, [this](const TDocumentChange&) {
    if (GetHandle()) Compute();
  });
}

TSpotDiagram::~TSpotDiagram() = default;

void TSpotDiagram::SetupWindow() {
  TColorDlg::SetupWindow();
  if (!::GetMenu(GetHandle()))
    if (HMENU menu = ::LoadMenu(nullptr, "SPOT_DIAGRAM_MENU")) ::SetMenu(GetHandle(), menu);
  if (HMENU menu = ::GetMenu(GetHandle()))
    ::CheckMenuItem(menu, static_cast<UINT>(ScaleMode), MF_BYCOMMAND | MF_CHECKED);
  Compute();
  const TRect outer = GetWindowRect();
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  int& left = Record.Position[0];
  int& top = Record.Position[1];
  if (left == kNoPlace && top == kNoPlace) {
    // No place kept: below the editor's menu bar.
    const TPoint place = PlaceBelowMenuBar(GetParentO());
    left = place.x;
    top = place.y;
  }
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (left + outer.Width() > sw) left = std::max(0, sw - outer.Width());
  if (top + outer.Height() > sh) top = std::max(0, sh - outer.Height());
  MoveWindow(left, top, outer.Width(), outer.Height(), false);
}

int TSpotDiagram::SaveSettings() {
  if (GetHandle()) {
    const TRect r = GetWindowRect();
    Record.Position[0] = r.left;
    Record.Position[1] = r.top;
  }
  Record.Scale = ScaleMode == CM_SCALE_KEEP ? 1 : ScaleMode == CM_SCALE_FIXED ? 2 : 0;
  const COLORREF bk = Plot->GetBackgroundColor();
  Record.BkColor[0] = GetRValue(bk);
  Record.BkColor[1] = GetGValue(bk);
  Record.BkColor[2] = GetBValue(bk);
  return 1;
}

void TSpotDiagram::Compute() {
  const TSystemImage& system = document_.System();
  const TEditorViewState& view = document_.ViewState();
  const bool animating = view.BeamAnimation || view.LensAnimation;
  if (!animating) SetWaitCursor();
  if (Legend) Legend->Fill(0, -1);
  ComputeSpotDiagram(system, Record, ScaleMode, Data, &TThreadPool::Shared());

  // The window fits the boxes of all beams.
  const int f = Record.Field;
  const int beams = static_cast<int>(Data.Beams.size());
  const int width = (f + kGap) * beams + kBoxesLeft, height = f + kBelow;
  if (Plot->GetBitmapSize().cx != width || Plot->GetBitmapSize().cy != height) {
    const TRect outer = GetWindowRect(), client = GetClientRect();
    MoveWindow(outer.left, outer.top, outer.Width() - client.Width() + width,
               outer.Height() - client.Height() + height, true);
    Plot->SetBitmapSize(width, height);
    Plot->MoveWindow(0, 0, width, height, true);
    Plot->Show(SW_SHOW);
  }
  Draw();
  if (!animating) SetArrowCursor();
}

void TSpotDiagram::Draw() {
  TCGraph& plot = *Plot;
  const TSpotDiagramData& d = Data;
  const int f = Record.Field;
  plot.SetStyle(kGraphToBitmap);
  plot.ResetPen();
  const COLORREF contrast = PlotContrastColor(plot);
  plot.SetPenColor(contrast);
  plot.SetViewport(1, 1, -1, -1, 1, 0);
  plot.ClearViewport();

  // Scale bar: the meridional extent of the spots.
  plot.SetViewport(kBarLeft, kTop, kBarWidth, f, 0, 0);
  plot.SetWorldWindow(-1.0, 1.0, d.Ylo, d.Yhi);
  plot.SetPen(PS_INSIDEFRAME, 1, contrast);
  plot.SetTextColor(contrast);
  const double half = d.SpanM / 2.0;
  plot.LineTo(0.0, -half, 0);
  plot.LineTo(0.0, half, 1);
  for (double end : {-half, half}) {
    const TPoint local = plot.DeviceToLocal(plot.WorldToDevice(0.0, end).x, plot.WorldToDevice(0.0, end).y);
    plot.LineToLocal(local.x - 2, local.y, 0);
    plot.LineToLocal(local.x + 3, local.y, 1);
  }
  TOFont rotated("Arial", kLabelFontHeight);
  rotated.SetEscapement(900);
  rotated.Create();
  plot.SelectFont(rotated);
  const TPoint middle = plot.WorldToDevice(0.0, 0.0);
  plot.TextOut(middle.x - kLabelOffset, middle.y, SpotScaleLabel(d.SpanM).c_str(), TA_CENTER | TA_BOTTOM);
  TOFont upright("Arial", kLabelFontHeight);
  upright.Create();
  plot.SelectFont(upright);

  const int unit = document_.System().Info.Unit;
  for (size_t i = 0; i < d.Beams.size(); ++i) {
    const TSpotBeam& beam = d.Beams[i];
    plot.SetViewport((f + kGap) * static_cast<int>(i) + kBoxesLeft, kTop, f, f, 0, 0);
    double zlo = d.Zlo, zhi = d.Zhi;
    if (zlo == zhi) zlo -= 1.0, zhi += 1.0;
    plot.SetWorldWindow(zlo, zhi, d.Ylo, d.Yhi);
    plot.SetPen(PS_INSIDEFRAME, 1, kCrossColor);
    plot.LineTo(zlo / 2.0, 0.0, 0);
    plot.LineTo(zhi / 2.0, 0.0, 1);
    plot.LineTo(0.0, d.Ylo / 2.0, 0);
    plot.LineTo(0.0, d.Yhi / 2.0, 1);
    for (const DPOINT3& p : beam.Points) plot.DrawPoint(p.x, p.y, RampColor(palette_, p.z));
    const TPoint bottom = plot.WorldToDevice((zlo + zhi) / 2.0, d.Ylo);
    plot.SetTextColor(contrast);
    plot.TextOut(bottom.x, bottom.y + kLabelOffset, SpotBeamLabel(beam.Field, unit).c_str(),
                 TA_CENTER | TA_TOP);
    // A beam the image does not receive: said in its box, not left as an
    // empty cross.
    if (beam.ChiefLost || beam.Points.empty()) {
      const TPoint centre = plot.WorldToDevice((zlo + zhi) / 2.0, (d.Ylo + d.Yhi) / 2.0);
      plot.TextOut(centre.x, centre.y, kRaysDoNotPass, TA_CENTER | TA_BOTTOM);
    }
  }
  plot.SetStyle(kGraphToBitmap | kGraphToScreen);
  plot.CopyBitmapToWindow();
}

void TSpotDiagram::CmScale(WPARAM id) {
  if (HMENU menu = ::GetMenu(GetHandle())) {
    ::CheckMenuItem(menu, static_cast<UINT>(ScaleMode), MF_BYCOMMAND | MF_UNCHECKED);
    ::CheckMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | MF_CHECKED);
  }
  ScaleMode = static_cast<int>(id);
  Compute();
}

void TSpotDiagram::CmColors() {
  Legend = TViewIndicationDlg::Open(this, &document_.System(), 0, -1,
                                    TViewIndicationDlg::kFromSpotDiagram, palette_);
}

void TSpotDiagram::CmLegendClosed() {
  if (Legend && Legend->Closing()) Legend = nullptr;
}

void TSpotDiagram::CmSetting() { TSpotSettings(this).Execute(); }

void TSpotDiagram::CmHelp() {
  WinHelp(GetHandle(), JoinPath(ProgramDirectory(), "ruv.hlp").c_str(), HELP_CONTEXT, HELP_SPOT_DIAGRAM);
}

LRESULT TSpotDiagram::EvPlotBackground(WPARAM, LPARAM) {
  Compute();
  return 1;
}

void TSpotDiagram::EvClose() {
  SaveSettings();
  if (TWindow* parent = GetParentO()) parent->PostMessage(WM_COMMAND, CM_EDITOR_SPOT_DIAGRAM, 0);
}

void TSpotDiagram::EvDestroy() {
  subscription_.Reset();
  TColorDlg::EvDestroy();
}

DEFINE_RESPONSE_TABLE1(TSpotSettings, TColorDlg)
  EV_COMMAND(IDC_SPOT_APPLY, CmApply),
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDC_HELP_BUTTON, CmHelp),
END_RESPONSE_TABLE;

TSpotSettings::TSpotSettings(TSpotDiagram* spot)
    : TColorDlg(spot, "SpotSettingsDlg"),
      spot_(spot),
      field_(spot->Record.Field),
      nray_(spot->Record.Nray),
      edits_(new TMultiEdit(this, 2)) {
  edits_->AddEdit(IDC_SPOT_FIELD, &field_, 'i', "%d");
  edits_->AddEdit(IDC_SPOT_NRAY, &nray_, 'i', "%d");
}

TSpotSettings::~TSpotSettings() { delete edits_; }

void TSpotSettings::SetupWindow() {
  TColorDlg::SetupWindow();
  SetFontToChildren(GetHandle(), nullptr);
  field_ = spot_->Record.Field;
  nray_ = spot_->Record.Nray;
  edits_->TransferToControls();
}

void TSpotSettings::SetControlColors() {
  TColorDlg::SetControlColors();
  if (CtlType == CTLCOLOR_EDIT) TextColor = 0xC00000;
}

int TSpotSettings::Apply() {
  edits_->TransferFromControls();
  char text[160];
  if (field_ < kSpotFieldMin || field_ > kSpotFieldMax) {
    std::snprintf(text, sizeof text, "Size of field must be %d to %d pixels.", kSpotFieldMin, kSpotFieldMax);
  } else if (nray_ < kSpotNrayMin || nray_ > kSpotNrayMax) {
    std::snprintf(text, sizeof text, "Ray number must be %d to %d.", kSpotNrayMin, kSpotNrayMax);
  } else {
    spot_->Record.Field = field_;
    spot_->Record.Nray = nray_;
    spot_->Compute();
    return 1;
  }
  MessageBox(text, "Spot Diagram", MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

void TSpotSettings::CmApply() { Apply(); }

void TSpotSettings::CmOk() {
  if (Apply()) CloseWindow(IDOK);
}

void TSpotSettings::CmHelp() {
  WinHelp(GetHandle(), JoinPath(ProgramDirectory(), "ruv.hlp").c_str(), HELP_CONTEXT, HELP_SPOT_DIAGRAM);
}
