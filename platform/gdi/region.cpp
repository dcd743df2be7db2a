#include "platform/gdi/region.h"

#include <algorithm>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/print_canvas.h"
#include "platform/gdi/shape_raster.h"

using namespace gdi;

namespace {

HRGN NewRegion(RegionShape shape) {
  auto data = std::make_shared<RegionData>();
  data->shape = std::move(shape);
  return MakeHandle<HRGN>(AddObject(ObjectKind::Region, data));
}

std::shared_ptr<RegionData> FindRegion(HRGN region) {
  return Find<RegionData>(region, ObjectKind::Region);
}

int Complexity(const RegionShape& shape) {
  if (shape.Empty()) return NULLREGION;
  return shape.IsRect() ? SIMPLEREGION : COMPLEXREGION;
}

RegionShape RasterisedPolygons(const POINT* points, const int* counts, int polygons, int mode) {
  std::vector<std::vector<PointD>> polys;
  const POINT* p = points;
  for (int i = 0; i < polygons; ++i) {
    std::vector<PointD> poly;
    for (int k = 0; k < counts[i]; ++k, ++p) poly.push_back({double(p->x), double(p->y)});
    polys.push_back(std::move(poly));
  }
  SpanRows rows;
  FillPolygons(polys, mode == WINDING, rows);
  return RegionShape::FromRows(rows);
}

// The last shapes made of polygons, the latest first. A view that redraws
// asks again for the outlines that did not change, and rasterising one costs
// many times what comparing its points and copying its shape do.
struct KeptPolygons {
  int mode = ALTERNATE;
  std::vector<int> counts;
  std::vector<POINT> points;
  RegionShape shape;
};
constexpr std::size_t kKeptPolygons = 64;

std::vector<KeptPolygons>& Kept() {
  static std::vector<KeptPolygons> kept;
  return kept;
}

RegionShape PolygonShape(const POINT* points, const int* counts, int polygons, int mode) {
  std::size_t total = 0;
  for (int i = 0; i < polygons; ++i) total += static_cast<std::size_t>(counts[i]);
  auto same = [&](const KeptPolygons& k) {
    return k.mode == mode &&
           std::equal(k.counts.begin(), k.counts.end(), counts, counts + polygons) &&
           std::equal(k.points.begin(), k.points.end(), points, points + total,
                      [](const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; });
  };
  std::vector<KeptPolygons>& kept = Kept();
  const auto found = std::find_if(kept.begin(), kept.end(), same);
  if (found != kept.end()) {
    std::rotate(kept.begin(), found, found + 1);
    return kept.front().shape;
  }
  RegionShape shape = RasterisedPolygons(points, counts, polygons, mode);
  if (kept.size() == kKeptPolygons) kept.pop_back();
  kept.insert(kept.begin(), KeptPolygons{mode, std::vector<int>(counts, counts + polygons),
                                         std::vector<POINT>(points, points + total), shape});
  return shape;
}

// The device area of the DC's target, the clip of a DC without its own.
RegionShape WholeDevice(const DeviceContext& dc) {
  RECT c = dc.target.clip;
  RegionShape shape = RegionShape::FromRect(c.left, c.top, c.right, c.bottom);
  shape.Offset(-dc.target.origin.x, -dc.target.origin.y);
  return shape;
}

RegionShape LogicalRect(const DeviceContext& dc, int left, int top, int right, int bottom) {
  POINT a = dc.ToDevice(left, top);
  POINT b = dc.ToDevice(right, bottom);
  return RegionShape::FromRect(a.x, a.y, b.x, b.y);
}

int CombineClip(DeviceContext& dc, const RegionShape& shape, CombineOp op) {
  RegionShape base = dc.state.clip ? *dc.state.clip : WholeDevice(dc);
  dc.state.clip = RegionShape::Combine(base, shape, op);
  dc.InvalidateVisible();
  return Complexity(*dc.state.clip);
}

// The pixels at least width columns and height rows away from the outside.
RegionShape Eroded(const RegionShape& shape, int width, int height) {
  RegionShape out = shape;
  for (int d = 1; d <= width; ++d) {
    for (int sign : {-1, 1}) {
      RegionShape moved = shape;
      moved.Offset(sign * d, 0);
      out = RegionShape::Combine(out, moved, CombineOp::And);
    }
  }
  RegionShape rows = out;
  for (int d = 1; d <= height; ++d) {
    for (int sign : {-1, 1}) {
      RegionShape moved = rows;
      moved.Offset(0, sign * d);
      out = RegionShape::Combine(out, moved, CombineOp::And);
    }
  }
  return out;
}

BOOL PaintShape(HDC hdc, const RegionShape& shape, const BrushData* brush, int rop2) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  BrushPaint paint = MakeBrushPaint(*dc, brush);
  Painter(*dc, rop2).Region(shape, paint);
  if (PrintCanvas* page = PageCanvas(*dc)) page->Region(*dc, shape, paint, rop2);
  return TRUE;
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return NewRegion(RegionShape::FromRect(left, top, right, bottom));
}

