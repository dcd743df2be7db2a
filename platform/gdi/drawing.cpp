#include "platform/gdi/drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/pen_stroke.h"
#include "platform/gdi/print_canvas.h"
#include "platform/gdi/shape_raster.h"

using namespace gdi;

namespace {

std::vector<POINT> ToDevice(const DeviceContext& dc, const POINT* points, int count) {
  std::vector<POINT> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(dc.ToDevice(points[i].x, points[i].y));
  return out;
}

// The part of a device box that can be seen: fills loop over its rows.
RECT Seen(const RECT& r, const Painter& painter) {
  RECT b = painter.DeviceBounds();
  return RECT{std::max(r.left, b.left), std::max(r.top, b.top), std::min(r.right, b.right),
              std::min(r.bottom, b.bottom)};
}

// The device box of logical corners, ordered.
RECT DeviceBox(const DeviceContext& dc, int left, int top, int right, int bottom) {
  POINT a = dc.ToDevice(left, top);
  POINT b = dc.ToDevice(right, bottom);
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool PenIsStyled(const DeviceContext& dc) {
  UINT style = dc.state.pen_data->log.lopnStyle;
  return style >= PS_DASH && style <= PS_DASHDOTDOT && PenDeviceWidth(dc) == 1;
}

// Outline with the pen and inside with the brush, as Rectangle, RoundRect and
// Ellipse draw.
void DrawBox(DeviceContext& dc, const RECT& r, double rx, double ry, bool null_pen_shrinks) {
  BrushPaint brush = MakeBrushPaint(dc, dc.state.brush_data.get());
  Painter painter(dc);
  BoxShape box{double(r.left), double(r.top), double(r.right), double(r.bottom), rx, ry};
  if (!PenDraws(dc)) {
    // Without a pen the filled area is one pixel narrower and lower.
    if (null_pen_shrinks) box = box.Grown(0, -1);
    SpanRows inside;
    inside.limit = painter.DeviceBounds();
    FillBox(box, inside);
    painter.BrushRows(inside, brush);
    return;
  }
  const LOGPEN& pen = dc.state.pen_data->log;
  SpanRows outline;
  SpanRows inside;
  outline.limit = inside.limit = painter.DeviceBounds();
  OutlineBox(box, PenDeviceWidth(dc), pen.lopnStyle == PS_INSIDEFRAME, outline, &inside);
  painter.BrushRows(inside, brush);
  if (rx == 0 && PenIsStyled(dc)) {
    StrokePath(dc, {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1},
                    {r.left, r.bottom - 1}},
               true);
    return;
  }
  painter.Rows(outline, dc.Resolve(pen.lopnColor));
}

void FillAndStroke(DeviceContext& dc, const std::vector<std::vector<POINT>>& polygons) {
  std::vector<std::vector<PointD>> shapes;
  for (const std::vector<POINT>& poly : polygons) {
    std::vector<PointD> shape;
    for (POINT p : poly) shape.push_back({double(p.x), double(p.y)});
    shapes.push_back(std::move(shape));
  }
  Painter painter(dc);
  SpanRows rows;
  rows.limit = painter.DeviceBounds();
  FillPolygons(shapes, dc.state.poly_fill_mode == WINDING, rows);
  // A scan line's spans never overlap, so they are painted as they come.
  BrushPaint brush = MakeBrushPaint(dc, dc.state.brush_data.get());
  for (std::size_t i = 0; i < rows.rows.size(); ++i) {
    for (const Span& s : rows.rows[i]) painter.BrushSpan(rows.top + static_cast<int>(i), s.x0, s.x1, brush);
  }
  for (const std::vector<POINT>& poly : polygons) StrokePath(dc, poly, true);
}

}  // namespace

DWORD MoveTo(HDC hdc, int x, int y) {
  POINT previous;
  if (!MoveToEx(hdc, x, y, &previous)) return 0;
  return static_cast<DWORD>(MAKELPARAM(static_cast<WORD>(previous.x), static_cast<WORD>(previous.y)));
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->state.position;
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  POINT from = dc->ToDevice(dc->state.position.x, dc->state.position.y);
  const std::vector<POINT> line{from, dc->ToDevice(x, y)};
  StrokePath(*dc, line, false);
  if (PrintCanvas* page = PageCanvas(*dc)) page->Stroke(*dc, line, false);
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || points == nullptr || count < 2) return FALSE;
  const std::vector<POINT> line = ToDevice(*dc, points, count);
  StrokePath(*dc, line, false);
  if (PrintCanvas* page = PageCanvas(*dc)) page->Stroke(*dc, line, false);
  return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
  return PolyPolygon(hdc, points, &count, 1);
}

