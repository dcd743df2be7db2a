#include "analysis/windows/curve_plot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "analysis/windows/c_graph.h"
#include "analysis/windows/curve_colors.h"
#include "platform/gdi/gdi.h"
#include "ui/graphs/axes.h"
#include "ui/graphs/curve_pen.h"
#include "ui/graphs/graph.h"

namespace {

constexpr double kAxisFontScale = 0.6;
constexpr int kMarkerSize = 3;
// Samples beyond this many times the plotted range are not drawn.
constexpr double kDrawnRange = 10.0;
// Inset of the distortion plots, and their wider left edge for a range that
// starts at 0 (room for the axis labels).
constexpr int kDistortionInset = 5, kDistortionLabels = 15;

bool Usable(double lo, double hi) {
  return std::isfinite(lo) && std::isfinite(hi) && lo < hi && hi - lo < 1e19;
}

}  // namespace

int AnalysisAxisFontHeight() {
  LOGFONT system;
  GetObject(GetStockObject(SYSTEM_FONT), sizeof system, &system);
  return static_cast<int>(std::trunc(kAxisFontScale * std::abs(system.lfHeight)));
}

void DrawCurvePlot(TGraph& plot, const TAberrationCurves& curves, const TCurveFan& fan,
                   TOPalette* palette) {
  plot.SetStyle(kGraphToBitmap);
  plot.ResetPen();
  const COLORREF contrast = PlotContrastColor(plot);
  plot.SetPen(PS_INSIDEFRAME, 1, contrast);
  plot.SetTextColor(contrast);
  plot.SetViewport(0, 0, 0, 0, 1, 0);
  plot.ClearViewport();
  const bool distortion = curves.View == CM_VIEW_DISTORTION;
  if (distortion) {
    const int left = fan.Lo >= 0.0 ? kDistortionLabels : kDistortionInset;
    plot.SetViewport(left, kDistortionInset, -kDistortionInset, -kDistortionInset, 0, 0);
  }
  if (curves.Slots > 0 && Usable(fan.Lo, fan.Hi) && fan.XMin < fan.XMax) {
    plot.SetWorldWindow(fan.XMin, fan.XMax, fan.Lo, fan.Hi);
    TOFont font("MS Serif", AnalysisAxisFontHeight());
    DrawAxes(plot, fan.XStep, fan.XDivisions, fan.YStep, fan.YDivisions, 0, &font);
    const double lo = kDrawnRange * fan.Lo, hi = kDrawnRange * fan.Hi;
    for (int c = 0; c < curves.Slots; ++c) {
      // Distortion curves are wavelengths in the beams' colours.
      const COLORREF color = curves.BeamCurves || distortion
                                 ? BeamColor6(c)
                                 : RampColor(palette, WavelengthRampPosition(c, curves.Slots));
      plot.SetPen(PS_INSIDEFRAME, 1, color);
      plot.SetMarkerSize(kMarkerSize, kMarkerSize);
      TCurvePen pen(&plot, color, 1, PS_INSIDEFRAME);
      const int count = fan.Counts.Nx() > c ? fan.Counts[c] : 0;
      bool previous = false;  // the previous sample was drawn and passed
      for (int i = 0; i < count; ++i) {
        const int at = i * curves.Slots + c;
        const double v = fan.Values[at], p = fan.Abscissa[at];
        const bool passed = fan.Passed[at] != 0;
        if (v < lo || v > hi || (distortion && !passed)) {
          previous = false;
          continue;
        }
        if (!passed) plot.DrawPoint(p, v, color);
        pen.LineTo(p, v, previous && passed ? 1 : 0);
        previous = passed;
      }
    }
  }
  plot.SetStyle(kGraphToBitmap | kGraphToScreen);
  plot.Redraw();
}

void DrawNotPassing(TGraph& plot, const std::vector<double>& fields, double factor) {
  if (fields.empty()) return;
  constexpr int kNoticeInset = 4;  // pixels from the plot's top-left corner
  plot.SetStyle(kGraphToBitmap);
  plot.SetTextColor(PlotContrastColor(plot));
  const int line = AnalysisAxisFontHeight() + 2;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    char text[64];
    std::snprintf(text, sizeof text, "Beam %g: Rays does not pass!", fields[i] * factor);
    plot.TextOut(kNoticeInset, kNoticeInset + static_cast<int>(i) * line, text, TA_LEFT | TA_TOP);
  }
  plot.SetStyle(kGraphToBitmap | kGraphToScreen);
  plot.Redraw();
}
