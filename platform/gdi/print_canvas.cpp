#include "platform/gdi/print_canvas.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdi/pen_stroke.h"
#include "platform/gdi/raster_ops.h"

namespace gdi {
namespace {

// A pixel's centre: the raster's shapes cover the pixels whose centres lie
// on or inside these outlines.
constexpr double kCentre = 0.5;

void SetColor(cairo_t* cr, std::uint32_t pixel) {
  cairo_set_source_rgb(cr, (pixel >> 16 & 0xFF) / 255.0, (pixel >> 8 & 0xFF) / 255.0,
                       (pixel & 0xFF) / 255.0);
}

// The binary raster operation as PDF blending: the operations that keep,
// blacken, whiten, invert or combine with the paper. False: nothing is drawn.
bool SetMix(cairo_t* cr, int rop2, std::uint32_t color) {
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  switch (rop2) {
    case R2_NOP: return false;
    case R2_BLACK: color = 0; break;
    case R2_WHITE: color = kPixelBits; break;
    case R2_NOTCOPYPEN: color = ~color & kPixelBits; break;
    case R2_NOT:
      color = kPixelBits;
      cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
      break;
    case R2_XORPEN:
    case R2_NOTXORPEN:
      if (rop2 == R2_NOTXORPEN) color = ~color & kPixelBits;
      cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
      break;
    case R2_MASKPEN: cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY); break;
    case R2_MERGEPEN: cairo_set_operator(cr, CAIRO_OPERATOR_LIGHTEN); break;
    default: break;
  }
  SetColor(cr, color);
  return true;
}

// The brush as cairo's source: one colour, or its tile repeated from the
// brush origin with transparent hatch gaps.
bool SetBrush(cairo_t* cr, const BrushPaint& brush, int rop2) {
  if (brush.none) return false;
  if (!SetMix(cr, rop2, brush.color)) return false;
  if (brush.solid) return true;
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, brush.width, brush.height);
  cairo_surface_flush(tile);
  unsigned char* data = cairo_image_surface_get_data(tile);
  const int stride = cairo_image_surface_get_stride(tile);
  for (int y = 0; y < brush.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < brush.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * brush.width + x;
      // Premultiplied: a transparent pixel is all zero.
      row[x] = brush.opaque[i] ? 0xFF000000u | brush.pixels[i] : 0;
    }
  }
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_matrix_t m;
  cairo_matrix_init_translate(&m, -brush.origin_x, -brush.origin_y);
  cairo_pattern_set_matrix(pattern, &m);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(tile);
  return true;
}

// Sets the DC's pen for stroking; false when it draws nothing.
bool SetPen(cairo_t* cr, DeviceContext& dc) {
  if (!PenDraws(dc)) return false;
  const LOGPEN& pen = dc.state.pen_data->log;
  if (!SetMix(cr, dc.state.rop2, dc.Resolve(pen.lopnColor))) return false;
  const int width = PenDeviceWidth(dc);
  cairo_set_line_width(cr, width);
  // Wide pens end and turn round, as on the screen.
  cairo_set_line_cap(cr, width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  const std::vector<int>& runs = width == 1 ? DashPattern(pen.lopnStyle) : DashPattern(PS_SOLID);
  std::vector<double> dashes(runs.begin(), runs.end());
  cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
  if (!dashes.empty()) cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  return true;
}

void AddRegionPath(cairo_t* cr, const RegionShape& shape) {
  for (const RegionShape::Band& band : shape.Bands()) {
    for (const Span& s : band.spans) {
      cairo_rectangle(cr, s.x0, band.top, s.x1 - s.x0, band.bottom - band.top);
    }
  }
}

void AddPolyline(cairo_t* cr, const std::vector<POINT>& points, bool closed) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double x = points[i].x + kCentre, y = points[i].y + kCentre;
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  if (closed) cairo_close_path(cr);
}

// An ellipse's arc in the box from angle a0 to a1 (radians, counter-clockwise
// on the page), joined to the current point.
void AddEllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double a1) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
  // Angles grow clockwise in page coordinates.
  cairo_arc_negative(cr, 0, 0, 1, -a0, -a1);
  cairo_restore(cr);
}

// The outline that passes through the centres of a box's edge pixels; a pen
// of PS_INSIDEFRAME keeps its whole width inside.
struct BoxOutline {
  double left, top, right, bottom;
};

