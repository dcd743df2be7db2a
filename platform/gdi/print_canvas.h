#pragma once
// The vector side of a printer page. Every drawing call on a printer DC
// inside a page draws into the page's raster (which answers GetPixel and
// blits from the printer) and here as cairo operations, which become the PDF:
// lines and shapes as paths, text as glyphs of the font file the screen uses
// (cairo embeds it, so the text can be searched), pictures as images. The
// pixel rules of the raster don't bind this side: shapes are the exact
// outlines through the pixel centres the raster would cover.
//
// Everything here is in device pixels; the DC's visible area clips it and
// its binary raster operation mixes it as far as PDF blending can.

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/font_engine.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/shape_raster.h"

namespace gdi {

enum class ArcPart { Arc, Pie, Chord };

class PrintCanvas {
 public:
  explicit PrintCanvas(cairo_t* cr) : cr_(cr) { cairo_matrix_init_identity(&placement_); }
  // A DC of its own pixels drawn onto the page: placement takes its pixels
  // to the page's.
  PrintCanvas(cairo_t* cr, const cairo_matrix_t& placement) : cr_(cr), placement_(placement) {}
  ~PrintCanvas();
  PrintCanvas(const PrintCanvas&) = delete;
  PrintCanvas& operator=(const PrintCanvas&) = delete;

  // The pen along the points; closed adds the segment back to the first.
  void Stroke(DeviceContext& dc, const std::vector<POINT>& points, bool closed);
  // Polygons filled with the brush in the DC's fill mode, then outlined.
  void Polygons(DeviceContext& dc, const std::vector<std::vector<POINT>>& polygons);
  // Rectangle (rx = ry = 0), RoundRect and Ellipse of the device box, as the
  // DC's pen and brush draw them.
  void Box(DeviceContext& dc, const RECT& box, double rx, double ry);
  // Arc, Pie and Chord of the box's ellipse, counter-clockwise on the page
  // from the direction of start to that of end.
  void Arc(DeviceContext& dc, const RECT& box, POINT start, POINT end, ArcPart part);
  // Pixels of a set (device coordinates) painted with the brush, mixed by rop2.
  void Region(DeviceContext& dc, const RegionShape& shape, const BrushPaint& brush, int rop2);
  // A quadrilateral of one colour: text backgrounds, underlines.
  void Quad(DeviceContext& dc, const std::vector<PointD>& corners, std::uint32_t color);
  // Characters of the font with their glyph origins on the baseline.
  void Glyphs(DeviceContext& dc, FontInstance& font, const std::u32string& text,
              const std::vector<PointD>& origins, std::uint32_t color);
  // The picture stretched over the device block, mirrored as asked.
  void Image(DeviceContext& dc, const Raster& picture, const RECT& block, bool mirror_x,
             bool mirror_y);

  cairo_t* Context() const { return cr_; }

 private:
  cairo_font_face_t* FaceOf(const std::string& file);

  cairo_t* cr_;
  cairo_matrix_t placement_;
  std::map<std::string, cairo_font_face_t*> faces_;
};

// The canvas of a printer DC's open page, or of a print picture's DC while
// the page it was made on is open; else null.
PrintCanvas* PageCanvas(DeviceContext& dc);

}  // namespace gdi
