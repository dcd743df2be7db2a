#include "editor/windows/prism_top_corner.h"

#include <cmath>

#include "editor/angle_units.h"
#include "editor/windows/element_folder.h"
#include "editor/windows/prism_element.h"
#include "optics/image/system_image.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/framework/button.h"
#include "platform/framework/combo_box.h"
#include "platform/win/win.h"
#include "resources/new_element_ids.h"
#include "ui/dialogs/multi_edit.h"

namespace {

// A typed deviation closer than this to the shown one is not solved for.
constexpr double kDeviationMoved = 1e-6;

}  // namespace

DEFINE_RESPONSE_TABLE1(TPrismTopCorner, TBaseElementDlg)
  EV_CHILD_NOTIFY(IDC_PRISM_DEVIATION, EN_CHANGE, DeviationChanged),
  EV_CHILD_NOTIFY(IDC_NORMAL_ANGLE, EN_CHANGE, IncidenceChanged),
  EV_CHILD_NOTIFY(IDC_PRISM_TOP, EN_CHANGE, TopChanged),
  EV_CHILD_NOTIFY(IDC_PRISM_MIN_DEVIATION, BN_CLICKED, MinDeviationToggled),
  EV_CHILD_NOTIFY(IDC_ANGLE_UNIT, CBN_SELCHANGE, UnitChanged),
END_RESPONSE_TABLE;

TPrismTopCorner::TPrismTopCorner(TElementFolder* folder)
    : TBaseElementDlg(folder, IDD_PRISM_TOP_CORNER, 1),
      Unit(new TComboBox(this, IDC_ANGLE_UNIT)),
      MinDeviation(new TCheckBox(this, IDC_PRISM_MIN_DEVIATION)) {
  Edits->AddEdit(IDC_NORMAL_ANGLE, &Prism.incidence, 'd', "%g");
  Edits->AddEdit(IDC_PRISM_TOP, &Prism.top, 'd', "%g");
  Edits->AddEdit(IDC_PRISM_DEVIATION, &Prism.deviation, 'd', "%g");
  Prism.factor = kAngleUnits[0].radiansPerUnit;
  FitMode = 3;
}

void TPrismTopCorner::SetupWindow() {
  Busy = 1;
  TBaseElementDlg::SetupWindow();
  Prism.n = RefractiveIndex;
  for (const TAngleUnit& unit : kAngleUnits) Unit->AddString(unit.name);
  Unit->SetSelIndex(0);
  MinDeviation->Check();
  Busy = 0;
  UnitChanged();
  MinDeviationToggled();
}

void TPrismTopCorner::Write(double* value) {
  const int busy = Busy;
  Busy = 1;
  Edits->TransferToControl(value, 0);
  Busy = busy;
}

void TPrismTopCorner::Compute() {
  Prism.minDeviation = MinDeviation->IsChecked();
  Prism.deviation = Prism.ComputeDeviation();
  Folder->EnableApply(Prism.computable);
}

void TPrismTopCorner::ShowDeviation() {
  const int busy = Busy;
  Busy = 1;
  if (Prism.deviation == TPrismOptics::kNotComputed)
    SetDlgItemText(IDC_PRISM_DEVIATION, kNotComputedText);
  else
    Edits->TransferToControl(&Prism.deviation, 0);
  Busy = busy;
}

void TPrismTopCorner::PageShown() {
  if (!Busy) Compute();
}

void TPrismTopCorner::IncidenceChanged() {
  if (Busy || MinDeviation->IsChecked()) return;
  double incidence = Prism.incidence;
  Edits->TransferFromControl(&incidence, IDC_NORMAL_ANGLE);
  if (incidence == Prism.incidence) return;
  Busy = 1;
  Prism.incidence = incidence;
  Compute();
  ShowDeviation();
  Busy = 0;
  DrawPreview(1);
}

void TPrismTopCorner::TopChanged() {
  if (Busy) return;
  double top = Prism.top;
  Edits->TransferFromControl(&top, IDC_PRISM_TOP);
  if (top == Prism.top) return;
  Busy = 1;
  Prism.top = top;
  Compute();
  if (Prism.minDeviation) Write(&Prism.incidence);
  ShowDeviation();
  Busy = 0;
  DrawPreview(1);
}

void TPrismTopCorner::DeviationChanged() {
  if (Busy) return;
  double target = Prism.deviation;
  Edits->TransferFromControl(&target, IDC_PRISM_DEVIATION);
  if (Prism.deviation != TPrismOptics::kNotComputed &&
      std::fabs(target - Prism.deviation) < kDeviationMoved)
    return;
  Busy = 1;
  Prism.minDeviation = MinDeviation->IsChecked();
  // Given up, the solution leaves the top angle and the incidence as they
  // were, and the fields show them.
  Prism.SolveTop(target);
  Folder->EnableApply(Prism.computable);
  Write(&Prism.top);
  Write(&Prism.incidence);
  Busy = 0;
  DrawPreview(1);
}

void TPrismTopCorner::MinDeviationToggled() {
  const bool minimum = MinDeviation->IsChecked();
  ::EnableWindow(GetDlgItem(IDC_NORMAL_ANGLE), !minimum);
  Compute();
  if (minimum) Write(&Prism.incidence);
  ShowDeviation();
  DrawPreview(1);
}

void TPrismTopCorner::UnitChanged() {
  const int busy = Busy;
  Busy = 1;
  Edits->TransferFromControl(&Prism.incidence, 0);
  Edits->TransferFromControl(&Prism.top, 0);
  const int row = Unit->GetSelIndex();
  const double factor = row >= 0 && row < static_cast<int>(std::size(kAngleUnits))
                            ? kAngleUnits[row].radiansPerUnit
                            : Prism.factor;
  Prism.minDeviation = MinDeviation->IsChecked();
  Prism.SetUnitFactor(factor);
  Folder->EnableApply(Prism.computable);
  Edits->TransferToControl(&Prism.incidence, 0);
  Edits->TransferToControl(&Prism.top, 0);
  ShowDeviation();
  Busy = busy;
}

void TPrismTopCorner::ReadGlass() {
  if (!GetHandle()) return;
  TBaseElementDlg::ReadGlass();
  Prism.n = RefractiveIndex;
  // The deviation follows the index, as the folder's buttons do.
  if (!Busy) {
    Busy = 1;
    Compute();
    if (Prism.minDeviation) Write(&Prism.incidence);
    ShowDeviation();
    Busy = 0;
  }
  DrawPreview(1);
}

void TPrismTopCorner::BuildElement() {
  const TSurface* templateSurface = TemplateSurface();
  // The angles were taken when their fields changed, at full precision.
  if (!StartBuild(false)) return;
  Compute();
  BuildPrismElement(*Element, *templateSurface, Prism, Glass.c_str(), Folder->Info(),
                    &Folder->DBeam);
  Folder->ShowFields();
}