BoxOutline OutlineOf(DeviceContext& dc, const RECT& box) {
  BoxOutline o{box.left + kCentre, box.top + kCentre, box.right - kCentre, box.bottom - kCentre};
  if (PenDraws(dc) && dc.state.pen_data->log.lopnStyle == PS_INSIDEFRAME) {
    const double inset = (PenDeviceWidth(dc) - 1) / 2.0;
    o = BoxOutline{o.left + inset, o.top + inset, o.right - inset, o.bottom - inset};
  }
  return o;
}

void AddBoxPath(cairo_t* cr, const BoxOutline& o, double rx, double ry) {
  const double w = std::max(o.right - o.left, 0.0), h = std::max(o.bottom - o.top, 0.0);
  rx = std::min(rx, w / 2);
  ry = std::min(ry, h / 2);
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr, o.left, o.top, w, h);
    return;
  }
  constexpr double kQuarter = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  AddEllipseArc(cr, o.right - rx, o.top + ry, rx, ry, 0, kQuarter);
  AddEllipseArc(cr, o.left + rx, o.top + ry, rx, ry, kQuarter, 2 * kQuarter);
  AddEllipseArc(cr, o.left + rx, o.bottom - ry, rx, ry, 2 * kQuarter, 3 * kQuarter);
  AddEllipseArc(cr, o.right - rx, o.bottom - ry, rx, ry, 3 * kQuarter, 4 * kQuarter);
  cairo_close_path(cr);
}

// Drawing limited to what the DC may touch, in a state of its own.
// One operation's state: the DC's pixels placed on the page and clipped to
// what the DC may touch.
class Scope {
 public:
  Scope(cairo_t* cr, const cairo_matrix_t& placement, DeviceContext& dc) : cr_(cr) {
    cairo_save(cr_);
    cairo_transform(cr_, &placement);
    const RegionShape& visible = dc.Visible();
    cairo_new_path(cr_);
    AddRegionPath(cr_, visible);
    cairo_clip(cr_);
    cairo_new_path(cr_);
  }
  ~Scope() { cairo_restore(cr_); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  cairo_t* cr_;
};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

PrintCanvas::~PrintCanvas() {
  for (auto& [file, face] : faces_) cairo_font_face_destroy(face);
}

cairo_font_face_t* PrintCanvas::FaceOf(const std::string& file) {
  auto it = faces_.find(file);
  if (it != faces_.end()) return it->second;
  // cairo opens the file itself, so the screen's FreeType face (and its size)
  // is never touched.
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, 0);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
  FcPatternDestroy(pattern);
  faces_[file] = face;
  return face;
}

void PrintCanvas::Stroke(DeviceContext& dc, const std::vector<POINT>& points, bool closed) {
  if (points.size() < 2) return;
  Scope scope(cr_, placement_, dc);
  if (!SetPen(cr_, dc)) return;
  AddPolyline(cr_, points, closed);
  cairo_stroke(cr_);
}

void PrintCanvas::Polygons(DeviceContext& dc, const std::vector<std::vector<POINT>>& polygons) {
  Scope scope(cr_, placement_, dc);
  // Polygons fill the area their outlines enclose, through the pixel centres.
  if (SetBrush(cr_, MakeBrushPaint(dc, dc.state.brush_data.get()), dc.state.rop2)) {
    for (const std::vector<POINT>& polygon : polygons) AddPolyline(cr_, polygon, true);
    cairo_set_fill_rule(cr_, dc.state.poly_fill_mode == WINDING ? CAIRO_FILL_RULE_WINDING
                                                                : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr_);
  }
  if (!SetPen(cr_, dc)) return;
  for (const std::vector<POINT>& polygon : polygons) AddPolyline(cr_, polygon, true);
  cairo_stroke(cr_);
}

void PrintCanvas::Box(DeviceContext& dc, const RECT& box, double rx, double ry) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  Scope scope(cr_, placement_, dc);
  const bool pen = PenDraws(dc);
  BoxOutline outline = OutlineOf(dc, box);
  if (SetBrush(cr_, MakeBrushPaint(dc, dc.state.brush_data.get()), dc.state.rop2)) {
    // Without a pen the brush covers the pixels inside the edges: the box
    // less its right and bottom lines.
    if (pen) AddBoxPath(cr_, outline, rx, ry);
    else AddBoxPath(cr_, BoxOutline{double(box.left), double(box.top), box.right - 1.0, box.bottom - 1.0}, rx, ry);
    cairo_fill(cr_);
  }
  if (!SetPen(cr_, dc)) return;
  AddBoxPath(cr_, outline, rx, ry);
  cairo_stroke(cr_);
}

