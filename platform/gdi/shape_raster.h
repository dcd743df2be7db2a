#pragma once
// The rasteriser: which pixels lines, polygons and box shapes cover, in
// device coordinates, as the platform's rules have them.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/gdi/region_shape.h"

namespace gdi {

// Calls plot(x, y, i) for each pixel i = 0, 1, ... of the line from (x0, y0)
// to (x1, y1), leaving out the last one. Where the line passes exactly
// half-way between two pixels, the one up (smaller y) or left (smaller x) is
// taken, whichever way the line runs, so a line and its reverse share their
// inner pixels. With a limit, pixels far outside it are skipped unvisited.
template <class F>
void TraceLine(int x0, int y0, int x1, int y1, const RECT* limit, F&& plot) {
  long long dx = static_cast<long long>(x1) - x0;
  long long dy = static_cast<long long>(y1) - y0;
  long long adx = dx < 0 ? -dx : dx;
  long long ady = dy < 0 ? -dy : dy;
  int sx = dx < 0 ? -1 : 1;
  int sy = dy < 0 ? -1 : 1;
  bool x_major = adx >= ady;
  long long major = x_major ? adx : ady;
  long long minor = x_major ? ady : adx;
  long long first = 0;
  long long last = major;  // exclusive
  if (limit != nullptr && major > 0) {
    // Steps whose major coordinate lies inside the limit ...
    auto range = [](long long start, int step, long long lo, long long hi, long long& a,
                    long long& b) {
      long long from = step > 0 ? lo - start : start - (hi - 1);
      long long to = step > 0 ? hi - start : start - lo + 1;
      a = std::max(a, from);
      b = std::min(b, to);
    };
    if (x_major) {
      range(x0, sx, limit->left, limit->right, first, last);
    } else {
      range(y0, sy, limit->top, limit->bottom, first, last);
    }
    // ... and whose minor offset can reach it (one step of slack each way).
    if (minor > 0) {
      long long lo_off = 0;
      long long hi_off = minor + 1;
      if (x_major) {
        range(y0, sy, limit->top, limit->bottom, lo_off, hi_off);
      } else {
        range(x0, sx, limit->left, limit->right, lo_off, hi_off);
      }
      if (lo_off >= hi_off) return;
      double steps_per_offset = static_cast<double>(major) / static_cast<double>(minor);
      first = std::max(first, static_cast<long long>((lo_off - 1) * steps_per_offset));
      last = std::min(last, static_cast<long long>((hi_off + 1) * steps_per_offset) + 1);
    } else {
      int n = x_major ? y0 : x0;
      long long lo = x_major ? limit->top : limit->left;
      long long hi = x_major ? limit->bottom : limit->right;
      if (n < lo || n >= hi) return;
    }
  }
  // A tie rounds the minor offset up only when that moves up or left.
  bool tie_up = x_major ? sy < 0 : sx < 0;
  if (first >= last) return;
  // i * minor = q * major + r; the product fits 64 bits unsigned.
  unsigned long long product = static_cast<unsigned long long>(first) * static_cast<unsigned long long>(minor);
  long long q = static_cast<long long>(product / static_cast<unsigned long long>(major));
  long long r = static_cast<long long>(product % static_cast<unsigned long long>(major));
  for (long long i = first; i < last; ++i) {
    long long off = q + ((2 * r > major || (2 * r == major && tie_up)) ? 1 : 0);
    if (x_major) {
      plot(static_cast<int>(x0 + i * sx), static_cast<int>(y0 + off * sy), i);
    } else {
      plot(static_cast<int>(x0 + off * sx), static_cast<int>(y0 + i * sy), i);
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