HRGN CreateRectRgnIndirect(const RECT* r) {
  return r ? CreateRectRgn(r->left, r->top, r->right, r->bottom) : nullptr;
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  return CreateRoundRectRgn(left, top, right, bottom, std::abs(right - left),
                            std::abs(bottom - top));
}

HRGN CreateEllipticRgnIndirect(const RECT* r) {
  return r ? CreateEllipticRgn(r->left, r->top, r->right, r->bottom) : nullptr;
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height) {
  BoxShape box{double(std::min(left, right)), double(std::min(top, bottom)),
               double(std::max(left, right)), double(std::max(top, bottom)),
               std::abs(width) / 2.0, std::abs(height) / 2.0};
  SpanRows rows;
  FillBox(box, rows);
  return NewRegion(RegionShape::FromRows(rows));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int mode) {
  if (points == nullptr || count < 0) return nullptr;
  return NewRegion(PolygonShape(points, &count, 1, mode));
}

HRGN CreatePolyPolygonRgn(const POINT* points, const int* counts, int polygons, int mode) {
  if (points == nullptr || counts == nullptr || polygons < 0) return nullptr;
  for (int i = 0; i < polygons; ++i) {
    if (counts[i] < 0) return nullptr;
  }
  return NewRegion(PolygonShape(points, counts, polygons, mode));
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
  auto data = FindRegion(region);
  if (!data) return FALSE;
  data->shape = RegionShape::FromRect(left, top, right, bottom);
  return TRUE;
}

int CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode) {
  auto d = FindRegion(dest);
  auto a = FindRegion(source1);
  if (!d || !a) return ERROR;
  if (mode == RGN_COPY) {
    d->shape = a->shape;
    return Complexity(d->shape);
  }
  auto b = FindRegion(source2);
  if (!b) return ERROR;
  CombineOp op;
  switch (mode) {
    case RGN_AND: op = CombineOp::And; break;
    case RGN_OR: op = CombineOp::Or; break;
    case RGN_XOR: op = CombineOp::Xor; break;
    case RGN_DIFF: op = CombineOp::Diff; break;
    default: return ERROR;
  }
  d->shape = RegionShape::Combine(a->shape, b->shape, op);
  return Complexity(d->shape);
}

BOOL EqualRgn(HRGN a, HRGN b) {
  auto ra = FindRegion(a);
  auto rb = FindRegion(b);
  return ra && rb && ra->shape == rb->shape ? TRUE : FALSE;
}

int OffsetRgn(HRGN region, int dx, int dy) {
  auto data = FindRegion(region);
  if (!data) return ERROR;
  data->shape.Offset(dx, dy);
  return Complexity(data->shape);
}

int GetRgnBox(HRGN region, RECT* rect) {
  auto data = FindRegion(region);
  if (!data || rect == nullptr) return ERROR;
  *rect = data->shape.Bounds();
  return Complexity(data->shape);
}

BOOL PtInRegion(HRGN region, int x, int y) {
  auto data = FindRegion(region);
  return data && data->shape.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
  auto data = FindRegion(region);
  if (!data || rect == nullptr) return FALSE;
  RECT r{std::min(rect->left, rect->right), std::min(rect->top, rect->bottom),
         std::max(rect->left, rect->right), std::max(rect->top, rect->bottom)};
  return data->shape.Intersects(r) ? TRUE : FALSE;
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
  auto data = FindRegion(region);
  auto b = FillBrush(brush);
  if (!data || !b) return FALSE;
  return PaintShape(dc, data->shape, b.get(), R2_COPYPEN);
}

