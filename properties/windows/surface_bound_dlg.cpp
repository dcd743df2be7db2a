#include "properties/windows/surface_bound_dlg.h"

#include <string>

#include "optics/image/system_image.h"
#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/message_box.h"
#include "platform/win/window.h"
#include "resources/properties_ids.h"

namespace {

bool KeepsItsWidth(int type) { return type == BoundEllipse || type == BoundRectangle; }

const int kTypeButtons[] = {IDC_BOUND_ROUND, IDC_BOUND_SQUARE, IDC_BOUND_ELLIPSE, IDC_BOUND_RECTANGLE};

}  // namespace

DEFINE_RESPONSE_TABLE1(TSurfaceBoundDlg, TColorDlg)
  EV_COMMAND(IDC_BOUND_ROUND, CmRound),
  EV_COMMAND(IDC_BOUND_SQUARE, CmSquare),
  EV_COMMAND(IDC_BOUND_ELLIPSE, CmEllipse),
  EV_COMMAND(IDC_BOUND_RECTANGLE, CmRectangle),
  EV_CHILD_NOTIFY(IDC_BOUND_SIZE_Y, EN_UPDATE, EvSizeYUpdate),
  EV_COMMAND(IDC_PROPERTIES_APPLY, EvApply),
  EV_COMMAND(IDOK, CmOk),
END_RESPONSE_TABLE;

TSurfaceBoundDlg::TSurfaceBoundDlg(TWindow* parent, TSystemImage* system, int surface, int which,
                                   std::function<void()> changed)
    : TColorDlg(parent, "SurfaceBoundsDlg"),
      system_(system),
      surface_(surface),
      which_(which),
      changed_(std::move(changed)),
      fields_(&HWindow) {
  if (surface_ < 0 || surface_ >= system_->Count()) return;
  const TGeneralParameters& g = system_->Surface(surface_)->General;
  const bool external = which_ == kExternal;
  type_ = external ? g.BoundTypeExt : g.BoundTypeInt;
  sizeY_ = 2.0 * (external ? g.DextY : g.DintY);
  sizeX_ = 2.0 * (external ? g.DextX : g.DintX);
  positionX_ = external ? g.BoundPosXExt : g.BoundPosXInt;
  positionY_ = external ? g.BoundPosYExt : g.BoundPosYInt;
  if (!KeepsItsWidth(type_) || sizeX_ <= 0.0) sizeX_ = sizeY_;
}

void TSurfaceBoundDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  ShowValues();
  if (type_ >= BoundRound && type_ <= BoundRectangle)
    ::CheckDlgButton(HWindow, kTypeButtons[type_], BST_CHECKED);
  ::EnableWindow(GetDlgItem(IDC_BOUND_SIZE_X), KeepsItsWidth(type_));
  SetFontToChildren(GetHandle(), nullptr);
}

void TSurfaceBoundDlg::ShowValues() {
  fields_.Show(IDC_BOUND_SIZE_Y, sizeY_, "%g");
  fields_.Show(IDC_BOUND_SIZE_X, sizeX_, "%g");
  fields_.Show(IDC_BOUND_POSITION_Y, positionY_, "%g");
  fields_.Show(IDC_BOUND_POSITION_X, positionX_, "%g");
}

void TSurfaceBoundDlg::SetType(int type) {
  type_ = type;
  for (int k = 0; k < 4; ++k) ::CheckDlgButton(HWindow, kTypeButtons[k], k == type ? BST_CHECKED : BST_UNCHECKED);
  ::EnableWindow(GetDlgItem(IDC_BOUND_SIZE_X), KeepsItsWidth(type));
}

void TSurfaceBoundDlg::EvSizeYUpdate() {
  if (KeepsItsWidth(type_) || !HWindow) return;
  // The width follows the height while it is typed.
  const std::string y = fields_.Text(IDC_BOUND_SIZE_Y);
  if (fields_.Text(IDC_BOUND_SIZE_X) != y) ::SetDlgItemText(HWindow, IDC_BOUND_SIZE_X, y.c_str());
}

bool TSurfaceBoundDlg::CmApply() {
  if (surface_ < 0 || surface_ >= system_->Count()) return false;
  const struct {
    int id;
    double* value;
    const char* name;
  } inputs[] = {{IDC_BOUND_SIZE_Y, &sizeY_, "Size Y"},
                {IDC_BOUND_SIZE_X, &sizeX_, "Size X"},
                {IDC_BOUND_POSITION_Y, &positionY_, "Position Y"},
                {IDC_BOUND_POSITION_X, &positionX_, "Position X"}};
  double values[4] = {};
  for (int k = 0; k < 4; ++k) {
    values[k] = *inputs[k].value;
    if (fields_.Changed(inputs[k].id) && !fields_.Read(inputs[k].id, &values[k])) {
      const std::string text = std::string(inputs[k].name) + " is not a number:\n\"" + fields_.Text(inputs[k].id) + "\"";
      MessageBox(text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
  }
  for (int k = 0; k < 4; ++k) *inputs[k].value = values[k];
  if (!KeepsItsWidth(type_) || sizeX_ <= 0.0) sizeX_ = sizeY_;
  TGeneralParameters& g = system_->Surface(surface_)->General;
  if (which_ == kExternal) {
    g.BoundTypeExt = type_;
    g.DextX = sizeX_ / 2.0;
    g.DextY = sizeY_ / 2.0;
    g.BoundPosXExt = positionX_;
    g.BoundPosYExt = positionY_;
  } else {
    g.BoundTypeInt = type_;
    g.DintX = sizeX_ / 2.0;
    g.DintY = sizeY_ / 2.0;
    g.BoundPosXInt = positionX_;
    g.BoundPosYInt = positionY_;
  }
  ShowValues();
  if (changed_) changed_();
  return true;
}

void TSurfaceBoundDlg::CmOk() {
  if (CmApply()) CloseWindow(IDOK);
}
