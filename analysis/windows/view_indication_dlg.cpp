#include "analysis/windows/view_indication_dlg.h"

#include <algorithm>
#include <cstdio>

#include "analysis/value_text.h"
#include "analysis/windows/curve_colors.h"
#include "optics/system/optical_system.h"
#include "platform/controls/control_colors.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "resources/analysis_ids.h"

namespace {

constexpr COLORREF kBlank = RGB(192, 192, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The colour value of a monochrome system's one line in the spot diagram.
constexpr double kSingleColor = 0.83;

}  // namespace

DEFINE_RESPONSE_TABLE1(TViewIndicationDlg, TColorDlg)
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TViewIndicationDlg::TViewIndicationDlg(TWindow* parent, const TOpticalSystem* system, int beam,
                                       int wavelength, int mode, TOPalette* palette)
    : TColorDlg(parent, "ViewIndicationDlg"),
      system_(system),
      palette_(palette),
      beam_(beam),
      wavelength_(wavelength),
      mode_(mode) {}

TViewIndicationDlg::~TViewIndicationDlg() = default;

TViewIndicationDlg* TViewIndicationDlg::Open(TWindow* owner, const TOpticalSystem* system,
                                             int beam, int wavelength, int mode,
                                             TOPalette* palette) {
  auto* legend = new TViewIndicationDlg(owner, system, beam, wavelength, mode, palette);
  legend->Create();
  TPoint origin(0, 0);
  owner->ClientToScreen(origin);
  const TRect r = legend->GetWindowRect();
  legend->MoveWindow(origin.x, origin.y, r.Width(), r.Height(), true);
  legend->Show(SW_SHOW);
  return legend;
}

void TViewIndicationDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  SetFontToChildren(GetHandle(), nullptr);
  Fill(beam_, wavelength_);
}

void TViewIndicationDlg::Fill(int beam, int wavelength) {
  beam_ = beam;
  wavelength_ = wavelength;
  for (std::string& t : texts_) t.clear();
  count_ = 0;
  if (system_) {
    const TOpticalSystemInformation& info = system_->Info;
    const int nb = info.AlfaM.Count();
    const int nw = info.Spectrum.Count();
    if (wavelength < 0) {
      heading_ = std::string("Lambda");
      if (mode_ == kFromSpotDiagram && info.MonochromeSystem) {
        texts_[0] = GText(info.LambdaW);
        count_ = 1;
      } else {
        // More entries than labels: the first twenty are shown.
        count_ = std::min(nw, kLabels);
        for (int i = 0; i < count_; ++i) texts_[i] = GText(info.Spectrum[i].wavelength);
      }
    } else {
      heading_ = std::string("Beams");
      if (beam < 0) {
        count_ = std::min(nb, kLabels);
        for (int i = 0; i < count_; ++i) texts_[i] = GText(info.AlfaM[i]);
      } else {
        texts_[0] = beam < nb ? GText(info.AlfaM[beam]) : std::string();
        for (int i = 1; i < std::min(nb, kLabels); ++i) texts_[i] = std::string(1, ' ');
        count_ = 1;
      }
    }
  }
  if (!GetHandle()) return;
  SetDlgItemText(IDC_LEGEND_HEADING, heading_.c_str());
  for (int i = 0; i < kLabels; ++i) SetDlgItemText(IDC_LEGEND_FIRST + i, texts_[i].c_str());
  // Cut the window at the middle of the first unused label.
  if (count_ < kLabels) {
    HWND next = GetDlgItem(IDC_LEGEND_FIRST + count_);
    if (next) {
      RECT r;
      ::GetWindowRect(next, &r);
      POINT mid{0, (r.top + r.bottom) / 2};
      ::ScreenToClient(GetHandle(), &mid);
      const TRect client = GetClientRect();
      const TRect outer = GetWindowRect();
      MoveWindow(outer.left, outer.top, outer.Width(), outer.Height() - (client.Height() - mid.y),
                 true);
    }
  }
  Invalidate(true);
}

COLORREF TViewIndicationDlg::LabelColor(int i) const {
  if (!system_ || i < 0 || i >= kLabels) return kBlank;
  const TOpticalSystemInformation& info = system_->Info;
  const int nb = info.AlfaM.Count();
  const int nw = info.Spectrum.Count();
  if (wavelength_ < 0) {
    const bool single = info.MonochromeSystem && mode_ == kFromSpotDiagram;
    const int n = std::min(single ? 1 : nw, kLabels);
    if (i >= n) return kBlank;
    double v;
    if (mode_ == kFromAberrations)
      v = (i + 2.0) / (n + 1.0);
    else
      v = single ? kSingleColor : (i + 1.0) / n;
    return RampColor(palette_, v);
  }
  if (beam_ < 0) return i > nb - 1 ? kBlank : BeamColor6(i);
  return i == 0 ? BeamColor6(0) : kBlank;
}

void TViewIndicationDlg::SetControlColors() {
  TColorDlg::SetControlColors();
  if (CtlType != CTLCOLOR_STATIC || CtlId == IDC_LEGEND_HEADING) return;
  const int i = CtlId - IDC_LEGEND_FIRST;
  const COLORREF c = LabelColor(i);
  if (c == kBlank || i >= kLabels) {
    BkColor = TextColor = kBlank;
    CtlBrush = GreyBrush;
    return;
  }
  BkColor = kBlack;
  CtlBrush = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  TextColor = c;
}

void TViewIndicationDlg::EvDestroy() {
  closing_ = true;
  if (TWindow* parent = GetParentO(); parent && parent->GetHandle())
    parent->SendMessage(WM_COMMAND, CM_LEGEND_CLOSED, 0);
  TColorDlg::EvDestroy();
}
