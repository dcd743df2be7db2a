#include "synthesis/windows/object_page.h"

#include "platform/controls/combo_box.h"
#include "ui/dialogs/file_name.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis/run_checks.h"
#include "synthesis/test_image.h"
#include "synthesis/windows/test_object_folder.h"

namespace {
const char* const kTypeNames[] = {"Diffraction point", "Radial mira", "Square mira", "Custom object"};
const char* const kBitmapFilter = "Test Image (*.bmp)|*.bmp|All files (*.*)|*.*|";
const char* const kUnitTexts[] = {"(m)", "(min)", "(deg)"};
}  // namespace

DEFINE_RESPONSE_TABLE1(TTestObjectParent, TBookMarkDlg)
  EV_CHILD_NOTIFY(IDC_OBJECT_TYPE, CBN_SELCHANGE, EvTypeChange),
  EV_COMMAND_AND_ID(IDC_OBJECT_UNIT_LINEAR, CmUnit),
  EV_COMMAND_AND_ID(IDC_OBJECT_UNIT_MINUTES, CmUnit),
  EV_COMMAND_AND_ID(IDC_OBJECT_UNIT_DEGREES, CmUnit),
  EV_COMMAND(IDC_CUSTOM_OBJECT, CmObject),
  EV_COMMAND(IDC_OBJECT_COLOR_MAP, CmColorMap),
  EV_COMMAND(IDC_OBJECT_3D_PLOT, Cm3DPlot),
  EV_COMMAND(IDC_CUSTOM_BACKGROUND, CmBackground),
END_RESPONSE_TABLE;

TTestObjectParent::TTestObjectParent(TTestObjectFolder* folder)
    : TBookMarkDlg(folder, "TestObjectParent"), folder_(*folder), edits_(this, 8) {
  edits_.AddEdit(IDC_OBJECT_SIZE, &sizeValue, 'd', "%g");
  edits_.AddEdit(IDC_OBJECT_FIELD, &fieldValue, 'd', "%g");
  edits_.AddEdit(IDC_OBJECT_DIAMETER, &diameter, 'd', "%g");
  edits_.AddEdit(IDC_OBJECT_STROKES, &strokes, 'i', "%d");
  edits_.AddEdit(IDC_OBJECT_GROUPS, &groups, 'i', "%d");
  edits_.AddEdit(IDC_OBJECT_STROKES_MIN, &strokesMin, 'i', "%d");
  edits_.AddEdit(IDC_OBJECT_STROKES_MAX, &strokesMax, 'i', "%d");
}

void TTestObjectParent::SetupWindow() {
  TBookMarkDlg::SetupWindow();
  for (const char* name : kTypeNames)
    ::SendDlgItemMessage(GetHandle(), IDC_OBJECT_TYPE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  TransferToControls();
}

int TTestObjectParent::LeavePage() {
  TransferFromControls();
  return 1;
}

double TTestObjectParent::SizeUsed() const { return folder_.objectType == 0 ? fieldValue : sizeValue; }

int TTestObjectParent::TransferFromControls() {
  if (!GetHandle()) return 1;
  edits_.TransferFromControls();
  const LRESULT type = ::SendDlgItemMessage(GetHandle(), IDC_OBJECT_TYPE, CB_GETCURSEL, 0, 0);
  if (type >= 0 && type < kObjectTypes && type != folder_.objectType) {
    folder_.objectType = static_cast<int>(type);
    folder_.state = 0;
  }
  TTestImage& run = folder_.Run();
  run.space = ::IsDlgButtonChecked(GetHandle(), IDC_OBJECT_SPACE) == 1 ? 1 : 0;
  const auto changed = [&folder = folder_](auto& field, auto value) {
    if (field != value) folder.ClearStates();
    field = value;
  };
  changed(folder_.point.diameter, diameter);
  changed(folder_.radialMira.nStrokes, strokes);
  changed(folder_.squareMira.nGroup, groups);
  changed(folder_.squareMira.nStrokesMin, strokesMin);
  changed(folder_.squareMira.nStrokesMax, strokesMax);
  return 1;
}

int TTestObjectParent::TransferToControls() {
  if (!GetHandle()) return 1;
  const TTestImage& run = folder_.Run();
  ::SendDlgItemMessage(GetHandle(), IDC_OBJECT_TYPE, CB_SETCURSEL, static_cast<WPARAM>(folder_.objectType), 0);
  ::CheckDlgButton(GetHandle(), IDC_OBJECT_SPACE, run.space ? 1 : 0);
  for (int u = 0; u < 3; ++u) ::CheckDlgButton(GetHandle(), IDC_OBJECT_UNIT_LINEAR + u, run.units == u ? 1 : 0);
  (folder_.objectType == 0 ? fieldValue : sizeValue) = run.objectSize;
  diameter = folder_.point.diameter;
  strokes = folder_.radialMira.nStrokes;
  groups = folder_.squareMira.nGroup;
  strokesMin = folder_.squareMira.nStrokesMin;
  strokesMax = folder_.squareMira.nStrokesMax;
  edits_.TransferToControls();
  UpdateUnitTexts();
  return 1;
}

int TTestObjectParent::CommitParameters() {
  TransferFromControls();
  return CheckFieldSize(folder_.Run());
}

void TTestObjectParent::UpdateUnitTexts() {
  if (!GetHandle()) return;
  const int units = folder_.Run().units;
  ::SetDlgItemText(GetHandle(), IDC_OBJECT_UNIT_TEXT, kUnitTexts[units >= 0 && units < 3 ? units : 0]);
}

void TTestObjectParent::EvTypeChange() {
  const int before = folder_.objectType;
  TransferFromControls();
  if (before == static_cast<int>(TObjectType::CustomObject) && folder_.objectType != before)
    folder_.LeaveCustomObject();
  folder_.UpdateScale();
  TransferToControls();
}

void TTestObjectParent::CmUnit(WPARAM id) {
  folder_.Run().units = static_cast<int>(id) - IDC_OBJECT_UNIT_LINEAR;
  folder_.ComputeObjectScale();
  TransferToControls();
}

void TTestObjectParent::ShowCustomNames() {
  if (!GetHandle()) return;
  const TCustomObject& custom = folder_.customObject;
  ::SetDlgItemText(GetHandle(), IDC_CUSTOM_OBJECT_NAME, custom.objectFile.empty() ? "---" : custom.objectFile.c_str());
  ::SetDlgItemText(GetHandle(), IDC_CUSTOM_BACKGROUND_NAME,
                   custom.backgroundFile.empty() ? "---" : custom.backgroundFile.c_str());
}

void TTestObjectParent::CmObject() {
  TFileName dialog(this, kBitmapFilter, kFileOpen);
  folder_.ChooseCustomFile(true, dialog.Execute());
}

void TTestObjectParent::CmBackground() {
  TFileName dialog(this, kBitmapFilter, kFileOpen);
  folder_.ChooseCustomFile(false, dialog.Execute());
}

void TTestObjectParent::CmColorMap() { folder_.ShowObjectColorMap(); }

void TTestObjectParent::Cm3DPlot() { folder_.ShowObject3DPlot(); }

void TTestObjectParent::EnableViews() {
  if (!GetHandle()) return;
  ::EnableWindow(GetDlgItem(IDC_OBJECT_COLOR_MAP), TRUE);
  ::EnableWindow(GetDlgItem(IDC_OBJECT_3D_PLOT), TRUE);
}
