// Arc, Pie and Chord: parts of the ellipse that Ellipse draws for the same
// box, so that an arc lies exactly on its ellipse's outline.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/pen_stroke.h"
#include "platform/gdi/print_canvas.h"
#include "platform/gdi/shape_raster.h"

using namespace gdi;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Pixels on the boundary of the angle range belong to it.
constexpr double kAngleTolerance = 1e-9;

// Angles around the ellipse's centre, measured on the ellipse squashed to a
// circle, counter-clockwise on the screen.
struct EllipseAngles {
  double cx, cy, a, b;
  double Of(double x, double y) const { return std::atan2(-(y - cy) / b, (x - cx) / a); }
  POINT At(double t) const {
    // The pixel whose centre lies nearest the ellipse point.
    return POINT{static_cast<LONG>(std::floor(cx + a * std::cos(t))),
                 static_cast<LONG>(std::floor(cy - b * std::sin(t)))};
  }
};

SpanRows Keep(const SpanRows& in, const auto& wanted) {
  SpanRows out;
  out.limit = in.limit;
  for (std::size_t i = 0; i < in.rows.size(); ++i) {
    int y = in.top + static_cast<int>(i);
    for (const Span& s : in.rows[i]) {
      for (int x = s.x0; x < s.x1; ++x) {
        if (wanted(x, y)) out.Add(y, x, x + 1);
      }
    }
  }
  return out;
}

void AddAll(const SpanRows& from, SpanRows& to) {
  for (std::size_t i = 0; i < from.rows.size(); ++i) {
    for (const Span& s : from.rows[i]) to.Add(from.top + static_cast<int>(i), s.x0, s.x1);
  }
}

BOOL DrawArc(HDC hdc, int left, int top, int right, int bottom, int x3, int y3, int x4, int y4,
             ArcPart kind) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  POINT c0 = dc->ToDevice(left, top);
  POINT c1 = dc->ToDevice(right, bottom);
  RECT r{std::min(c0.x, c1.x), std::min(c0.y, c1.y), std::max(c0.x, c1.x), std::max(c0.y, c1.y)};
  if (r.right - r.left < 2 || r.bottom - r.top < 2) return TRUE;
  POINT start = dc->ToDevice(x3, y3);
  POINT end = dc->ToDevice(x4, y4);
  // Counter-clockwise in logical space turns clockwise when the mapping
  // mirrors one axis.
  bool mirrored = (dc->state.viewport_extent.cx < 0) != (dc->state.window_extent.cx < 0);
  bool flipped = (dc->state.viewport_extent.cy < 0) != (dc->state.window_extent.cy < 0);
  if (mirrored != flipped) std::swap(start, end);

  // Pixel-edge coordinates: pixel x covers [x, x + 1).
  EllipseAngles e{(r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0, (r.right - r.left) / 2.0,
                  (r.bottom - r.top) / 2.0};
  double t0 = e.Of(start.x + 0.5, start.y + 0.5);
  double t1 = e.Of(end.x + 0.5, end.y + 0.5);
  double sweep = t1 - t0;
  if (sweep <= 0) sweep += kTwoPi;
  auto in_sweep = [&](int x, int y) {
    double d = e.Of(x + 0.5, y + 0.5) - t0;
    while (d < 0) d += kTwoPi;
    while (d >= kTwoPi) d -= kTwoPi;
    return d <= sweep + kAngleTolerance;
  };
  POINT p0 = e.At(t0);
  POINT p1 = e.At(t0 + sweep);
  // Chords keep the side of the line p0-p1 where the arc's middle lies.
  POINT mid = e.At(t0 + sweep / 2);
  auto side = [&](int x, int y) {
    return static_cast<long long>(p1.x - p0.x) * (y - p0.y) -
           static_cast<long long>(p1.y - p0.y) * (x - p0.x);
  };
  long long mid_side = side(mid.x, mid.y);
  auto in_chord = [&](int x, int y) {
    long long s = side(x, y);
    return s == 0 || (s > 0) == (mid_side > 0);
  };

  Painter painter(*dc);
  BoxShape box{double(r.left), double(r.top), double(r.right), double(r.bottom), e.a, e.b};
  SpanRows outline;
  SpanRows interior;
  outline.limit = interior.limit = painter.DeviceBounds();
  bool pen = PenDraws(*dc);
  int width = PenDeviceWidth(*dc);
  if (pen) {
    OutlineBox(box, width, dc->state.pen_data->log.lopnStyle == PS_INSIDEFRAME, outline, &interior);
  } else {
    FillBox(box, interior);
  }
  SpanRows lines;
  lines.limit = outline.limit;
  SpanRows inside;
  switch (kind) {
    case ArcPart::Arc:
      break;
    case ArcPart::Pie: {
      POINT centre{static_cast<LONG>(std::floor(e.cx)), static_cast<LONG>(std::floor(e.cy))};
      AddSolidLine(centre, p0, width, lines);
      AddSolidLine(centre, p1, width, lines);
      inside = Keep(interior, in_sweep);
      break;
    }
    case ArcPart::Chord:
      AddSolidLine(p0, p1, width, lines);
      inside = Keep(interior, in_chord);
      break;
  }
  SpanRows stroke = Keep(outline, in_sweep);
  if (kind != ArcPart::Arc) {
    AddAll(lines, stroke);
    // The brush stays out of the outline, so that each pixel is drawn once.
    RegionShape fill = RegionShape::Combine(RegionShape::FromRows(inside),
                                            RegionShape::FromRows(stroke), CombineOp::Diff);
    painter.Region(fill, MakeBrushPaint(*dc, dc->state.brush_data.get()));
  }
  if (pen) painter.Rows(stroke, dc->Resolve(dc->state.pen_data->log.lopnColor));
  if (PrintCanvas* page = PageCanvas(*dc)) {
    page->Arc(*dc, r, start, end, kind);
  }
  return TRUE;
}

}  // namespace

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
  return DrawArc(dc, left, top, right, bottom, x3, y3, x4, y4, ArcPart::Arc);
}

BOOL Pie(HDC dc, int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
  return DrawArc(dc, left, top, right, bottom, x3, y3, x4, y4, ArcPart::Pie);
}

BOOL Chord(HDC dc, int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
  return DrawArc(dc, left, top, right, bottom, x3, y3, x4, y4, ArcPart::Chord);
}
