#include "properties/windows/properties_position_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "optics/image/system_image.h"
#include "optics/system/surface_placement.h"
#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/system/beep_sounds.h"
#include "platform/win/message_beep.h"
#include "platform/win/window.h"
#include "properties/windows/properties_surfaces_dlg.h"
#include "properties/windows/system_properties_folder.h"
#include "resources/properties_ids.h"

namespace {

// The program's own conversion factors, not the exact pi/180: values shown
// and typed must agree with what it always stored.
constexpr double kDegreesToRadians = 0.01745329251994;
constexpr double kRadiansToDegrees = 57.295779513093144;
// Places closer than this to 0 show as 0 (mm).
constexpr double kShownZero = 1e-5;
constexpr COLORREF kTabMarked = RGB(255, 0, 0);
constexpr COLORREF kTabPlain = RGB(0, 0, 0);

const int kPositionIds[3] = {IDC_POSITION_X, IDC_POSITION_Y, IDC_POSITION_Z};
const int kTiltIds[3] = {IDC_TILT_X, IDC_TILT_Y, IDC_TILT_Z};
const char* const kAxisNames[3] = {"X", "Y", "Z"};

double& Component(DPOINT3& p, int k) { return k == 0 ? p.x : k == 1 ? p.y : p.z; }

}  // namespace

DEFINE_RESPONSE_TABLE1(TPropertiesPositionDlg, TPropertiesPage)
  EV_COMMAND(IDC_POSITION_ABSOLUTE, CmAbsolute),
  EV_COMMAND(IDC_POSITION_SEQUENCE, CmSequence),
  EV_COMMAND(IDC_POSITION_NEXT, CmNext),
  EV_COMMAND(IDC_POSITION_PREVIOUS, CmPrevious),
END_RESPONSE_TABLE;

TPropertiesPositionDlg::TPropertiesPositionDlg(TSystemPropertiesFolder* folder)
    : TPropertiesPage(folder, "PropertiesPosition"), fields_(&HWindow) {}

void TPropertiesPositionDlg::SetupWindow() {
  TPropertiesPage::SetupWindow();
  if (System().Count() > 2) EnterPage();
}

int TPropertiesPositionDlg::Reference(int i) const { return System().Info.Coord == 1 ? i : std::max(i - 1, 0); }

int TPropertiesPositionDlg::FrameMode(int i) const { return i == 0 ? 1 : System().Info.Coord; }

int TPropertiesPositionDlg::EnterPage() {
  if (CurrentSurface() < 0) return 0;
  Refresh();
  return 1;
}

int TPropertiesPositionDlg::CommitPage(int) { return Commit(); }

int TPropertiesPositionDlg::LeavePage() {
  const int i = CurrentSurface();
  if (i < 0) return 1;
  Commit();
  const DPOINT3 place = GetSurfacePosition(System(), i, Reference(i), FrameMode(i));
  const DPOINT3 angles = GetSurfaceOrientation(System(), i, Reference(i), FrameMode(i));
  // A place along the axis alone is no decentring.
  const bool moved = place.y != 0.0 || place.z != 0.0 || angles.x != 0.0 || angles.y != 0.0 || angles.z != 0.0;
  folder_->SetTabColors(this, moved ? kTabMarked : kTabPlain, moved ? kTabMarked : kTabPlain);
  folder_->DrawTabs();
  return 1;
}

void TPropertiesPositionDlg::Refresh() {
  const int i = CurrentSurface();
  if (i < 0 || !HWindow) return;
  TSystemImage& system = System();
  const bool base = system.CurrentConfiguration == 0;
  // Other configurations move whole elements: only an element's first
  // surface can be placed there, and only relative to the one before it.
  bool editable = base;
  if (!base) {
    for (int e = 0; e < system.ElementCount(); ++e) {
      const TOpticalElement& element = system.Elements[e];
      if (element.Count() > 0 && element.Surface(0) == system.Surface(i)) editable = true;
    }
    if (system.Info.Coord == 1) system.Info.Coord = 0;
  }
  ::EnableWindow(GetDlgItem(IDC_POSITION_ABSOLUTE), base);
  ::EnableWindow(GetDlgItem(IDC_POSITION_SEQUENCE), base);
  ::CheckRadioButton(HWindow, IDC_POSITION_ABSOLUTE, IDC_POSITION_SEQUENCE,
                   system.Info.Coord == 1 ? IDC_POSITION_ABSOLUTE : IDC_POSITION_SEQUENCE);
  for (int k = 0; k < 3; ++k) {
    ::EnableWindow(GetDlgItem(kPositionIds[k]), editable);
    ::EnableWindow(GetDlgItem(kTiltIds[k]), editable);
  }
  FillPosition(i);
  FillTilt(i);
}

