#include "view3d/windows/optic3dv.h"

#include "platform/controls/common_dialogs/choose_color.h"
#include "platform/controls/message_box.h"
#include "platform/framework/choose_color_dialog.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "ui/graphs/o_font.h"
#include "ui/pictures/o_palette.h"
#include "view3d/windows/optical_viewer3d.h"
#include "view3d/windows/palette_3d.h"
#include "view3d/windows/software_rasteriser.h"

COLORREF CustomColors3D[16];

namespace {

bool customColoursSet = false;
constexpr int kAxisLength = 80;   // picture units
constexpr int kAxisCircle = 10;   // radius, pixels

}  // namespace

DEFINE_RESPONSE_TABLE1(TOptic3DV, TPaint3D)
  EV_WM_RBUTTONDOWN,
END_RESPONSE_TABLE;

TOptic3DV::TOptic3DV(TWindow* parent, const char* title, int x, int y, int w, int h, int imageW, int imageH,
                     unsigned style)
    : TPaint3D(parent, title, x, y, w, h, imageW, imageH, style, BackgroundColor3D, (CreatePalette3D(), Palette3D)) {}

const char* TOptic3DV::GetClassName() { return "Optic3DV"; }

void TOptic3DV::SetupWindow() {
  TPaint3D::SetupWindow();
  SetScale(1.0);
  SetColor(15);
  ShowAxes = 0;
}

void TOptic3DV::Paint(TDC& paintDC, bool erase, TRect& rect) {
  TPaint3D::Paint(paintDC, erase, rect);
  DrawAxes();
}

void TOptic3DV::SetCenter(double x, double y) { driver->SetCenter(x, y); }

void TOptic3DV::SetView(DPOINT3 angles, DPOINT3 shift) {
  driver->SetView(angles, DPOINT3{shift.x * DrawScale, shift.y * DrawScale, shift.z * DrawScale});
}

void TOptic3DV::RotateView(DPOINT3 angles, DPOINT3 shift) {
  const TRigidTransform increment =
      ViewPlacement(angles, DPOINT3{shift.x * DrawScale, shift.y * DrawScale, shift.z * DrawScale});
  driver->View() = driver->View().Within(increment);
}

void TOptic3DV::SetObjectView(DPOINT3 angles, DPOINT3 shift) {
  driver->SetObjectView(angles, DPOINT3{shift.x * DrawScale, shift.y * DrawScale, shift.z * DrawScale});
}

COLORREF TOptic3DV::ColorValue(int n) const {
  if (driver && driver->IsTrueColorDriver()) return TOPalette::StandardColorRef(n);
  return palette ? palette->PaletteIndex(n) : TOPalette::StandardColorRef(n);
}

COLORREF TOptic3DV::SetColor(int n) {
  LineColor = ColorValue(n);
  return LineColor;
}

void TOptic3DV::MoveTo(double x, double y, double z) { driver->MoveTo(x * DrawScale, y * DrawScale, z * DrawScale); }

void TOptic3DV::LineTo(double x, double y, double z) {
  driver->LineTo(x * DrawScale, y * DrawScale, z * DrawScale, LineColor);
}

namespace {

TLensFace Scaled(TLensFace f, double s) {
  f.R *= s;
  f.D *= s;
  f.HoleD *= s;
  f.Bevel *= s;
  f.HoleBevel *= s;
  return f;
}

TRectFace Scaled(TRectFace f, double s) {
  f.R *= s;
  f.W *= s;
  f.H *= s;
  f.InnerW *= s;
  f.InnerH *= s;
  f.Bevel *= s;
  f.HoleBevel *= s;
  return f;
}

}  // namespace

int TOptic3DV::PaintLensObject(TLensFace f1, TLensFace f2, double thickness, int quality,
                               const TMeshSection& section) {
  return PaintLens(driver.get(), Scaled(f1, DrawScale), Scaled(f2, DrawScale), thickness * DrawScale, quality,
                   section);
}

int TOptic3DV::PaintRectElementObject(TRectFace f1, TRectFace f2, double thickness, int quality) {
  return PaintBaseRectElement(driver.get(), Scaled(f1, DrawScale), Scaled(f2, DrawScale), thickness * DrawScale,
                              quality);
}

void TOptic3DV::PaintPrismObject(double a, double b, double length, double angle, const int flags[3]) {
  PaintPrism(driver.get(), a * DrawScale, b * DrawScale, length * DrawScale, angle, flags);
}

void TOptic3DV::DrawAxes() {
  if (!ShowAxes || !driver || !HWindow) return;
  TClientDC axesDC(HWindow);
  TPen pen(ColorValue(15), 1, PS_INSIDEFRAME);
  TBrush brush(ColorValue(12));
  axesDC.SelectObject(pen);
  axesDC.SelectObject(brush);
  TOFont font("MS Sans Serif", 10, 0, 0);
  font.Create();
  font.SelectInto(axesDC);
  axesDC.SetTextColor(ColorValue(15));
  axesDC.SetBkColor(ColorValue(12));
  // The axes are projected alone, without the model's view: they show the
  // projection's own directions.
  const TProector& p = driver->Projection();
  auto project = [&p](double x, double y, double z) {
    const DPOINT3 q{x, y, z};
    return TPoint(static_cast<int>(p.X(q)), static_cast<int>(p.Y(q)));
  };
  const TPoint origin = project(0, 0, 0);
  const struct {
    TPoint end;
    const char* label;
  } axes[] = {{project(-kAxisLength, 0, 0), "Z"}, {project(0, kAxisLength, 0), "X"}, {project(0, 0, kAxisLength), "Y"}};
  for (const auto& a : axes) {
    axesDC.MoveTo(origin);
    axesDC.LineTo(a.end);
    axesDC.Ellipse(a.end.x - kAxisCircle, a.end.y - kAxisCircle, a.end.x + kAxisCircle, a.end.y + kAxisCircle);
    axesDC.TextOut(a.end.x - 4, a.end.y - 7, a.label);
  }
  axesDC.RestoreObjects();
}

void TOptic3DV::UpdatePalette(bool repaintOnly) {
  if (repaintOnly) {
    Invalidate(false);
    return;
  }
  if (palette && dc) palette->Realize(*dc);
}

void TOptic3DV::ChooseBackground() {
  if (!customColoursSet) {
    for (COLORREF& c : CustomColors3D) c = RGB(192, 192, 192);
    customColoursSet = true;
  }
  TChooseColorDialog::TData data;
  data.Flags = CC_RGBINIT;
  data.Color = BackgroundColor3D;
  data.CustColors = CustomColors3D;
  if (TChooseColorDialog(this, data).Execute() == IDOK) BackgroundColor3D = data.Color;
  if (Viewer) {
    Viewer->ClearImage();
    Viewer->Paint3D(1);
    Viewer->PaintRays(0);
  }
}

void TOptic3DV::EvRButtonDown(UINT, TPoint&) { ChooseBackground(); }
