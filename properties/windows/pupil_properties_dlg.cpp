#include "properties/windows/pupil_properties_dlg.h"

#include <cmath>
#include <string>

#include "optics/image/system_image.h"
#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/win/window.h"
#include "resources/properties_ids.h"

TPupilPropertiesDlg::TPupilPropertiesDlg(TWindow* folder, TSystemImage* system)
    : TColorDlg(folder, "SetPupilPropertiesDlg"), system_(system), fields_(&HWindow) {}

void TPupilPropertiesDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  Refresh();
  SetFontToChildren(GetHandle(), nullptr);
}

void TPupilPropertiesDlg::Refresh() {
  if (!HWindow || system_->Count() < 2) return;
  const TOpticalSystemInformation& info = system_->Info;
  shownAuto_ = info.AutoSetPupilParameters ? 1 : 0;
  ::CheckDlgButton(HWindow, IDC_PUPIL_AUTO, shownAuto_ ? BST_CHECKED : BST_UNCHECKED);
  fields_.Show(IDC_PUPIL_STOP, info.Naper, "%.0f");
  fields_.Show(IDC_PUPIL_DIAMETER, info.Dentr, "%g");
}

bool TPupilPropertiesDlg::Commit(bool* changed) {
  if (changed) *changed = false;
  if (!HWindow || shownAuto_ < 0) return true;
  TOpticalSystemInformation& info = system_->Info;
  double stop = info.Naper, diameter = info.Dentr;
  // The stop indexes the surfaces: a number that is none is refused before
  // anything uses it.
  if (fields_.Changed(IDC_PUPIL_STOP) &&
      (!fields_.Read(IDC_PUPIL_STOP, &stop) || stop != std::floor(stop) || stop < 0.0 || stop > system_->Count())) {
    const std::string text = "Aperture stop must be the number of a surface, 1 to " +
                             std::to_string(system_->Count()) + ", or 0:\n\"" + fields_.Text(IDC_PUPIL_STOP) + "\"";
    MessageBox(text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (fields_.Changed(IDC_PUPIL_DIAMETER) && (!fields_.Read(IDC_PUPIL_DIAMETER, &diameter) || diameter < 0.0)) {
    const std::string text = "Entrance pupil diameter is not a length:\n\"" + fields_.Text(IDC_PUPIL_DIAMETER) + "\"";
    MessageBox(text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  const int automatic = ::IsDlgButtonChecked(HWindow, IDC_PUPIL_AUTO) == BST_CHECKED ? 1 : 0;
  const bool any = static_cast<int>(stop) != info.Naper || diameter != info.Dentr || automatic != shownAuto_;
  if (!any) return true;
  info.Naper = static_cast<int>(stop);
  info.Dentr = diameter;
  info.AutoSetPupilParameters = automatic;
  shownAuto_ = automatic;
  if (changed) *changed = true;
  return true;
}
