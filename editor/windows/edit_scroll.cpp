// The editing view's scroll bars: they span the whole system's extent when
// it is wider than the drawing window, one unit standing for 0.1 world unit,
// and scrolling moves the drawing window over it at its size.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor/windows/edit_graph.h"
#include "optics/image/system_image.h"
#include "platform/framework/scroll_bar.h"
#include "platform/win/win.h"

namespace {

constexpr double kUnitsPerWorldUnit = 10.0;
constexpr float kWorldUnitsPerUnit = 0.1f;
// Scroll ranges stay within what a bar's 16-bit past allowed.
constexpr int kMaxScroll = 30000;

int Units(double world) {
  return std::min(kMaxScroll, static_cast<int>(std::trunc(kUnitsPerWorldUnit * world)));
}

int PageStep(double extent) {
  return std::clamp(static_cast<int>(std::trunc(std::fabs(extent))), 1, kMaxScroll);
}

// The system's drawing window: min X, max X, min Y, max Y.
TWorldRect DrawingWindow(const TSystemImage& system) {
  return TWorldRect{system.Bounds[0], system.Bounds[1], system.Bounds[2], system.Bounds[3]};
}

void SetDrawingWindow(TSystemImage& system, const TWorldRect& r) {
  system.Bounds[0] = r.xMin;
  system.Bounds[1] = r.xMax;
  system.Bounds[2] = r.yMin;
  system.Bounds[3] = r.yMax;
}

}  // namespace

void TEditGraph::UpdateScrollBars() {
  if (!EditedSystem()) return;
  ChangeEditingState([&](TSystemImage& edited) {
    visible_ = DrawingWindow(edited);
    edited.ComputeBounds();
    full_ = DrawingWindow(edited);
    SetDrawingWindow(edited, visible_);
    const TWorldRect& w = full_;
    const TWorldRect& v = visible_;
    // The width alone decides, for both bars.
    if (w.xMax - w.xMin > v.xMax - v.xMin) {
      hBar_->SetRange(0, Units(w.xMax - w.xMin));
      hBar_->SetPosition(Units((v.xMin + v.xMax) / 2.0 - w.xMin));
      hBar_->PageMagnitude = PageStep(w.xMax - w.xMin);
      vBar_->SetRange(0, Units(w.yMax - w.yMin));
      vBar_->SetPosition(Units(w.yMax - (v.yMin + v.yMax) / 2.0));
      vBar_->PageMagnitude = PageStep(w.yMax - w.yMin);
      hBar_->Show(SW_SHOWNORMAL);
      vBar_->Show(SW_SHOWNORMAL);
    } else {
      hBar_->Show(SW_HIDE);
      vBar_->Show(SW_HIDE);
    }
  });
}

void TEditGraph::EvSize(UINT sizeType, TSize& size) {
  TGGraph::EvSize(sizeType, size);
  const TRect client = GetClientRect();
  const int w = client.Width(), h = client.Height();
  const int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
  vBar_->MoveWindow(w - cx, 0, cx, h - cy, true);
  hBar_->MoveWindow(0, h - cy, w - cx, cy, true);
}

void TEditGraph::EvHScroll(UINT code, UINT thumb, HWND control) {
  if (control != hBar_->HWindow) {
    TGGraph::EvHScroll(code, thumb, control);
    return;
  }
  hBar_->Scroll(code, static_cast<int>(thumb));
  ScrollHorizontally(hBar_->GetPosition());
}

void TEditGraph::EvVScroll(UINT code, UINT thumb, HWND control) {
  if (control != vBar_->HWindow) {
    TGGraph::EvVScroll(code, thumb, control);
    return;
  }
  vBar_->Scroll(code, static_cast<int>(thumb));
  ScrollVertically(vBar_->GetPosition());
}

void TEditGraph::ScrollHorizontally(int position) {
  if (!EditedSystem()) return;
  ChangeEditingState([&](TSystemImage& edited) {
    const float centre = static_cast<float>(position) * kWorldUnitsPerUnit +
                         static_cast<float>(full_.xMin);
    const float half = static_cast<float>((visible_.xMax - visible_.xMin) / 2.0);
    edited.Bounds[0] = centre - half;
    edited.Bounds[1] = centre + half;
    RedrawSystem(edited);
    hBar_->Invalidate();
    vBar_->Invalidate();
  });
}

void TEditGraph::ScrollVertically(int position) {
  if (!EditedSystem()) return;
  ChangeEditingState([&](TSystemImage& edited) {
    // The bar runs downwards while y grows upwards.
    const float centre = static_cast<float>(full_.yMax) -
                         static_cast<float>(position) * kWorldUnitsPerUnit;
    const float half = static_cast<float>((visible_.yMax - visible_.yMin) / 2.0);
    edited.Bounds[2] = centre - half;
    edited.Bounds[3] = centre + half;
    RedrawSystem(edited);
    hBar_->Invalidate();
    vBar_->Invalidate();
  });
}
