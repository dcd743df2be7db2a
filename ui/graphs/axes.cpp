#include "ui/graphs/axes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gdi/gdi.h"
#include "ui/graphs/axis_scale.h"
#include "ui/graphs/graph.h"
#include "ui/graphs/label_boxes.h"

namespace {

constexpr int kMinorTick = 2;   // pixels
constexpr int kMajorTick = 5;
constexpr int kLabelOffset = 3;
constexpr int kDotSpacing = 5;
constexpr const char* kLabelFace = "MS Serif";
// The raster face asked for 8 pixels gave its smallest size, 8 points in
// 13-pixel cells; the scalable face standing in for it is asked for that.
constexpr int kLabelHeight = 13;

enum class Axis { X, Y };

// Where the labels of an axis may lie: inside the bitmap, and along the axis
// inside the plot's frame, clear of its lines.
TRect LabelBounds(const TGraph& graph, Axis axis) {
  const TSize bitmap = graph.GetBitmapSize();
  const ViewportMapping& m = graph.Mapping();
  const TRect along = axis == Axis::X
                          ? TRect(m.Left() + 1, 0, m.Left() + m.Width() - 1, bitmap.cy)
                          : TRect(0, m.Top() + 1, bitmap.cx, m.Top() + m.Height() - 1);
  return along & TRect(0, 0, bitmap.cx, bitmap.cy);
}

// A label written at (x, y) with the alignment, moved inside the bounds and
// left to the graph to draw over the finished picture.
void AddAxisLabel(TGraph& graph, int x, int y, const std::string& text, UINT align,
                  const TRect& bounds, const TOFont& font) {
  const TDC* dc = graph.GetMemoryDC() ? graph.GetMemoryDC() : graph.GetWindowDC();
  if (!dc) return;
  graph.AddLabel(KeepInside(TextBox(*dc, x, y, text.c_str(), align), bounds), text, font);
}

// Ticks and labels of one direction, from start toward end by increment;
// labelStart says whether the label at start is this pass's to write.
void DrawTicks(TGraph& graph, Axis axis, double factor, double start, double end, double increment,
               int divisions, double cross, const LabelFormat& format, bool labelStart,
               const TOFont& font) {
  const ViewportMapping& m = graph.Mapping();
  if (axis == Axis::X) {
    graph.LineTo(m.Xmin(), cross, 0);
    graph.LineTo(m.Xmax(), cross, 1);
  } else {
    graph.LineTo(cross, m.Ymin(), 0);
    graph.LineTo(cross, m.Ymax(), 1);
  }
  int ascent = 0;
  if (axis == Axis::Y && graph.GetMemoryDC()) {
    TEXTMETRIC tm;
    if (graph.GetMemoryDC()->GetTextMetrics(tm)) ascent = tm.tmAscent;
  }
  const TRect bounds = LabelBounds(graph, axis);
  const double sign = increment < 0.0 ? -1.0 : 1.0;
  // Accumulated steps may land a rounding error beyond the end.
  const double slack = std::fabs(increment) * 1e-9;
  int i = 0;
  for (double v = start; (end - v) * sign >= -slack && increment != 0.0; v += increment, ++i) {
    const TPoint p = axis == Axis::X ? graph.WorldToDevice(v, cross) : graph.WorldToDevice(cross, v);
    const bool major = i % divisions == 0;
    graph.ForEachDrawingDC([&](TDC& dc) {
      dc.MoveTo(p);
      if (axis == Axis::X)
        dc.LineTo(p.x, p.y - kMinorTick);
      else
        dc.LineTo(p.x + kMinorTick, p.y);
      if (major) {
        if (axis == Axis::X) {
          dc.MoveTo(p.x, p.y - kMajorTick);
          dc.LineTo(p);
        } else {
          dc.MoveTo(p);
          dc.LineTo(p.x + kMajorTick, p.y);
        }
      }
    });
    if (!major || (i == 0 && !labelStart)) continue;
    const std::string text = AxisLabel(format, v, factor);
    if (axis == Axis::X) {
      if (i == 0)
        AddAxisLabel(graph, p.x + 2, p.y + kLabelOffset, text, TA_LEFT | TA_TOP, bounds, font);
      else
        AddAxisLabel(graph, p.x, p.y + kLabelOffset, text, TA_CENTER | TA_TOP, bounds, font);
    } else {
      const int y = i == 0 ? p.y - 2 : p.y + ascent / 2;
      AddAxisLabel(graph, p.x - kLabelOffset, y, text, TA_RIGHT | TA_BASELINE, bounds, font);
    }
  }
}

double DrawAxis(TGraph& graph, Axis axis, double cross, double step, int divisions,
                const TOFont* font) {
  const ViewportMapping& m = graph.Mapping();
  const double lo = axis == Axis::X ? m.Xmin() : m.Ymin();
  const double hi = axis == Axis::X ? m.Xmax() : m.Ymax();
  step = AxisStep(step, lo, hi);
  if (step == 0.0 || divisions < 1) return step;
  graph.ResetClip();
  TOFont labelFont(kLabelFace, kLabelHeight, 0, 0);
  if (font) labelFont = *font;
  // Selected for measuring; the labels are drawn over the finished picture.
  graph.SelectFont(labelFont);

  const double start = AxisStart(step, lo, hi);
  const double minor = step / divisions;
  double factor = 1.0;
  std::string exponent;
  ScaleExponent(lo, hi, &factor, &exponent);
  const LabelFormat format = AxisLabelFormat(minor, lo, hi, factor);
  // Both passes start at start; its label is written once.
  DrawTicks(graph, axis, factor, start, hi, minor, divisions, cross, format, true, labelFont);
  DrawTicks(graph, axis, factor, start, lo, -minor, divisions, cross, format, false, labelFont);
  if (factor != 1.0) {
    const TRect bounds = LabelBounds(graph, axis);
    if (axis == Axis::X) {
      const TPoint p = graph.WorldToDevice(hi, cross);
      AddAxisLabel(graph, p.x - 2, p.y - 2, exponent, TA_RIGHT | TA_BOTTOM, bounds, labelFont);
    } else {
      const TPoint p = graph.WorldToDevice(cross, hi);
      AddAxisLabel(graph, p.x + 2, p.y, exponent, TA_LEFT | TA_TOP, bounds, labelFont);
    }
  }
  graph.RestoreFonts();
  return step;
}

void DrawScaleLines(TGraph& graph, Axis axis, double step, int edges) {
  if (std::fabs(step) <= kStepNotGiven) return;
  const COLORREF color = graph.GetPenColor();
  const ViewportMapping& m = graph.Mapping();
  const double b1 = axis == Axis::X ? m.Xmin() : m.Ymin();
  const double b2 = axis == Axis::X ? m.Xmax() : m.Ymax();
  const double lo = std::min(b1, b2), hi = std::max(b1, b2);
  double first = std::floor(lo / step + 0.5 * (step < 0.0 ? -1.0 : 1.0)) * step;
  if (first < lo) first += std::fabs(step);
  const double a = std::fabs(step);
  for (double v = first; v - hi < a / 2; v += a) {
    if (axis == Axis::X)
      DottedLineV(graph, v, m.Ymin(), m.Ymax(), color, 0);
    else
      DottedLineH(graph, v, m.Xmin(), m.Xmax(), color, 0);
  }
  if (edges == 1) {
    if (axis == Axis::X) {
      DottedLineV(graph, m.Xmin(), m.Ymin(), m.Ymax(), color, 1);
      DottedLineV(graph, m.Xmax(), m.Ymin(), m.Ymax(), color, 1);
    } else {
      DottedLineH(graph, m.Ymin(), m.Xmin(), m.Xmax(), color, 1);
      DottedLineH(graph, m.Ymax(), m.Xmin(), m.Xmax(), color, 1);
    }
  }
  graph.ReleasePens();
}

}  // namespace

