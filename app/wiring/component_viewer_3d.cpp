#include "app/wiring/component_viewer_3d.h"

#include <numbers>

#include "view3d/scene_builder.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

}  // namespace

TComponentViewer3D::~TComponentViewer3D() { Close(); }

void TComponentViewer3D::Show(TWindow& dialog, TSystemImage& component, const std::string& title) {
  const bool opening = viewer_ == nullptr;
  viewer_ = ShowViewer3D(&dialog, &component, viewer_);
  if (!viewer_) return;
  if (opening) {
    viewer_->SetClosedHandler([this] { viewer_ = nullptr; });
    // A square to the right of the dialog, its top at the dialog's top.
    const TRect beside = dialog.GetWindowRect();
    const int side = beside.Height();
    viewer_->MoveWindow(beside.right, beside.top, side, side, true);
  }
  viewer_->Client()->SetView(TAngles3D(-90.0 * kDegree, 20.0 * kDegree, 157.5 * kDegree), TShift3D());
  viewer_->Refresh(1);
  viewer_->SetCaption(title.c_str());
}

void TComponentViewer3D::Close() {
  if (!viewer_) return;
  TOpticalViewer3DForEdit2D* closing = viewer_;
  viewer_ = nullptr;
  closing->SetClosedHandler({});
  if (closing->GetHandle()) closing->Show(SW_HIDE);
  delete closing;
}
