// What the editing view needs of the system's geometry before it draws: the
// world window and the optical axis.

#include <cmath>

#include "optics/image/system_image.h"

namespace {

// Extents of a system without size: a stretch of axis and a field around it.
constexpr double kDefaultXMin = -10.0, kDefaultXMax = 100.0;
constexpr double kDefaultYMin = -25.0, kDefaultYMax = 25.0;
// Origins farther out than this are placeholders, not places on the axis.
constexpr double kAxisReach = 100000.0;

}  // namespace

TWorldRect TSystemImage::ViewWindow(double width, double height) {
  if (Bounds[0] == Bounds[1]) {
    Bounds[0] = kDefaultXMin;
    Bounds[1] = kDefaultXMax;
  }
  if (Bounds[2] == Bounds[3]) {
    Bounds[2] = kDefaultYMin;
    Bounds[3] = kDefaultYMax;
  }
  TWorldRect r{Bounds[0], Bounds[1], Bounds[2], Bounds[3]};
  if (width <= 0.0 || height <= 0.0) return r;
  // Equal scales on both axes: the shorter range grows about its middle.
  const double sx = (r.xMax - r.xMin) / width, sy = (r.yMax - r.yMin) / height;
  if (sy <= sx) {
    const double grow = (height * sx - (r.yMax - r.yMin)) / 2.0;
    r.yMin -= grow;
    r.yMax += grow;
  } else {
    const double grow = (width * sy - (r.xMax - r.xMin)) / 2.0;
    r.xMin -= grow;
    r.xMax += grow;
  }
  return r;
}

std::vector<DPOINT> TSystemImage::OpticalAxisPath() const {
  std::vector<DPOINT> path;
  for (int i = 0; i < Count(); ++i) {
    const DPOINT3 o = Surface(i)->GetOrigin();
    if (i > 0 && (std::fabs(o.x) > kAxisReach || std::fabs(o.y) > kAxisReach)) continue;
    path.push_back(DPOINT{o.x, o.y});
  }
  return path;
}
