#include "ui/graphs/viewport_mapping.h"

#include <algorithm>
#include <cmath>

void ViewportMapping::SetViewport(int left, int top, int width, int height, SIZE bitmap) {
  left_ = left;
  top_ = top;
  width_ = width < 1 ? width + (bitmap.cx - left - 1) : width;
  height_ = height < 1 ? height + (bitmap.cy - top - 1) : height;
}

void ViewportMapping::SetWorldWindow(double xmin, double xmax, double ymin, double ymax) {
  xmin_ = xmin;
  xmax_ = xmax;
  ymin_ = ymin;
  ymax_ = ymax;
  if (xmax != xmin) scaleX_ = width_ / (xmax - xmin);
  if (ymax != ymin) scaleY_ = height_ / (ymax - ymin);
}

POINT ViewportMapping::WorldToDevice(double x, double y) const {
  const double px = std::trunc(left_ + (x - xmin_) * scaleX_);
  const double py = std::trunc(top_ + (ymax_ - y) * scaleY_);
  // Far outside points saturate instead of overflowing the conversion.
  const double limit = 1e9;
  return POINT{static_cast<LONG>(std::clamp(px, -limit, limit)),
               static_cast<LONG>(std::clamp(py, -limit, limit))};
}

void ViewportMapping::DeviceToWorld(int px, int py, double* x, double* y) const {
  *x = (px - left_) / scaleX_ + xmin_;
  *y = (top_ - py) / scaleY_ + ymax_;
}

RECT ViewportMapping::BitmapClip() const {
  return RECT{std::max(left_ - 1, 0), std::max(top_ - 1, 0), left_ + width_ + 1,
              top_ + height_ + 1};
}

RECT ViewportMapping::ScreenClip(bool scrollMode, POINT scrollOffset, SIZE client,
                                 SIZE bitmap) const {
  double fx = 1.0, fy = 1.0;
  double sx = 0.0, sy = 0.0;
  if (scrollMode) {
    sx = scrollOffset.x;
    sy = scrollOffset.y;
  } else {
    if (bitmap.cx > 0) fx = static_cast<double>(client.cx) / bitmap.cx;
    if (bitmap.cy > 0) fy = static_cast<double>(client.cy) / bitmap.cy;
  }
  const int right = left_ + width_;
  const int bottom = top_ + height_;
  return RECT{static_cast<LONG>(std::trunc((left_ - sx) * fx - 0.5)),
              static_cast<LONG>(std::trunc((top_ - sy) * fy - 0.5)),
              static_cast<LONG>(std::trunc((right - sx) * fx + 1.5)),
              static_cast<LONG>(std::trunc((bottom - sy) * fy + 1.5))};
}

int ClampPixel(int v) { return std::clamp(v, -kPixelLimit, kPixelLimit); }
