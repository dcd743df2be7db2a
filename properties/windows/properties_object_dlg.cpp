#include "properties/windows/properties_object_dlg.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "optics/image/system_image.h"
#include "optics/system/surface_placement.h"
#include "optics/system/system_analyses.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/win/window.h"
#include "properties/cell_number_text.h"
#include "properties/signed_number_list.h"
#include "properties/windows/system_properties_folder.h"
#include "resources/properties_ids.h"

namespace {

constexpr double kDegreesToRadians = 0.01745329251994;
constexpr double kRadiansToDegrees = 57.295779513093144;
constexpr double kMinutesPerDegree = 60.0;
constexpr double kRightAngleDegrees = 90.0;
enum TFieldUnit { kDegrees = 0, kMinutes = 1, kMillimetres = 2 };
const char* const kPlaces[] = {"Infinite", "Finite"};

void Warn(HWND owner, const std::string& text) { MessageBox(owner, text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION); }

}  // namespace

DEFINE_RESPONSE_TABLE1(TPropertiesObjectDlg, TPropertiesPage)
  EV_CHILD_NOTIFY(IDC_OBJECT_PLACE, CBN_SELCHANGE, EvObjectChange),
  EV_CHILD_NOTIFY(IDC_IMAGE_PLACE, CBN_SELCHANGE, EvImageChange),
  EV_COMMAND(IDC_UNIT_DEGREES, CmDegrees),
  EV_COMMAND(IDC_UNIT_MINUTES, CmMinutes),
  EV_COMMAND(IDC_UNIT_MILLIMETRES, CmMillimetres),
END_RESPONSE_TABLE;

TPropertiesObjectDlg::TPropertiesObjectDlg(TSystemPropertiesFolder* folder)
    : TPropertiesPage(folder, "PropertiesObject"), fields_(&HWindow) {}

void TPropertiesObjectDlg::SetupWindow() {
  TPropertiesPage::SetupWindow();
  for (int id : {IDC_OBJECT_PLACE, IDC_IMAGE_PLACE}) {
    SendDlgItemMessage(id, CB_RESETCONTENT);
    for (const char* place : kPlaces) SendDlgItemMessage(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(place));
  }
  Fill();
}

int TPropertiesObjectDlg::EnterPage() {
  Fill();
  return 1;
}

int TPropertiesObjectDlg::LeavePage() {
  Commit(0);
  return 1;
}

std::string TPropertiesObjectDlg::FieldText() const {
  std::string text(4096, '\0');
  ::GetDlgItemText(HWindow, IDC_OBJECT_FIELDS, text.data(), static_cast<int>(text.size()));
  return TrimmedText(text.c_str());
}

void TPropertiesObjectDlg::Fill() {
  if (!HWindow) return;
  TSystemImage& system = System();
  TOpticalSystemInformation& info = system.Info;
  SendDlgItemMessage(IDC_OBJECT_PLACE, CB_SETCURSEL, info.ObjectFinite ? 1 : 0);
  SendDlgItemMessage(IDC_IMAGE_PLACE, CB_SETCURSEL, info.ImageFinite ? 1 : 0);
  const bool finite = info.ObjectFinite != 0;
  ::EnableWindow(GetDlgItem(IDC_OBJECT_DISTANCE), finite);
  if (finite && system.Count() > 1) {
    const DPOINT3 p = GetSurfacePosition(system, 1, 0, 0);
    fields_.Show(IDC_OBJECT_DISTANCE, std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), "%g");
  } else {
    ::SetDlgItemText(HWindow, IDC_OBJECT_DISTANCE, "Infinite");
  }
  // Heights belong to a finite object, angles to one at infinity.
  ::EnableWindow(GetDlgItem(IDC_UNIT_MILLIMETRES), finite);
  ::EnableWindow(GetDlgItem(IDC_UNIT_DEGREES), !finite);
  ::EnableWindow(GetDlgItem(IDC_UNIT_MINUTES), !finite);
  ::CheckRadioButton(HWindow, IDC_UNIT_DEGREES, IDC_UNIT_MILLIMETRES,
                     info.Unit == kMinutes ? IDC_UNIT_MINUTES
                                           : info.Unit == kMillimetres ? IDC_UNIT_MILLIMETRES : IDC_UNIT_DEGREES);
  if (info.AlfaM.Count() == 0 && info.AlfaM.Allocate(1, 1)) info.AlfaM[0] = 0.0;
  fields_.Show(IDC_OBJECT_RAYS, system.Beams.NRays, "%.0f");
  const double factor = info.Unit == kMinutes ? kMinutesPerDegree : 1.0;
  std::string text;
  for (int i = 0; i < info.AlfaM.Count(); ++i) {
    if (i > 0) text += ", ";
    text += FieldNumberText("%g", info.AlfaM[i] * factor);
  }
  ::SetDlgItemText(HWindow, IDC_OBJECT_FIELDS, text.c_str());
  shownFields_ = text;
  ::CheckDlgButton(HWindow, IDC_INTERNAL_REFLECTION, info.EnablePipe ? BST_CHECKED : BST_UNCHECKED);
  ::CheckDlgButton(HWindow, IDC_DISABLE_BOUNDS, info.DrawAllRays ? BST_CHECKED : BST_UNCHECKED);
}