BOOL PolyPolygon(HDC hdc, const POINT* points, const int* counts, int polygons) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || points == nullptr || counts == nullptr || polygons < 1) return FALSE;
  std::vector<std::vector<POINT>> device;
  const POINT* p = points;
  for (int i = 0; i < polygons; ++i) {
    if (counts[i] < 2) return FALSE;
    device.push_back(ToDevice(*dc, p, counts[i]));
    p += counts[i];
  }
  FillAndStroke(*dc, device);
  if (PrintCanvas* page = PageCanvas(*dc)) page->Polygons(*dc, device);
  return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  const RECT box = DeviceBox(*dc, left, top, right, bottom);
  DrawBox(*dc, box, 0, 0, true);
  if (PrintCanvas* page = PageCanvas(*dc)) page->Box(*dc, box, 0, 0);
  return TRUE;
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  double rx = std::abs(dc->LengthToDeviceX(width)) / 2.0;
  double ry = std::abs(dc->LengthToDeviceY(height)) / 2.0;
  const RECT box = DeviceBox(*dc, left, top, right, bottom);
  DrawBox(*dc, box, rx, ry, false);
  if (PrintCanvas* page = PageCanvas(*dc)) page->Box(*dc, box, rx, ry);
  return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  RECT r = DeviceBox(*dc, left, top, right, bottom);
  DrawBox(*dc, r, (r.right - r.left) / 2.0, (r.bottom - r.top) / 2.0, false);
  if (PrintCanvas* page = PageCanvas(*dc)) page->Box(*dc, r, (r.right - r.left) / 2.0, (r.bottom - r.top) / 2.0);
  return TRUE;
}

BOOL LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, LPARAM data) {
  if (proc == nullptr) return FALSE;
  TraceLine(x1, y1, x2, y2, nullptr, [&](int x, int y, long long) { proc(x, y, data); });
  return TRUE;
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color) {
  return SetPixel(dc, x, y, color) != CLR_INVALID ? TRUE : FALSE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return CLR_INVALID;
  POINT p = dc->ToDevice(x, y);
  // Dotted lines come pixel by pixel: the visible area is asked directly.
  const int rx = p.x + dc->target.origin.x, ry = p.y + dc->target.origin.y;
  if (!dc->Visible().Contains(rx, ry)) return CLR_INVALID;
  std::uint32_t pixel = dc->Resolve(color);
  dc->target.raster->At(rx, ry) = pixel;
  if (PrintCanvas* page = PageCanvas(*dc)) {
    page->Region(*dc, RegionShape::FromRect(p.x, p.y, p.x + 1, p.y + 1), SolidPaint(pixel), R2_COPYPEN);
  }
  return ToColorRef(pixel);
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return CLR_INVALID;
  POINT p = dc->ToDevice(x, y);
  if (!Painter(*dc).Visible(p.x, p.y)) return CLR_INVALID;
  return ToColorRef(dc->target.raster->At(p.x + dc->target.origin.x, p.y + dc->target.origin.y));
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = FindDc(hdc);
  auto data = FillBrush(brush);
  if (dc == nullptr || rect == nullptr || !data) return 0;
  RECT r = DeviceBox(*dc, rect->left, rect->top, rect->right, rect->bottom);
  BrushPaint paint = MakeBrushPaint(*dc, data.get());
  Painter painter(*dc, R2_COPYPEN);
  RECT seen = Seen(r, painter);
  for (int y = seen.top; y < seen.bottom; ++y) painter.BrushSpan(y, seen.left, seen.right, paint);
  if (PrintCanvas* page = PageCanvas(*dc)) {
    page->Region(*dc, RegionShape::FromRect(r.left, r.top, r.right, r.bottom), paint, R2_COPYPEN);
  }
  return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = FindDc(hdc);
  auto data = FillBrush(brush);
  if (dc == nullptr || rect == nullptr || !data) return 0;
  RECT r = DeviceBox(*dc, rect->left, rect->top, rect->right, rect->bottom);
  if (r.left >= r.right || r.top >= r.bottom) return 1;
  Painter painter(*dc, R2_COPYPEN);
  SpanRows rows;
  rows.limit = painter.DeviceBounds();
  rows.Add(r.top, r.left, r.right);
  rows.Add(r.bottom - 1, r.left, r.right);
  RECT seen = Seen(r, painter);
  for (int y = seen.top; y < seen.bottom; ++y) {
    rows.Add(y, r.left, r.left + 1);
    rows.Add(y, r.right - 1, r.right);
  }
  const BrushPaint paint = MakeBrushPaint(*dc, data.get());
  painter.BrushRows(rows, paint);
  if (PrintCanvas* page = PageCanvas(*dc)) page->Region(*dc, RegionShape::FromRows(rows), paint, R2_COPYPEN);
  return 1;
}

BOOL InvertRect(HDC hdc, const RECT* rect) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || rect == nullptr) return FALSE;
  RECT r = DeviceBox(*dc, rect->left, rect->top, rect->right, rect->bottom);
  Painter painter(*dc, R2_NOT);
  RECT seen = Seen(r, painter);
  for (int y = seen.top; y < seen.bottom; ++y) painter.Span(y, seen.left, seen.right, 0);
  if (PrintCanvas* page = PageCanvas(*dc)) {
    page->Region(*dc, RegionShape::FromRect(r.left, r.top, r.right, r.bottom), SolidPaint(0), R2_NOT);
  }
  return TRUE;
}
