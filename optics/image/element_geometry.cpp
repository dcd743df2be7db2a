#include "optics/image/element_geometry.h"

#include <algorithm>
#include <cmath>

#include "optics/surface/general_parameters.h"

namespace {

// Profile samples: finer for lens arrays and tori, whose profiles are not
// smooth arcs.
constexpr int kOutlinePoints = 31;
constexpr int kDetailedOutlinePoints = 101;

int OutlineBudget(const TSurface& s) {
  return s.FineOutline() ? kDetailedOutlinePoints : kOutlinePoints;
}

double SegmentDistance(DPOINT p, DPOINT a, DPOINT b) {
  const double vx = b.x - a.x, vy = b.y - a.y;
  const double len2 = vx * vx + vy * vy;
  double t = len2 > 0.0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * vx), p.y - (a.y + t * vy));
}

// Non-zero winding number of the closed polygon around p.
int Winding(const std::vector<DPOINT>& poly, DPOINT p) {
  int w = 0;
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i) {
    const DPOINT a = poly[i], b = poly[(i + 1) % n];
    const double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    if (a.y <= p.y) {
      if (b.y > p.y && cross > 0.0) ++w;
    } else if (b.y <= p.y && cross < 0.0) {
      --w;
    }
  }
  return w;
}

// Profile of first then, backwards, of second: the shape between them.
std::vector<DPOINT> PairPolygon(const TSurface& first, const TSurface& second) {
  std::vector<DPOINT> poly = SurfaceOutline(first, 1);
  const std::vector<DPOINT> back = SurfaceOutline(second, -1);
  poly.insert(poly.end(), back.begin(), back.end());
  return poly;
}

}  // namespace

std::vector<DPOINT> SurfaceOutline(const TSurface& surface, int side) {
  if (surface.General.DextY == 0.0) return {};
  std::vector<DPOINT> points(static_cast<std::size_t>(OutlineBudget(surface)));
  if (!surface.ComputeProfile(static_cast<int>(points.size()), points.data(), side, 0.0, 0.0, 0.0))
    return {};
  return points;
}

bool SurfaceContains(const TSurface& surface, DPOINT p, double tolerance) {
  const std::vector<DPOINT> outline = SurfaceOutline(surface, 1);
  for (std::size_t i = 0; i + 1 < outline.size(); ++i)
    if (SegmentDistance(p, outline[i], outline[i + 1]) <= tolerance) return true;
  return false;
}

bool ElementContains(const TOpticalElement& element, DPOINT p, double tolerance) {
  const int n = element.Count();
  for (int k = 0; k < n; ++k)
    if (SurfaceContains(*element.Surface(k), p, tolerance)) return true;
  if (n == 2) return Winding(PairPolygon(*element.Surface(0), *element.Surface(1)), p) != 0;
  // Cemented groups: the union of the cells between neighbours, each filled
  // by the even-odd rule.
  for (int k = 0; k + 1 < n; ++k)
    if (Winding(PairPolygon(*element.Surface(k), *element.Surface(k + 1)), p) % 2 != 0) return true;
  return false;
}

bool ElementExtent(const TOpticalElement& element, double& xMin, double& xMax, double& yMin,
                   double& yMax) {
  bool any = false;
  for (int k = 0; k < element.Count(); ++k)
    for (const DPOINT& q : SurfaceOutline(*element.Surface(k), 1)) {
      if (!any) {
        xMin = xMax = q.x;
        yMin = yMax = q.y;
        any = true;
      }
      xMin = std::min(xMin, q.x);
      xMax = std::max(xMax, q.x);
      yMin = std::min(yMin, q.y);
      yMax = std::max(yMax, q.y);
    }
  return any;
}
