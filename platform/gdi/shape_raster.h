#pragma once
// The rasteriser: which pixels lines, polygons and box shapes cover, in
// device coordinates, as the platform's rules have them.

#include <cstdlib>
#include <vector>

#include "platform/gdi/region_shape.h"

namespace gdi {

// Calls plot(x, y) for each pixel of the line from (x0, y0) to (x1, y1),
// leaving out the last one. Where the line passes exactly half-way between
// two pixels, the one up (smaller y) or left (smaller x) is taken, whichever
// way the line runs, so a line and its reverse share their inner pixels.
template <class F>
void TraceLine(int x0, int y0, int x1, int y1, F&& plot) {
  int dx = x1 - x0;
  int dy = y1 - y0;
  long long adx = std::llabs(dx);
  long long ady = std::llabs(dy);
  int sx = dx < 0 ? -1 : 1;
  int sy = dy < 0 ? -1 : 1;
  bool x_major = adx >= ady;
  long long major = x_major ? adx : ady;
  long long minor = x_major ? ady : adx;
  // A tie rounds the minor offset up only when that moves up or left.
  bool tie_up = x_major ? sy < 0 : sx < 0;
  long long q = 0;
  long long r = 0;  // i * minor = q * major + r
  for (long long i = 0; i < major; ++i) {
    long long off = q + ((2 * r > major || (2 * r == major && tie_up)) ? 1 : 0);
    if (x_major) {
      plot(x0 + static_cast<int>(i) * sx, y0 + static_cast<int>(off) * sy);
    } else {
      plot(x0 + static_cast<int>(off) * sx, y0 + static_cast<int>(i) * sy);
    }
    r += minor;
    if (r >= major) {
      r -= major;
      ++q;
    }
  }
}

struct PointD {
  double x = 0;
  double y = 0;
};

// Pixels (x, y) whose sample point (x, y) lies inside the polygons: the left
// and top edges belong to the shape, the right and bottom ones don't.
// Polygons are closed implicitly.
void FillPolygons(const std::vector<std::vector<PointD>>& polygons, bool winding, SpanRows& out);

// A box shape in pixel-edge coordinates: pixel x covers [x, x + 1). Corner
// radii 0 give a rectangle, half the box an ellipse.
struct BoxShape {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double rx = 0;
  double ry = 0;
  BoxShape Grown(double by_left_top, double by_right_bottom) const;
};

// The pixels of a box shape whose centres lie inside it.
void FillBox(const BoxShape& shape, SpanRows& out);
// A shape's outline drawn with a pen `width` pixels wide, centred on the
// outline, or inside it when inside_frame; the interior left over goes to
// `interior` (may be null).
void OutlineBox(const BoxShape& shape, int width, bool inside_frame, SpanRows& outline,
                SpanRows* interior);
// A round dot of the given diameter centred on pixel (x, y), for the ends
// and joints of wide lines.
void FillDot(int x, int y, int diameter, SpanRows& out);

}  // namespace gdi
