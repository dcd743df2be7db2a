// Drawing extents of the edited system, for the view's scaling and previews.

#include <algorithm>
#include <cmath>

#include "optics/image/system_image.h"

namespace {

constexpr double kMarginFraction = 0.1;

}  // namespace

void TSystemImage::ComputeBounds() {
  const int n = Count();
  if (n == 0) return;
  auto top = [](const TSurface& s) {
    return s.General.DextY + s.General.BoundPosYExt + s.GetOrigin().y;
  };
  auto bottom = [](const TSurface& s) {
    return -s.General.DextY + s.General.BoundPosYExt + s.GetOrigin().y;
  };
  double xMin = Surface(0)->GetOrigin().x, xMax = xMin;
  double yMax = top(*Surface(0)), yMin = bottom(*Surface(0));
  for (int i = 0; i < n; ++i) {
    const TSurface& s = *Surface(i);
    xMin = std::min(xMin, s.GetOrigin().x);
    xMax = std::max(xMax, s.GetOrigin().x);
    yMax = std::max(yMax, top(s));
    yMin = std::min(yMin, bottom(s));
  }
  // A tilted end plane reaches beyond its vertex along the axis.
  xMin -= std::fabs(std::sin(Surface(0)->GetAngles().z)) * Surface(0)->General.DextY;
  xMax += std::fabs(std::sin(Surface(n - 1)->GetAngles().z)) * Surface(n - 1)->General.DextY;
  double w = xMax - xMin;
  if (w == 0.0) w = 1.0;
  const double h = yMax - yMin;
  Bounds[0] = xMin - kMarginFraction * w;
  Bounds[1] = xMax + kMarginFraction * w;
  Bounds[2] = yMin - kMarginFraction * h;
  Bounds[3] = yMax + kMarginFraction * h;
}