void PrintCanvas::Arc(DeviceContext& dc, const RECT& box, POINT start, POINT end, ArcPart part) {
  Scope scope(cr_, placement_, dc);
  const BoxOutline o = OutlineOf(dc, box);
  const double cx = (o.left + o.right) / 2, cy = (o.top + o.bottom) / 2;
  const double rx = (o.right - o.left) / 2, ry = (o.bottom - o.top) / 2;
  if (rx <= 0 || ry <= 0) return;
  // Directions on the ellipse squashed to a circle, counter-clockwise.
  auto angle = [&](POINT p) { return std::atan2(-(p.y + kCentre - cy) / ry, (p.x + kCentre - cx) / rx); };
  const double a0 = angle(start);
  double a1 = angle(end);
  if (a1 <= a0) a1 += 2 * std::numbers::pi;
  auto path = [&] {
    cairo_new_path(cr_);
    if (part == ArcPart::Pie) cairo_move_to(cr_, cx, cy);
    AddEllipseArc(cr_, cx, cy, rx, ry, a0, a1);
    if (part != ArcPart::Arc) cairo_close_path(cr_);
  };
  if (part != ArcPart::Arc && SetBrush(cr_, MakeBrushPaint(dc, dc.state.brush_data.get()), dc.state.rop2)) {
    path();
    cairo_fill(cr_);
  }
  if (!SetPen(cr_, dc)) return;
  path();
  cairo_stroke(cr_);
}

void PrintCanvas::Region(DeviceContext& dc, const RegionShape& shape, const BrushPaint& brush, int rop2) {
  if (shape.Empty()) return;
  Scope scope(cr_, placement_, dc);
  if (!SetBrush(cr_, brush, rop2)) return;
  AddRegionPath(cr_, shape);
  cairo_fill(cr_);
}

void PrintCanvas::Quad(DeviceContext& dc, const std::vector<PointD>& corners, std::uint32_t color) {
  Scope scope(cr_, placement_, dc);
  SetColor(cr_, color);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (i == 0) cairo_move_to(cr_, corners[i].x, corners[i].y);
    else cairo_line_to(cr_, corners[i].x, corners[i].y);
  }
  cairo_close_path(cr_);
  cairo_fill(cr_);
}

void PrintCanvas::Glyphs(DeviceContext& dc, FontInstance& font, const std::u32string& text,
                         const std::vector<PointD>& origins, std::uint32_t color) {
  if (font.File().empty() || text.empty() || origins.size() != text.size()) return;
  Scope scope(cr_, placement_, dc);
  cairo_set_font_face(cr_, FaceOf(font.File()));
  // Glyph space to the page: the em square across and up, turned with the
  // escapement (counter-clockwise on the page).
  cairo_matrix_t m;
  cairo_matrix_init_rotate(&m, -font.EscapementRadians());
  cairo_matrix_scale(&m, font.EmWidth(), font.EmHeight());
  cairo_set_font_matrix(cr_, &m);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
  SetColor(cr_, color);
  // One glyph a character, each its own cluster, so the PDF's text is the
  // characters drawn.
  std::string utf8;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t before = utf8.size();
    AppendUtf8(utf8, text[i]);
    glyphs.push_back(cairo_glyph_t{font.GlyphIndex(text[i]), origins[i].x, origins[i].y});
    clusters.push_back(cairo_text_cluster_t{static_cast<int>(utf8.size() - before), 1});
  }
  cairo_show_text_glyphs(cr_, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.data(),
                         static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
}

void PrintCanvas::Image(DeviceContext& dc, const Raster& picture, const RECT& block, bool mirror_x,
                        bool mirror_y) {
  const int w = block.right - block.left, h = block.bottom - block.top;
  if (w <= 0 || h <= 0 || picture.width <= 0 || picture.height <= 0) return;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, picture.width);
  if (stride != picture.width * 4) return;
  Scope scope(cr_, placement_, dc);
  cairo_surface_t* image = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels.data())),
      CAIRO_FORMAT_RGB24, picture.width, picture.height, stride);
  cairo_translate(cr_, mirror_x ? block.right : block.left, mirror_y ? block.bottom : block.top);
  cairo_scale(cr_, (mirror_x ? -1.0 : 1.0) * w / picture.width, (mirror_y ? -1.0 : 1.0) * h / picture.height);
  cairo_set_source_surface(cr_, image, 0, 0);
  // Pixels stay square blocks, as on the screen, however far they are stretched.
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr_, 0, 0, picture.width, picture.height);
  cairo_fill(cr_);
  // The document keeps its own copy; the picture may go now.
  cairo_set_source_rgb(cr_, 0, 0, 0);
  cairo_surface_finish(image);
  cairo_surface_destroy(image);
}

}  // namespace gdi
