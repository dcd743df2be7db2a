#include "app/wiring/component_viewer_3d.h"

#include <algorithm>
#include <numbers>

#include "view3d/windows/scene_builder.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

}  // namespace

TComponentViewer3D::~TComponentViewer3D() { Close(); }

void TComponentViewer3D::Show(TWindow& dialog, TSystemImage& component, const std::string& title) {
  if (!viewer_) {
    // A square picture to the right of the dialog, its top at the dialog's
    // top, as high as the dialog; wider only where the tool bar would not
    // show whole above it. The frame then takes the picture and its bars.
    const TRect beside = dialog.GetWindowRect();
    const int side = std::max(beside.Height(), ViewerToolBarWidth());
    viewer_ = new TOpticalViewer3DForEdit2D(&dialog, title.c_str(), side, side, beside.right, beside.top, side, side);
    viewer_->Create();
    viewer_->UpdateWindow();
    viewer_->SetClosedHandler([this] { viewer_ = nullptr; });
    viewer_->SetView(DPOINT3{-90.0 * kDegree, 20.0 * kDegree, 157.5 * kDegree}, DPOINT3{});
  }
  ShowViewer3D(&dialog, &component, viewer_, false);  // a component has no beams to show
  // A component alone is often one lens whose faces fill its box unevenly:
  // its own picture goes to the middle.
  viewer_->CentreOnOutline();
  viewer_->Redraw();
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
