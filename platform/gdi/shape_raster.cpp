#include "platform/gdi/shape_raster.h"

#include <algorithm>
#include <cmath>

namespace gdi {
namespace {

// Allows for rounding in the shape equations, so that pixel centres exactly
// on an outline count as inside.
constexpr double kEdgeTolerance = 1e-9;

struct Edge {
  double x0, y0, x1, y1;
  int dir;
};

struct RowExtent {
  int x0 = 0;
  int x1 = -1;  // inclusive; x1 < x0 means an empty row
  bool Empty() const { return x1 < x0; }
};

RowExtent BoxRow(const BoxShape& s, int y) {
  RowExtent e;
  double yc = y + 0.5;
  if (yc < s.top - kEdgeTolerance || yc > s.bottom + kEdgeTolerance) return e;
  double half_w = (s.right - s.left) / 2;
  double rx = std::min(s.rx, half_w);
  double ry = std::min(s.ry, (s.bottom - s.top) / 2);
  double inset = 0;
  if (rx > 0 && ry > 0) {
    double dy = 0;
    if (yc < s.top + ry) dy = s.top + ry - yc;
    if (yc > s.bottom - ry) dy = yc - (s.bottom - ry);
    double v = dy / ry;
    if (v > 1) return e;
    inset = rx - rx * std::sqrt(std::max(0.0, 1 - v * v));
  }
  double l = s.left + inset;
  double r = s.right - inset;
  e.x0 = static_cast<int>(std::max(std::ceil(l - 0.5 - kEdgeTolerance), -double(kCoordinateLimit)));
  e.x1 = static_cast<int>(std::min(std::floor(r - 0.5 + kEdgeTolerance), double(kCoordinateLimit)));
  return e;
}

RowExtent Interior(const BoxShape& s, int y) {
  RowExtent here = BoxRow(s, y);
  RowExtent above = BoxRow(s, y - 1);
  RowExtent below = BoxRow(s, y + 1);
  RowExtent e;
  if (here.Empty() || above.Empty() || below.Empty()) return e;
  e.x0 = std::max({here.x0 + 1, above.x0, below.x0});
  e.x1 = std::min({here.x1 - 1, above.x1, below.x1});
  return e;
}

int FirstRow(const BoxShape& s, const RECT& limit) {
  return static_cast<int>(std::max<double>(std::floor(s.top) - 1, limit.top));
}
int LastRow(const BoxShape& s, const RECT& limit) {
  return static_cast<int>(std::min<double>(std::ceil(s.bottom) + 1, limit.bottom));
}

}  // namespace

void FillPolygons(const std::vector<std::vector<PointD>>& polygons, bool winding, SpanRows& out) {
  std::vector<Edge> edges;
  double ymin = 0;
  double ymax = 0;
  bool first = true;
  for (const std::vector<PointD>& poly : polygons) {
    std::size_t n = poly.size();
    if (n < 2) continue;
    for (std::size_t i = 0; i < n; ++i) {
      PointD a = poly[i];
      PointD b = poly[(i + 1) % n];
      if (a.y == b.y) continue;
      int dir = a.y < b.y ? 1 : -1;
      if (dir < 0) std::swap(a, b);
      edges.push_back({a.x, a.y, b.x, b.y, dir});
      if (first || a.y < ymin) ymin = a.y;
      if (first || b.y > ymax) ymax = b.y;
      first = false;
    }
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  struct Crossing {
    double x;
    int dir;
  };
  std::vector<Crossing> xs;
  std::vector<const Edge*> active;
  std::size_t next = 0;
  int y_first = static_cast<int>(std::max<double>(std::ceil(ymin), out.limit.top));
  int y_last = static_cast<int>(std::min<double>(std::ceil(ymax), out.limit.bottom));  // exclusive
  for (int y = y_first; y < y_last; ++y) {
    while (next < edges.size() && edges[next].y0 <= y) active.push_back(&edges[next++]);
    xs.clear();
    std::size_t keep = 0;
    for (const Edge* e : active) {
      if (e->y1 <= y) continue;  // the bottom end of an edge is outside
      active[keep++] = e;
      if (e->y0 > y) continue;
      double x = e->x0 + ((y - e->y0) * (e->x1 - e->x0)) / (e->y1 - e->y0);
      xs.push_back({x, e->dir});
    }
    active.resize(keep);
    std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    int count = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      count += winding ? xs[i].dir : 1;
      bool inside = winding ? count != 0 : (count & 1) != 0;
      if (!inside) continue;
      // Pixels with xl <= x < xr.
      double limit = kCoordinateLimit;
      int x0 = static_cast<int>(std::clamp(std::ceil(xs[i].x), -limit, limit));
      int x1 = static_cast<int>(std::clamp(std::ceil(xs[i + 1].x), -limit, limit));
      out.Add(y, x0, x1);
    }
  }
}

BoxShape BoxShape::Grown(double by_left_top, double by_right_bottom) const {
  BoxShape s = *this;
  s.left -= by_left_top;
  s.top -= by_left_top;
  s.right += by_right_bottom;
  s.bottom += by_right_bottom;
  double grow = (by_left_top + by_right_bottom) / 2;
  if (rx > 0) s.rx = std::max(0.0, rx + grow);
  if (ry > 0) s.ry = std::max(0.0, ry + grow);
  return s;
}

void FillBox(const BoxShape& shape, SpanRows& out) {
  for (int y = FirstRow(shape, out.limit); y <= LastRow(shape, out.limit); ++y) {
    RowExtent e = BoxRow(shape, y);
    if (!e.Empty()) out.Add(y, e.x0, e.x1 + 1);
  }
}

void OutlineBox(const BoxShape& shape, int width, bool inside_frame, SpanRows& outline,
                SpanRows* interior) {
  if (width < 1) width = 1;
  // A pen w pixels wide centred on pixel c covers c - w/2 .. c - w/2 + w - 1.
  BoxShape outer = inside_frame ? shape : shape.Grown(width / 2, (width - 1) / 2);
  BoxShape inner = outer.Grown(-(width - 1), -(width - 1));
  for (int y = FirstRow(outer, outline.limit); y <= LastRow(outer, outline.limit); ++y) {
    RowExtent o = BoxRow(outer, y);
    if (o.Empty()) continue;
    RowExtent in = Interior(inner, y);
    if (in.Empty()) {
      outline.Add(y, o.x0, o.x1 + 1);
      continue;
    }
    outline.Add(y, o.x0, std::min(in.x0, o.x1 + 1));
    outline.Add(y, std::max(in.x1 + 1, o.x0), o.x1 + 1);
    if (interior != nullptr) interior->Add(y, in.x0, in.x1 + 1);
  }
}

void FillDot(int x, int y, int diameter, SpanRows& out) {
  double r = diameter / 2.0;
  // Even diameters sit on the pixel's upper left corner, as wide pens do.
  double cx = x - (diameter % 2 == 0 ? 0.5 : 0.0);
  double cy = y - (diameter % 2 == 0 ? 0.5 : 0.0);
  int y0 = static_cast<int>(std::max<double>(std::floor(cy - r), out.limit.top));
  int y1 = static_cast<int>(std::min<double>(std::ceil(cy + r), out.limit.bottom));
  for (int row = y0; row <= y1; ++row) {
    double dy = row - cy;
    double d2 = r * r - dy * dy;
    if (d2 <= 0) continue;
    double half = std::sqrt(d2);
    double limit = kCoordinateLimit;
    int a = static_cast<int>(std::clamp(std::floor(cx - half) + 1, -limit, limit));
    int b = static_cast<int>(std::clamp(std::ceil(cx + half), -limit, limit));
    out.Add(row, a, b);
  }
}

}  // namespace gdi
