#include "platform/gdi/text_render.h"

#include <cmath>
#include <cstdlib>

#include "platform/gdi/painter.h"
#include "platform/gdi/print_canvas.h"
#include "platform/gdi/shape_raster.h"

namespace gdi {
namespace {

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Fills the band along the baseline from `from` to `to` pixels below it
// (negative: above), `length` long.
void FillBand(DeviceContext& dc, Painter& painter, double bx, double by, double ux, double uy,
              int length, int from, int to, std::uint32_t color) {
  double dx = -uy;  // "down" relative to the text
  double dy = ux;
  std::vector<PointD> quad{{bx + dx * from, by + dy * from},
                           {bx + ux * length + dx * from, by + uy * length + dy * from},
                           {bx + ux * length + dx * to, by + uy * length + dy * to},
                           {bx + dx * to, by + dy * to}};
  SpanRows rows;
  rows.limit = painter.DeviceBounds();
  FillPolygons({quad}, false, rows);
  painter.Rows(rows, color);
  if (PrintCanvas* page = PageCanvas(dc)) page->Quad(dc, quad, color);
}

}  // namespace

FontInstance& DcFont(DeviceContext& dc) {
  LOGFONT log = dc.state.font_data ? dc.state.font_data->log : LOGFONT{};
  int height = dc.LengthToDeviceY(log.lfHeight);
  height = log.lfHeight < 0 ? -std::abs(height) : std::abs(height);
  int width = std::abs(dc.LengthToDeviceX(log.lfWidth));
  return RealiseFont(log, height, width);
}

int TextWidth(FontInstance& font, const std::u32string& text) {
  int w = 0;
  for (char32_t c : text) w += font.Advance(c);
  return w;
}

namespace {
int ScaleBack(int length, long long window, long long viewport) {
  if (viewport == 0) return 0;
  long long n = std::llabs(length * window);
  long long d = std::llabs(viewport);
  return static_cast<int>((n + d / 2) / d);
}
}  // namespace

int DeviceToLogicalX(const DeviceContext& dc, int length) {
  return ScaleBack(length, dc.state.window_extent.cx, dc.state.viewport_extent.cx);
}

int DeviceToLogicalY(const DeviceContext& dc, int length) {
  return ScaleBack(length, dc.state.window_extent.cy, dc.state.viewport_extent.cy);
}

int DrawTextRun(DeviceContext& dc, FontInstance& font, const TextRun& run) {
  const FontMetrics& m = font.Metrics();
  std::vector<int> advances = run.advances;
  if (advances.size() != run.text.size()) {
    advances.clear();
    for (char32_t c : run.text) advances.push_back(font.Advance(c));
  }
  int width = 0;
  for (int a : advances) width += a;
  double angle = font.EscapementRadians();
  double ux = std::cos(angle);
  double uy = -std::sin(angle);
  double dx = -uy;
  double dy = ux;
  double along = 0;
  UINT horizontal = run.align & TA_CENTER;
  if (horizontal == TA_CENTER) along = -width / 2.0;
  if (horizontal == TA_RIGHT) along = -width;
  double down = 0;
  UINT vertical = run.align & TA_BASELINE;
  if (vertical == TA_TOP) down = m.ascent;
  if (vertical == TA_BOTTOM) down = -m.descent;
  double bx = run.reference.x + ux * along + dx * down;
  double by = run.reference.y + uy * along + dy * down;

  Painter painter(dc, R2_COPYPEN);
  if (run.opaque) {
    FillBand(dc, painter, bx, by, ux, uy, width, -m.ascent, m.descent, dc.Resolve(dc.state.bk_color));
  }
  std::uint32_t color = dc.Resolve(dc.state.text_color);
  PrintCanvas* page = PageCanvas(dc);
  std::vector<PointD> origins;
  int pen = 0;
  for (std::size_t i = 0; i < run.text.size(); ++i) {
    if (page != nullptr) origins.push_back(PointD{bx + ux * pen, by + uy * pen});
    const Glyph& g = font.GlyphFor(run.text[i]);
    int ox = Round(bx + ux * pen) + g.left;
    int oy = Round(by + uy * pen) - g.top;
    if (g.width > 0 && painter.BoxVisible(ox, oy, ox + g.width, oy + g.rows)) {
      for (int y = 0; y < g.rows; ++y) {
        const std::uint8_t* row = &g.coverage[static_cast<std::size_t>(y) * g.width];
        for (int x = 0; x < g.width; ++x) {
          if (row[x] != 0) painter.VisibleBlend(ox + x, oy + y, color, row[x]);
        }
      }
    } else {
      for (int y = 0; y < g.rows; ++y) {
        const std::uint8_t* row = &g.coverage[static_cast<std::size_t>(y) * g.width];
        for (int x = 0; x < g.width; ++x) painter.Blend(ox + x, oy + y, color, row[x]);
      }
    }
    if (static_cast<int>(i) == run.underline_index) {
      FillBand(dc, painter, bx + ux * pen, by + uy * pen, ux, uy, advances[i], m.underline_offset,
               m.underline_offset + m.underline_thickness, color);
    }
    pen += advances[i];
  }
  if (page != nullptr) page->Glyphs(dc, font, run.text, origins, color);
  if (font.Underline()) {
    FillBand(dc, painter, bx, by, ux, uy, width, m.underline_offset,
             m.underline_offset + m.underline_thickness, color);
  }
  if (font.StrikeOut()) {
    FillBand(dc, painter, bx, by, ux, uy, width, -m.strikeout_offset,
             -m.strikeout_offset + m.underline_thickness, color);
  }
  return width;
}

}  // namespace gdi
