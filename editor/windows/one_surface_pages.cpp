#include "editor/windows/one_surface_pages.h"

#include "editor/angle_units.h"
#include "editor/single_surface_element.h"
#include "optics/image/system_image.h"
#include "platform/framework/combo_box.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/win/win.h"
#include "resources/new_element_ids.h"
#include "ui/dialogs/multi_edit.h"

namespace {

// FitToBeam: the surface moves onto the middle of the beam.
constexpr int kMirrorFit = 1;
constexpr int kSingleSurfaceFit = 0;

}  // namespace

DEFINE_RESPONSE_TABLE1(TOneSurfacePage, TBaseElementDlg)
  EV_CHILD_NOTIFY(IDC_ANGLE_UNIT, CBN_SELCHANGE, UnitChanged),
  EV_CHILD_NOTIFY(IDC_NORMAL_ANGLE, EN_CHANGE, FieldChanged),
END_RESPONSE_TABLE;

DEFINE_RESPONSE_TABLE1(TMirrorDlg, TOneSurfacePage)
  EV_CHILD_NOTIFY(IDC_MIRROR_RADIUS, EN_CHANGE, FieldChanged),
END_RESPONSE_TABLE;

DEFINE_RESPONSE_TABLE1(TSingleSurface, TOneSurfacePage)
  EV_CHILD_NOTIFY(IDC_SURFACE_RADIUS, EN_CHANGE, FieldChanged),
END_RESPONSE_TABLE;

TOneSurfacePage::TOneSurfacePage(TElementFolder* folder, int resId, int radiusId, bool mirror)
    : TBaseElementDlg(folder, resId, 0), UnitFactor(kAngleUnits[0].radiansPerUnit),
      Unit(new TComboBox(this, IDC_ANGLE_UNIT)), Mirror(mirror) {
  Edits->AddEdit(IDC_NORMAL_ANGLE, &Angle, 'd', "%g");
  Edits->AddEdit(radiusId, &Radius, 'd', "%g");
  FitMode = mirror ? kMirrorFit : kSingleSurfaceFit;
}

TMirrorDlg::TMirrorDlg(TElementFolder* folder)
    : TOneSurfacePage(folder, IDD_MIRROR, IDC_MIRROR_RADIUS, true) {}

TSingleSurface::TSingleSurface(TElementFolder* folder)
    : TOneSurfacePage(folder, IDD_SINGLE_SURFACE, IDC_SURFACE_RADIUS, false) {}

void TOneSurfacePage::SetupWindow() {
  TBaseElementDlg::SetupWindow();
  for (const TAngleUnit& unit : kAngleUnits) Unit->AddString(unit.name);
  Unit->SetSelIndex(0);
  UnitChanged();
}

void TOneSurfacePage::UnitChanged() {
  const double old = UnitFactor;
  Edits->TransferFromControls();
  const int row = Unit->GetSelIndex();
  if (row >= 0 && row < static_cast<int>(std::size(kAngleUnits)))
    UnitFactor = kAngleUnits[row].radiansPerUnit;
  if (UnitFactor != old) Angle = Angle * old / UnitFactor;
  Edits->TransferToControls();
}

void TOneSurfacePage::BuildElement() {
  const TSurface* templateSurface = TemplateSurface();
  if (!StartBuild()) return;
  BuildSingleSurfaceElement(*Element, *templateSurface, Radius, Angle * UnitFactor, HalfBeam(),
                            Mirror);
  FitToBeam();
}
