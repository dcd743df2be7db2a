#include "synthesis/windows/energy_page.h"

#include <cmath>
#include <cstdio>

#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "platform/win/message_beep.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis/test_image.h"
#include "synthesis/windows/colour_picture.h"
#include "synthesis/windows/test_object_folder.h"

namespace {

constexpr int kSweepRays = 51;
constexpr COLORREF kZoneColour = 0xFF;

// Half away from zero to three decimals, as the fields show the zone.
double ThreeDecimals(double v) {
  return std::trunc(v * 1000.0 + (v < 0.0 ? -0.5 : 0.5)) * 0.001;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TTestLight, TBookMarkDlg)
  EV_COMMAND(IDC_ENERGY_RECALCULATE, Recalculate),
  EV_COMMAND(IDC_ENERGY_INITIALIZATION, Initialization),
  EV_COMMAND(IDC_ENERGY_SMOOTHING, CmSmoothing),
  EV_COMMAND(IDC_ENERGY_SHOW_ZONE, CmShowZone),
  EV_COMMAND(IDC_ENERGY_RECTANGLE, CmRectangle),
  EV_COMMAND(IDC_ENERGY_ELLIPSE, CmEllipse),
END_RESPONSE_TABLE;

TTestLight::TTestLight(TTestObjectFolder* folder)
    : TBookMarkDlg(folder, "LightExpozition"), TTestObject(folder->Run(), "Energy"),
      folder_(*folder), edits_(this, 4) {
  state = -1;
  edits_.AddEdit(IDC_ENERGY_W, &zone.W, 'd', "%g");
  edits_.AddEdit(IDC_ENERGY_H, &zone.H, 'd', "%g");
  edits_.AddEdit(IDC_ENERGY_X, &zone.X, 'd', "%g");
  edits_.AddEdit(IDC_ENERGY_Y, &zone.Y, 'd', "%g");
}

void TTestLight::SetupWindow() {
  TBookMarkDlg::SetupWindow();
  InitZone();
}

int TTestLight::LeavePage() {
  TransferFromControls();
  return 1;
}

int TTestLight::TransferFromControls() {
  if (!TBookMarkDlg::GetHandle()) return 1;
  edits_.TransferFromControls();
  const HWND h = TBookMarkDlg::GetHandle();
  if (!Run().picture) ::CheckDlgButton(h, IDC_ENERGY_SHOW_ZONE, 0);
  zone.smoothing = ::IsDlgButtonChecked(h, IDC_ENERGY_SMOOTHING) == 1 ? 1 : 0;
  showZone = ::IsDlgButtonChecked(h, IDC_ENERGY_SHOW_ZONE) == 1 ? 1 : 0;
  zone.shape = ::IsDlgButtonChecked(h, IDC_ENERGY_RECTANGLE) == 1 ? 0 : 1;
  return 1;
}

int TTestLight::TransferToControls() {
  const HWND h = TBookMarkDlg::GetHandle();
  if (!h) return 1;
  for (double* v : {&zone.W, &zone.H, &zone.X, &zone.Y}) *v = ThreeDecimals(*v);
  edits_.TransferToControls();
  ::CheckDlgButton(h, IDC_ENERGY_SMOOTHING, zone.smoothing ? 1 : 0);
  ::CheckDlgButton(h, IDC_ENERGY_SHOW_ZONE, showZone ? 1 : 0);
  ::CheckDlgButton(h, IDC_ENERGY_RECTANGLE, zone.shape == 0 ? 1 : 0);
  ::CheckDlgButton(h, IDC_ENERGY_ELLIPSE, zone.shape == 1 ? 1 : 0);
  char text[32];
  std::snprintf(text, sizeof text, "%5.2f", result.energyInZone);
  ::SetDlgItemText(h, IDC_ENERGY_IN_ZONE, text);
  std::snprintf(text, sizeof text, "%5.2f", result.nonUniformity);
  ::SetDlgItemText(h, IDC_ENERGY_NON_UNIFORMITY, text);
  return 1;
}

void TTestLight::Initialization() {
  if (folder_.Busy()) {
    ::MessageBeep(0);
    return;
  }
  InitZone();
}

void TTestLight::InitZone() {
  const TOpticalSystem& system = folder_.System();
  const double D = system.Info.EntrancePupilDiameter;
  const double field = system.Info.Unit == 1 ? 1.0 / 60.0 : 1.0;
  const double fy = folder_.psf.fieldY * field, fx = folder_.psf.fieldX * field;
  TTraceContext context(system);
  const bool finite = system.Info.ImageFinite != 0;
  double amin = 1e20, amax = -1e20, bmin = 1e20, bmax = -1e20;
  for (int i = 0; i < kSweepRays && system.Count() > 1; ++i) {
    const double p = D / 2 - i * D / (kSweepRays - 1);
    for (int sweep = 0; sweep < 2; ++sweep) {
      TCurrentRay ray = MakeStartRay(system, fy, fx, sweep == 0 ? p : 0.0, sweep == 0 ? 0.0 : p);
      ray.Status = 0;
      if (TraceRay(system, context, ray, 1, nullptr, 0) != 1) continue;
      const int axis = sweep == 0 ? 1 : 2;
      const double value = finite ? ray.Pos[axis] : 1000.0 * std::atan(ray.Dir[axis] / ray.Dir[0]);
      double& lo = sweep == 0 ? amin : bmin;
      double& hi = sweep == 0 ? amax : bmax;
      lo = std::min(lo, value);
      hi = std::max(hi, value);
    }
  }
  const double e = Run().fieldSize;
  zone.W = (bmax - bmin) + e;
  zone.H = (amax - amin) + e;
  TCurrentRay chief = system.Count() > 1 ? MakeStartRay(system, fy, fx, 0.0, 0.0) : TCurrentRay();
  chief.Status = 1;
  if (system.Count() > 1) TraceRay(system, context, chief, 1, nullptr, 0);
  zone.X = (bmax + bmin) / 2 - chief.Pos[2];
  zone.Y = (amax + amin) / 2 - chief.Pos[1];
  if (amax < amin) zone.H = zone.Y = 0.0;
  if (bmax < bmin) zone.W = zone.X = 0.0;
  result = TZoneEnergy();
  TransferToControls();
}

int TTestLight::TotalImage() {
  if (!folder_.ComputeOnly()) return 0;
  if (state == 1) return 1;
  TTestImage& run = Run();
  if (!::TotalImage(folder_.files, run.matrixSize, run.result)) return 0;
  state = 1;
  return 1;
}

void TTestLight::Recalculate() {
  if (folder_.Busy()) {
    ::MessageBeep(0);
    return;
  }
  if (!TotalImage()) return;
  TransferFromControls();
  TTestImage& run = Run();
  if (auto* picture = static_cast<TColorPicture*>(run.picture)) picture->Redraw(0);
  const double pointDiameter = folder_.objectType == 0 ? folder_.point.diameter : -1.0;
  result = MeasureZone(run.result, run.pixelSize, zone, pointDiameter);
  if (result.smoothingDropped) zone.smoothing = 0;
  TransferToControls();
}

void TTestLight::DrawZone(TColorPicture& picture) {
  if (!showZone) return;
  picture.SetPen(PS_INSIDEFRAME, 1, kZoneColour);
  const double l = zone.X - zone.W / 2, r = zone.X + zone.W / 2;
  const double b = zone.Y - zone.H / 2, t = zone.Y + zone.H / 2;
  if (zone.shape == 0) {
    picture.LineTo(l, t, 0);
    picture.LineTo(r, t, 1);
    picture.LineTo(r, b, 1);
    picture.LineTo(l, b, 1);
    picture.LineTo(l, t, 1);
  } else {
    int first = 1;
    for (float a = 0.0f; a < 6.2831855f; a += 0.017453292519944444f, first = 0)
      picture.LineTo(zone.X + static_cast<double>(std::cos(a)) * zone.W / 2,
                     zone.Y + static_cast<double>(std::sin(a)) * zone.H / 2, !first);
  }
  picture.CopyBitmapToWindow();
}

void TTestLight::CmSmoothing() {
  zone.smoothing = ::IsDlgButtonChecked(TBookMarkDlg::GetHandle(), IDC_ENERGY_SMOOTHING) == 1;
  Recalculate();
}

void TTestLight::CmShowZone() {
  TransferFromControls();
  if (auto* picture = static_cast<TColorPicture*>(Run().picture)) picture->Redraw(0);
}

void TTestLight::CmRectangle() {
  zone.shape = 0;
  TransferToControls();
  Recalculate();
}

void TTestLight::CmEllipse() {
  zone.shape = 1;
  TransferToControls();
  Recalculate();
}
