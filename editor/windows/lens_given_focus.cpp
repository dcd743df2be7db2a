#include "editor/windows/lens_given_focus.h"

#include <cstring>

#include "editor/windows/element_folder.h"
#include "optics/image/system_image.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/gdi/gdi.h"
#include "platform/win/timers.h"
#include "platform/win/win.h"
#include "resources/new_element_ids.h"
#include "ui/dialogs/h_slider.h"
#include "ui/dialogs/multi_edit.h"

namespace {

// The slider's place under the fields, in halves of the system font's
// height, as the page lays it out.
struct TSliderGeometry {
  int x, y, w, h;
};

TSliderGeometry SliderGeometry() {
  int u = 8;
  LOGFONT font{};
  if (::GetObject(::GetStockObject(SYSTEM_FONT), sizeof font, &font) && font.lfHeight != 0)
    u = (font.lfHeight < 0 ? -font.lfHeight : font.lfHeight) / 2;
  return {static_cast<int>(14.25 * u), static_cast<int>(12.5 * u) - 1,
          static_cast<int>(17.75 * u), static_cast<int>(3.75 * u)};
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TLensGivenFocus, TBaseElementDlg)
  EV_CHILD_NOTIFY(IDC_LENS_R1, EN_UPDATE, R1Changed),
  EV_CHILD_NOTIFY(IDC_LENS_R2, EN_UPDATE, R2Changed),
  EV_CHILD_NOTIFY(IDC_LENS_THICKNESS, EN_UPDATE, ThicknessChanged),
  EV_CHILD_NOTIFY(IDC_LENS_FOCUS, EN_UPDATE, FocusTyped),
  EV_CHILD_NOTIFY(IDC_LENS_FOCUS, EN_KILLFOCUS, FocusChanged),
  EV_WM_HSCROLL,
END_RESPONSE_TABLE;

TLensGivenFocus::TLensGivenFocus(TElementFolder* folder)
    : TBaseElementDlg(folder, IDD_LENS_GIVEN_FOCUS, 1), Throttle([] { return GetTickCount(); }) {
  const TSliderGeometry g = SliderGeometry();
  BendingSlider = new THSlider(this, IDC_LENS_SLIDER, g.x, g.y, g.w, g.h, IDB_SLIDER_THUMB);
  Edits->AddEdit(IDC_LENS_FOCUS, &Lens.f, 'd', "%g");
  Edits->AddEdit(IDC_LENS_R1, &Lens.R1, 'd', "%g");
  Edits->AddEdit(IDC_LENS_R2, &Lens.R2, 'd', "%g");
  Edits->AddEdit(IDC_LENS_THICKNESS, &Lens.d, 'd', "%g");
  Edits->AddEdit(IDC_LENS_BENDING, &Lens.B, 'd', "%g");
  FitMode = 2;
}

TLensGivenFocus::~TLensGivenFocus() = default;

void TLensGivenFocus::SetupWindow() {
  Update = false;
  TBaseElementDlg::SetupWindow();
  Lens.SetIndex(RefractiveIndex);
  BendingSlider->SetRange(kSliderMin, kSliderMax);
  BendingSlider->SetRuler(kSliderTicks, false);
  BendingSlider->SetPosition((kSliderMin + kSliderMax) / 2);
  FitThickness();
  Edits->TransferToControls();
  Update = true;
}

void TLensGivenFocus::Write(double* value) {
  const bool update = Update;
  Update = false;
  Edits->TransferToControl(value, 0);
  Update = update;
}

bool TLensGivenFocus::ReadChanged(int controlId, double current, double* value) {
  *value = current;
  Edits->TransferFromControl(value, controlId);
  return *value != current;
}

void TLensGivenFocus::ShowFocusUnreachable() {
  const bool update = Update;
  Update = false;
  SetDlgItemText(IDC_LENS_FOCUS, kUnreachable);
  Update = update;
}

void TLensGivenFocus::R1Changed() {
  double r1 = 0.0;
  if (!Update || !ReadChanged(IDC_LENS_R1, Lens.R1, &r1)) return;
  Update = false;
  if (Lens.SetR1(r1))
    Write(&Lens.R2);
  else
    ShowFocusUnreachable();
  Update = true;
  ShowBending();
}

void TLensGivenFocus::R2Changed() {
  double r2 = 0.0;
  if (!Update || !ReadChanged(IDC_LENS_R2, Lens.R2, &r2)) return;
  Update = false;
  if (Lens.SetR2(r2))
    Write(&Lens.R1);
  else
    ShowFocusUnreachable();
  Update = true;
  ShowBending();
}

void TLensGivenFocus::ThicknessChanged() {
  double d = 0.0;
  if (!Update || !ReadChanged(IDC_LENS_THICKNESS, Lens.d, &d)) return;
  ThicknessTyped = true;
  Update = false;
  if (Lens.SetThickness(d)) {
    Write(&Lens.R1);
    Write(&Lens.R2);
    Write(&Lens.f);
  } else {
    ShowFocusUnreachable();
  }
  Update = true;
  ShowBending();
}

void TLensGivenFocus::FocusTyped() {
  if (Update) FocusPending = true;
}

void TLensGivenFocus::FitThickness() {
  if (ThicknessTyped) return;
  Lens.FitThicknessToRim(HalfBeam());
}

void TLensGivenFocus::FocusChanged() {
  if (!Update || !FocusPending) return;
  FocusPending = false;
  char text[8] = {};
  GetDlgItemText(IDC_LENS_FOCUS, text, sizeof text);
  if (std::strcmp(text, kUnreachable) == 0) return;
  double f = 0.0;
  if (!ReadChanged(IDC_LENS_FOCUS, Lens.f, &f)) return;
  Update = false;
  if (Lens.SetFocus(f)) {
    FitThickness();
    Write(&Lens.R1);
    Write(&Lens.R2);
    Write(&Lens.d);
  } else {
    ShowFocusUnreachable();
  }
  Update = true;
  ShowBending();
}

void TLensGivenFocus::ShowBending() {
  Lens.B += 0.0;  // no "-0" in the field
  Write(&Lens.B);
  int min = 0, max = 0;
  BendingSlider->GetRange(min, max);
  if (max > (kSliderMin + kSliderMax) / 2) {
    const int pos = TLensOptics::SliderPosition(Lens.B, min, max);
    if (pos != BendingSlider->GetPosition()) BendingSlider->SetPosition(pos);
  }
  DrawPreview(1);
}

void TLensGivenFocus::EvHScroll(UINT code, UINT, HWND control) {
  if (control != nullptr && control == BendingSlider->GetHandle()) SliderMoved(code);
}

void TLensGivenFocus::SliderMoved(UINT code) {
  const bool end = code == SB_ENDSCROLL;
  if (!Throttle.Take(end)) return;
  int min = 0, max = 0;
  BendingSlider->GetRange(min, max);
  const int pos = BendingSlider->GetPosition();
  if (!end && (pos == min || pos == max)) MessageBeep(static_cast<UINT>(-1));
  const double bending = TLensOptics::BendingAtSlider(pos, min, max);
  if (bending == Lens.B) return;
  Lens.B = bending;
  Write(&Lens.B);
  ApplyBending();
}

void TLensGivenFocus::ApplyBending() {
  Update = false;
  if (!Lens.SetBending(Lens.B)) {
    ShowFocusUnreachable();
    Update = true;
    return;
  }
  Write(&Lens.f);
  Write(&Lens.R1);
  Write(&Lens.R2);
  Update = true;
  ShowBending();
}

void TLensGivenFocus::ReadGlass() {
  if (!GetHandle()) return;
  TBaseElementDlg::ReadGlass();
  // Air or a glass the catalogs lack gives no power; the radii stay as the
  // user typed them.
  Lens.SetIndex(RefractiveIndex);
  FitThickness();
  const bool update = Update;
  Update = false;
  Write(&Lens.R1);
  Write(&Lens.R2);
  Write(&Lens.d);
  Write(&Lens.f);
  Update = update;
  if (update) ShowBending();
}

void TLensGivenFocus::BuildElement() {
  // Every field was taken when it changed; reading the radii back from
  // their "%g" texts would cut them to six digits and move the focus. A
  // focal length still in its field (Ok or Enter pressed there) is taken.
  FocusChanged();
  if (!StartBuild(false)) return;
  BuildLensElement(*Element, *TemplateSurface(), Lens, Glass.c_str(), HalfBeam());
  FitToBeam();
}