void TPropertiesPositionDlg::FillPosition(int i) {
  char number[16];
  std::snprintf(number, sizeof number, "%-d", i + 1);
  ::SetDlgItemText(HWindow, IDC_SURFACE_NUMBER, number);
  DPOINT3 p = GetSurfacePosition(System(), i, Reference(i), FrameMode(i));
  for (int k = 0; k < 3; ++k) {
    double v = Component(p, k);
    if (std::fabs(v) < kShownZero) v = 0.0;
    fields_.Show(kPositionIds[k], v, "%g");
  }
}

void TPropertiesPositionDlg::FillTilt(int i) {
  DPOINT3 a = GetSurfaceOrientation(System(), i, Reference(i), FrameMode(i));
  for (int k = 0; k < 3; ++k) fields_.Show(kTiltIds[k], Component(a, k) * kRadiansToDegrees, "%g");
}

int TPropertiesPositionDlg::Commit() {
  const int i = CurrentSurface();
  if (i < 0 || !HWindow) return 1;
  TSystemImage& system = System();
  // Every field is checked before anything moves. Only fields the user
  // changed give a change: the others keep the surface where it is, to the
  // last bit.
  DPOINT3 place{}, tilt{};
  bool placeChanged = false, tiltChanged = false;
  for (int k = 0; k < 6; ++k) {
    const int id = k < 3 ? kPositionIds[k] : kTiltIds[k - 3];
    double value = 0.0;
    if (!fields_.Changed(id)) continue;
    if (!fields_.Read(id, &value)) {
      const std::string text = std::string(k < 3 ? "Position " : "Tilt ") + kAxisNames[k % 3] +
                               " is not a number:\n\"" + fields_.Text(id) + "\"\n\nNothing was written.";
      MessageBox(text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
      return 0;
    }
    Component(k < 3 ? place : tilt, k % 3) = value;
    (k < 3 ? placeChanged : tiltChanged) = true;
  }
  if (!placeChanged && !tiltChanged) return 1;
  const int mode = system.Info.Coord;
  // Absolute: the surface alone; Sequence: the rest of the system with it.
  const int last = mode == 1 ? i : system.Count() - 1;
  if (tiltChanged) {
    const DPOINT3 pivot = system.Surface(i)->GetOrigin();
    DPOINT3 old = GetSurfaceOrientation(system, i, Reference(i), FrameMode(i));
    DPOINT3 delta{};
    for (int k = 0; k < 3; ++k)
      if (fields_.Changed(kTiltIds[k]))
        Component(delta, k) = Component(tilt, k) * kDegreesToRadians - Component(old, k);
    for (int j = i; j <= last; ++j) {
      const int reference = mode == 1 ? j : std::max(j - 1, 0);
      const int frame = j == 0 ? 1 : mode;
      const DPOINT3 a = GetSurfaceOrientation(system, j, reference, frame);
      SetSurfaceOrientation(system, j, reference, pivot, {a.x + delta.x, a.y + delta.y, a.z + delta.z}, frame);
    }
  }
  if (placeChanged) {
    DPOINT3 old = GetSurfacePosition(system, i, Reference(i), FrameMode(i));
    DPOINT3 delta{};
    for (int k = 0; k < 3; ++k)
      if (fields_.Changed(kPositionIds[k])) Component(delta, k) = Component(place, k) - Component(old, k);
    for (int j = i; j <= last; ++j) {
      const int reference = mode == 1 ? j : std::max(j - 1, 0);
      const int frame = j == 0 ? 1 : mode;
      const DPOINT3 p = GetSurfacePosition(system, j, reference, frame);
      SetSurfacePosition(system, j, reference, p.x + delta.x, p.y + delta.y, p.z + delta.z, frame);
    }
  }
  SystemChanged();
  return 1;
}

void TPropertiesPositionDlg::CmNext() {
  const int row = folder_->surfacesPage->GetCurrentRow();
  if (row >= System().Count() - 1) {
    MessageBeep(kSimpleBeep);
    return;
  }
  Commit();
  folder_->surfacesPage->SetCurrentRow(row + 1);
  Refresh();
}

void TPropertiesPositionDlg::CmPrevious() {
  Commit();
  const int row = folder_->surfacesPage->GetCurrentRow();
  if (row < 1) {
    MessageBeep(kSimpleBeep);
    return;
  }
  folder_->surfacesPage->SetCurrentRow(row - 1);
  Refresh();
}

void TPropertiesPositionDlg::CmAbsolute() {
  if (System().Info.Coord == 1) return;
  Commit();
  System().Info.Coord = 1;
  Refresh();
}

void TPropertiesPositionDlg::CmSequence() {
  if (System().Info.Coord == 0) return;
  Commit();
  System().Info.Coord = 0;
  Refresh();
}