int TPropertiesObjectDlg::Commit(int) {
  if (!HWindow) return 1;
  TSystemImage& system = System();
  TOpticalSystemInformation& info = system.Info;
  // Checked first: a refused page changes nothing.
  double rays = 0.0, distance = 0.0;
  if (fields_.Changed(IDC_OBJECT_RAYS) &&
      (!fields_.Read(IDC_OBJECT_RAYS, &rays) || rays < 1.0 || rays != std::floor(rays))) {
    Warn(HWindow, "The number of rays must be a whole number from 1:\n\"" + fields_.Text(IDC_OBJECT_RAYS) + "\"");
    return 0;
  }
  const bool distanceTyped = info.ObjectFinite && system.Count() > 1 && fields_.Changed(IDC_OBJECT_DISTANCE);
  if (distanceTyped && !fields_.Read(IDC_OBJECT_DISTANCE, &distance)) {
    Warn(HWindow, "The distance to the first surface is not a number:\n\"" + fields_.Text(IDC_OBJECT_DISTANCE) + "\"");
    return 0;
  }
  const std::string text = FieldText();
  const bool fieldsTyped = text != shownFields_;
  // One place more than kept tells that the text held more.
  std::vector<double> values(kMaximumFields + 1);
  int n = 0;
  if (fieldsTyped) {
    // A text without a digit holds no number, whatever its letters.
    const bool anyDigit = text.find_first_of("0123456789") != std::string::npos;
    const std::string bad = anyDigit ? FirstNonNumber(text.c_str()) : std::string();
    if (!bad.empty()) {
      Warn(HWindow, "This field value is not a number:\n\"" + bad + "\"\n\nThe field values were left as they were.");
      return 0;
    }
    n = anyDigit ? ParseSignedNumberList(text.c_str(), values.data(), kMaximumFields + 1) : 0;
    const double toDegrees = info.Unit == kMinutes ? 1.0 / kMinutesPerDegree : 1.0;
    for (int i = 0; i < std::min(n, kMaximumFields) && !info.ObjectFinite; ++i) {
      // A ray from an object at infinity meets the first surface only below
      // a right angle to the axis.
      if (std::fabs(values[static_cast<std::size_t>(i)] * toDegrees) >= kRightAngleDegrees) {
        Warn(HWindow, "A field angle of an object at infinity must lie below 90 degrees:\n\"" +
                          CellNumberText("%g", values[static_cast<std::size_t>(i)]) +
                          "\"\n\nThe field values were left as they were.");
        return 0;
      }
    }
  }
  bool changed = false;
  if (fields_.Changed(IDC_OBJECT_RAYS)) {
    info.Nray = static_cast<int>(rays);
    system.Beams.Reset(info.Nray, info.ObjectFinite);
    changed = true;
  }
  if (fieldsTyped) {
    if (n > kMaximumFields) {
      Warn(HWindow, "At most " + std::to_string(kMaximumFields) + " field values are kept:\nthe values after them were left out.");
      n = kMaximumFields;
    }
    if (n == 0) values[n++] = 0.0;
    Mem<double> fields;
    if (!fields.Allocate(n, 1)) return 0;
    const double factor = info.Unit == kMinutes ? 1.0 / kMinutesPerDegree : 1.0;
    for (int i = 0; i < n; ++i) fields[i] = values[static_cast<std::size_t>(i)] * factor;
    info.AlfaM = fields;
    system.Beams.Reset(system.Beams.NRays, info.ObjectFinite);
    changed = true;
  }
  const int pipe = ::IsDlgButtonChecked(HWindow, IDC_INTERNAL_REFLECTION) == BST_CHECKED ? 1 : 0;
  const int allRays = ::IsDlgButtonChecked(HWindow, IDC_DISABLE_BOUNDS) == BST_CHECKED ? 1 : 0;
  if (pipe != info.EnablePipe || allRays != info.DrawAllRays) {
    info.EnablePipe = pipe;
    info.DrawAllRays = allRays;
    changed = true;
  }
  if (distanceTyped) {
    // The first surface goes to the typed distance along the line it lies on
    // from the object plane; the surfaces behind it move along.
    const DPOINT3 a = system.Surface(0)->GetOrigin(), b = system.Surface(1)->GetOrigin();
    const DPOINT3 g{b.x - a.x, b.y - a.y, b.z - a.z};
    const double length = std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
    const DPOINT3 u = length == 0.0 ? system.Surface(0)->LocalToGlobal(1.0, 0.0, 0.0, 1)
                                    : DPOINT3{g.x / length, g.y / length, g.z / length};
    ShiftSurfaces(system, 1, system.Count() - 1, distance * u.x - g.x, distance * u.y - g.y, distance * u.z - g.z, 1);
    changed = true;
  }
  if (changed) SystemChanged();
  return 1;
}