BOOL PaintRgn(HDC hdc, HRGN region) {
  DeviceContext* dc = FindDc(hdc);
  auto data = FindRegion(region);
  if (dc == nullptr || !data) return FALSE;
  return PaintShape(hdc, data->shape, dc->state.brush_data.get(), dc->state.rop2);
}

BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height) {
  auto data = FindRegion(region);
  auto b = FillBrush(brush);
  if (!data || !b || width < 1 || height < 1) return FALSE;
  RegionShape frame =
      RegionShape::Combine(data->shape, Eroded(data->shape, width, height), CombineOp::Diff);
  return PaintShape(dc, frame, b.get(), R2_COPYPEN);
}

BOOL InvertRgn(HDC dc, HRGN region) {
  auto data = FindRegion(region);
  if (!data) return FALSE;
  BrushData black;
  return PaintShape(dc, data->shape, &black, R2_NOT);
}

int SelectClipRgn(HDC hdc, HRGN region) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return ERROR;
  if (region == nullptr) {
    dc->state.clip.reset();
    dc->InvalidateVisible();
    return SIMPLEREGION;
  }
  auto data = FindRegion(region);
  if (!data) return ERROR;
  dc->state.clip = data->shape;
  dc->InvalidateVisible();
  return Complexity(data->shape);
}

int ExtSelectClipRgn(HDC hdc, HRGN region, int mode) {
  if (mode == RGN_COPY) return SelectClipRgn(hdc, region);
  DeviceContext* dc = FindDc(hdc);
  auto data = FindRegion(region);
  if (dc == nullptr || !data) return ERROR;
  switch (mode) {
    case RGN_AND: return CombineClip(*dc, data->shape, CombineOp::And);
    case RGN_OR: return CombineClip(*dc, data->shape, CombineOp::Or);
    case RGN_XOR: return CombineClip(*dc, data->shape, CombineOp::Xor);
    case RGN_DIFF: return CombineClip(*dc, data->shape, CombineOp::Diff);
    default: return ERROR;
  }
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return ERROR;
  return CombineClip(*dc, LogicalRect(*dc, left, top, right, bottom), CombineOp::And);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return ERROR;
  return CombineClip(*dc, LogicalRect(*dc, left, top, right, bottom), CombineOp::Diff);
}

int OffsetClipRgn(HDC hdc, int dx, int dy) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return ERROR;
  if (!dc->state.clip) return SIMPLEREGION;
  dc->state.clip->Offset(dc->LengthToDeviceX(dx), dc->LengthToDeviceY(dy));
  dc->InvalidateVisible();
  return Complexity(*dc->state.clip);
}

int GetClipBox(HDC hdc, RECT* rect) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || rect == nullptr) return ERROR;
  const RegionShape& visible = dc->Visible();
  RECT b = visible.Bounds();
  POINT a = dc->ToLogical(b.left - dc->target.origin.x, b.top - dc->target.origin.y);
  POINT c = dc->ToLogical(b.right - dc->target.origin.x, b.bottom - dc->target.origin.y);
  *rect = RECT{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
  return Complexity(visible);
}

int GetClipRgn(HDC hdc, HRGN region) {
  DeviceContext* dc = FindDc(hdc);
  auto data = FindRegion(region);
  if (dc == nullptr || !data) return -1;
  if (!dc->state.clip) return 0;
  data->shape = *dc->state.clip;
  return 1;
}

BOOL PtVisible(HDC hdc, int x, int y) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  POINT p = dc->ToDevice(x, y);
  return dc->Visible().Contains(p.x + dc->target.origin.x, p.y + dc->target.origin.y) ? TRUE
                                                                                        : FALSE;
}

BOOL RectVisible(HDC hdc, const RECT* rect) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || rect == nullptr) return FALSE;
  RegionShape r = LogicalRect(*dc, rect->left, rect->top, rect->right, rect->bottom);
  r.Offset(dc->target.origin.x, dc->target.origin.y);
  return dc->Visible().Intersects(r.Bounds()) ? TRUE : FALSE;
}