double DrawAxisX(TGraph& graph, double y, double step, int divisions, const TOFont* font) {
  return DrawAxis(graph, Axis::X, y, step, divisions, font);
}

double DrawAxisY(TGraph& graph, double x, double step, int divisions, const TOFont* font) {
  return DrawAxis(graph, Axis::Y, x, step, divisions, font);
}

void DrawAxes(TGraph& graph, double xStep, int xDivisions, double yStep, int yDivisions,
              int gridMode, const TOFont* font) {
  const ViewportMapping& m = graph.Mapping();
  const double sx = AxisStep(xStep, m.Xmin(), m.Xmax());
  const double sy = AxisStep(yStep, m.Ymin(), m.Ymax());
  if (sx == 0.0 || sy == 0.0) return;
  const double yCross = AxisStart(sy, m.Ymin(), m.Ymax());
  const double xCross = AxisStart(sx, m.Xmin(), m.Xmax());
  const double usedX = DrawAxisX(graph, yCross, sx, xDivisions, font);
  const double usedY = DrawAxisY(graph, xCross, sy, yDivisions, font);
  if (gridMode % 10 > 0) DrawScaleLinesX(graph, usedX, 0);
  if (gridMode - 10 > 0) DrawScaleLinesY(graph, usedY, 0);
}

void DrawScaleLinesX(TGraph& graph, double step, int edges) { DrawScaleLines(graph, Axis::X, step, edges); }
void DrawScaleLinesY(TGraph& graph, double step, int edges) { DrawScaleLines(graph, Axis::Y, step, edges); }

void DottedLineV(TGraph& graph, double x, double y1, double y2, COLORREF color, int full) {
  const TPoint a = graph.WorldToDevice(x, y1);
  const TPoint b = graph.WorldToDevice(x, y2);
  const int from = std::min(a.y, b.y) + (full ? 0 : kDotSpacing);
  const int to = std::max(a.y, b.y);
  if (a.x < 0 || a.x >= graph.GetBitmapSize().cx) return;
  graph.ForEachDrawingDC([&](TDC& dc) {
    for (int y = from; y < to; y += kDotSpacing) dc.SetPixel(a.x, y, color);
  });
}

void DottedLineH(TGraph& graph, double y, double x1, double x2, COLORREF color, int full) {
  const TPoint a = graph.WorldToDevice(x1, y);
  const TPoint b = graph.WorldToDevice(x2, y);
  const int from = std::min(a.x, b.x) + (full ? 0 : kDotSpacing);
  const int to = std::max(a.x, b.x);
  if (a.y < 0 || a.y >= graph.GetBitmapSize().cy) return;
  graph.ForEachDrawingDC([&](TDC& dc) {
    for (int x = from; x < to; x += kDotSpacing) dc.SetPixel(x, a.y, color);
  });
}
