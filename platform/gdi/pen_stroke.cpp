#include "platform/gdi/pen_stroke.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/painter.h"
#include "platform/gdi/shape_raster.h"

namespace gdi {
namespace {

void WideSegment(POINT a, POINT b, int width, SpanRows& rows) {
  FillDot(a.x, a.y, width, rows);
  FillDot(b.x, b.y, width, rows);
  double dx = b.x - a.x;
  double dy = b.y - a.y;
  double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) return;
  double nx = -dy / len * width / 2;
  double ny = dx / len * width / 2;
  // Even widths sit on the pixel's upper left corner, as the dots do.
  double shift = width % 2 == 0 ? -0.5 : 0.0;
  std::vector<PointD> quad{{a.x + nx + shift, a.y + ny + shift},
                           {b.x + nx + shift, b.y + ny + shift},
                           {b.x - nx + shift, b.y - ny + shift},
                           {a.x - nx + shift, a.y - ny + shift}};
  FillPolygons({quad}, true, rows);
}

}  // namespace

const std::vector<int>& DashPattern(UINT style) {
  static const std::vector<int> kDash{18, 6};
  static const std::vector<int> kDot{3, 3};
  static const std::vector<int> kDashDot{9, 6, 3, 6};
  static const std::vector<int> kDashDotDot{9, 3, 3, 3, 3, 3};
  static const std::vector<int> kSolid;
  switch (style) {
    case PS_DASH: return kDash;
    case PS_DOT: return kDot;
    case PS_DASHDOT: return kDashDot;
    case PS_DASHDOTDOT: return kDashDotDot;
    default: return kSolid;
  }
}

void AddSolidLine(POINT a, POINT b, int width, SpanRows& rows) {
  if (width > 1) {
    WideSegment(a, b, width, rows);
    return;
  }
  TraceLine(a.x, a.y, b.x, b.y, &rows.limit, [&](int x, int y, long long) { rows.Add(y, x, x + 1); });
  rows.Add(b.y, b.x, b.x + 1);
}

int PenDeviceWidth(const DeviceContext& dc) {
  if (!dc.state.pen_data) return 1;
  int w = std::abs(dc.LengthToDeviceX(dc.state.pen_data->log.lopnWidth.x));
  return w < 1 ? 1 : w;
}

bool PenDraws(const DeviceContext& dc) {
  return dc.state.pen_data && dc.state.pen_data->log.lopnStyle != PS_NULL;
}

void StrokePath(DeviceContext& dc, const std::vector<POINT>& points, bool closed) {
  if (!PenDraws(dc) || points.empty()) return;
  const LOGPEN& pen = dc.state.pen_data->log;
  std::uint32_t color = dc.Resolve(pen.lopnColor);
  int width = PenDeviceWidth(dc);
  Painter painter(dc);
  RECT bounds = painter.DeviceBounds();
  std::size_t segments = closed ? points.size() : points.size() - 1;
  if (width > 1) {
    SpanRows rows;
    rows.limit = bounds;
    for (std::size_t i = 0; i < segments; ++i) {
      WideSegment(points[i], points[(i + 1) % points.size()], width, rows);
    }
    painter.Rows(rows, color);
    return;
  }
  const std::vector<int>& dashes = DashPattern(pen.lopnStyle);
  if (dashes.empty()) {
    for (std::size_t i = 0; i < segments; ++i) {
      POINT a = points[i];
      POINT b = points[(i + 1) % points.size()];
      if (painter.SegmentVisible(a.x, a.y, b.x, b.y)) {
        TraceLine(a.x, a.y, b.x, b.y, nullptr,
                  [&](int x, int y, long long) { painter.VisiblePixel(x, y, color); });
      } else {
        TraceLine(a.x, a.y, b.x, b.y, &bounds,
                  [&](int x, int y, long long) { painter.Pixel(x, y, color); });
      }
    }
    return;
  }
  // The dash pattern runs on across the joints of one path.
  bool opaque = dc.state.bk_mode == OPAQUE;
  std::uint32_t gap = dc.Resolve(dc.state.bk_color);
  long long period = 0;
  for (int run : dashes) period += run;
  long long travelled = 0;
  for (std::size_t i = 0; i < segments; ++i) {
    POINT a = points[i];
    POINT b = points[(i + 1) % points.size()];
    TraceLine(a.x, a.y, b.x, b.y, &bounds, [&](int x, int y, long long step) {
      long long at = (travelled + step) % period;
      std::size_t run = 0;
      while (at >= dashes[run]) at -= dashes[run++];
      if (run % 2 == 0) {
        painter.Pixel(x, y, color);
      } else if (opaque) {
        painter.Pixel(x, y, gap);
      }
    });
    travelled += std::max(std::llabs(static_cast<long long>(b.x) - a.x),
                          std::llabs(static_cast<long long>(b.y) - a.y));
  }
}

}  // namespace gdi