void TPropertiesObjectDlg::SetUnit(int unit) {
  if (!Commit(0)) return;
  if (System().Info.Unit != unit) {
    System().Info.Unit = unit;
    SystemChanged();
  }
  Fill();
}

void TPropertiesObjectDlg::EvObjectChange() {
  if (!Commit(0)) return;
  TSystemImage& system = System();
  TOpticalSystemInformation& info = system.Info;
  const int was = info.ObjectFinite;
  const int now = SendDlgItemMessage(IDC_OBJECT_PLACE, CB_GETCURSEL) == 1 ? 1 : 0;
  if (now == was) {
    Fill();
    return;
  }
  info.ObjectFinite = now;
  // The entrance pupil's distance from the object plane turns angles into
  // heights and back.
  const double d = info.EntrancePupilPosition.x;
  const int n = info.AlfaM.Count();
  if (!now) {
    if (info.Unit == kMillimetres) {
      if (d == 0.0) {
        if (info.AlfaM.Allocate(1, 1)) info.AlfaM[0] = 0.0;
      } else {
        for (int i = 0; i < n; ++i) info.AlfaM[i] = kRadiansToDegrees * -std::atan(info.AlfaM[i] / d);
      }
      info.Unit = kDegrees;
    }
  } else {
    if (info.Unit != kMillimetres)
      for (int i = 0; i < n; ++i) info.AlfaM[i] = -std::tan(info.AlfaM[i] * kDegreesToRadians) * d;
    info.Unit = kMillimetres;
    // A finite object cannot be its own stop.
    if (info.StopIndex == 0) {
      info.StopIndex = 1;
      info.Naper = 2;
    }
  }
  system.Beams.Reset(system.Beams.NRays, info.ObjectFinite);
  SystemChanged();
  Fill();
  folder_->Apply();
}

void TPropertiesObjectDlg::EvImageChange() {
  if (!Commit(0)) return;
  TOpticalSystemInformation& info = System().Info;
  const int now = SendDlgItemMessage(IDC_IMAGE_PLACE, CB_GETCURSEL) == 1 ? 1 : 0;
  if (now == info.ImageFinite) {
    Fill();
    return;
  }
  info.ImageFinite = now;
  SystemChanged();
  Fill();
  folder_->Apply();
}
