// One element in the editing view: its region (what a fill covers), and its
// drawing: surface outlines, the rim lines that join a lens's surfaces at
// their outer edges, and central openings cut out in the background colour.

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/windows/edit_graph.h"
#include "editor/windows/edit_surface.h"
#include "editor/windows/element_sketch.h"
#include "optics/image/element_drawing.h"
#include "platform/framework/gdi_object.h"
#include "ui/graphs/curve_pen.h"
#include "ui/pictures/o_palette.h"

namespace {

// Outline points per surface of a region: finer for lens arrays and tori.
constexpr int kRegionPoints = 31;
constexpr int kDetailedRegionPoints = 101;

int RegionBudget(const TSurface& s) {
  return s.FineOutline() ? kDetailedRegionPoints : kRegionPoints;
}

// The closed polygon between two neighbouring surfaces; empty when neither
// has an outline. a and b are the points asked of each outline; they come
// back as the points the outlines used.
std::vector<TPoint> PairPolygon(const TGraph& view, const TSurface& first, const TSurface& second,
                                int& a, int& b) {
  std::vector<TPoint> points(static_cast<std::size_t>(a + b + 1));
  const int used = TEditSurface::BuildOutline(first, view, 1, points.data(), &a) ? a : 0;
  const int usedBack =
      TEditSurface::BuildOutline(second, view, -1, points.data() + used, &b) ? b : 0;
  if (used + usedBack == 0) return {};
  points[static_cast<std::size_t>(used + usedBack)] = points[0];
  points.resize(static_cast<std::size_t>(used + usedBack + 1));
  return points;
}

// The region's polygons (see TElementSketch).
std::vector<std::vector<TPoint>> RegionPolygons(const TGraph& view,
                                                const TOpticalElement& element) {
  const int n = element.Count();
  std::vector<std::vector<TPoint>> polygons;
  if (n == 1) {
    const TSurface& s = *element.Surface(0);
    int count = RegionBudget(s);
    std::vector<TPoint> band(static_cast<std::size_t>(count) + 1);
    if (TEditSurface::BuildBand(s, view, &count, band.data())) {
      band.resize(static_cast<std::size_t>(count) + 1);
      polygons.push_back(std::move(band));
    }
    return polygons;
  }
  // The budgets are those of the end surfaces; every pair asks for the
  // points its predecessor's outlines used.
  int a = n > 0 ? RegionBudget(*element.Surface(0)) : 0;
  int b = n > 0 ? RegionBudget(*element.Surface(n - 1)) : 0;
  for (int k = 0; k + 1 < n; ++k) {
    std::vector<TPoint> cell =
        PairPolygon(view, *element.Surface(k), *element.Surface(k + 1), a, b);
    if (!cell.empty()) polygons.push_back(std::move(cell));
  }
  return polygons;
}

bool IsEmpty(const TRegion& region) {
  RECT box;
  return ::GetRgnBox(region, &box) == NULLREGION;
}

// The region of a sketch: one polygon filled by winding, or the union of
// the cells of a cemented group, each filled alternately; null when empty.
std::unique_ptr<TRegion> SketchRegion(const TElementSketch& sketch) {
  if (sketch.Polygons.empty()) return nullptr;
  const auto polygon = [](const std::vector<TPoint>& points, int mode) {
    return std::make_unique<TRegion>(points.data(), static_cast<int>(points.size()), mode);
  };
  if (sketch.Surfaces <= 2) return polygon(sketch.Polygons.front(), WINDING);
  auto region = std::make_unique<TRegion>(TRect(0, 0, 0, 0));
  for (const std::vector<TPoint>& cell : sketch.Polygons)
    ::CombineRgn(*region, *region, *polygon(cell, ALTERNATE), RGN_OR);
  if (IsEmpty(*region)) return nullptr;
  return region;
}

// The pixels a line between the points may touch, a pixel to spare on every
// side for rounding and the pen.
constexpr int kSketchMargin = 2;

void AddToBox(TRect& box, const TPoint& p) {
  box = box | TRect(p.x - kSketchMargin, p.y - kSketchMargin, p.x + kSketchMargin + 1,
                    p.y + kSketchMargin + 1);
}

bool SamePoints(const std::vector<DPOINT>& a, const std::vector<DPOINT>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const DPOINT& p, const DPOINT& q) { return p.x == q.x && p.y == q.y; });
}

}  // namespace

bool TElementSketch::operator==(const TElementSketch& o) const {
  return Surfaces == o.Surfaces && Polygons == o.Polygons && Filled == o.Filled &&
         Fill == o.Fill && Line == o.Line && Strokes == o.Strokes && Openings == o.Openings &&
         SamePoints(UpperRim, o.UpperRim) && SamePoints(LowerRim, o.LowerRim) &&
         Stopped == o.Stopped && Box == o.Box;
}

COLORREF SingleSurfaceFill(TOPalette* palette) {
  constexpr int kScale = 8;
  constexpr COLORREF kGrey = RGB(115, 115, 115);
  if (!palette) return kGrey;
  palette->SelectScaleRange(kScale);
  return palette->ColorInRange(0);
}

std::unique_ptr<TRegion> TEditGraph::BuildRegion(const TOpticalElement& element) {
  TElementSketch sketch;
  sketch.Surfaces = element.Count();
  sketch.Polygons = RegionPolygons(*this, element);
  return SketchRegion(sketch);
}

TElementSketch TEditGraph::SketchElement(const TSystemImage& system,
                                         const TOpticalElement& element, COLORREF cs,
                                         COLORREF ce, COLORREF cf) {
  TElementSketch sketch;
  const int n = element.Count();
  sketch.Surfaces = n;
  sketch.Polygons = RegionPolygons(*this, element);
  if (sketch.Polygons.empty()) return sketch;
  sketch.Line = ce;
  // Drawing in the background colour erases: no grey fill, no red lines.
  const COLORREF bg = GetBackgroundColor();
  const bool erasing = cs == bg && ce == bg && cf == bg;
  sketch.Filled = ViewState().FillComponent != 0;
  if (sketch.Filled) sketch.Fill = n == 1 && !erasing ? SingleSurfaceFill(GetPalette()) : cf;
  const TElementDrawing drawing = DescribeElement(element);
  for (int i = 0; i < n; ++i) {
    const TSurface& s = *element.Surface(i);
    if (i > 0) {
      if (static_cast<std::size_t>(i) > drawing.Openings.size()) {
        sketch.Stopped = true;
        break;
      }
      // The opening between the inner rims, each side pulled one pixel into
      // the gap so that the surface lines stay visible.
      const TOpening& o = drawing.Openings[static_cast<std::size_t>(i - 1)];
      const int shift = s.General.NAfter >= 0.0 ? 1 : -1;
      TOpeningCut cut{{WorldToDevice(o.PreviousTop.x, o.PreviousTop.y),
                       WorldToDevice(o.PreviousBottom.x, o.PreviousBottom.y),
                       WorldToDevice(o.Bottom.x, o.Bottom.y), WorldToDevice(o.Top.x, o.Top.y)}};
      TPoint* q = cut.Corners;
      for (int k = 0; k < 4; ++k) q[k] = TPoint(ClampDevice(q[k].x), ClampDevice(q[k].y));
      q[0].x += shift;
      q[1].x += shift;
      q[2].x -= shift;
      q[3].x -= shift;
      cut.Cut = q[0] != q[1] || q[3] != q[2];
      sketch.Openings.push_back(cut);
    }
    const bool holographic = drawing.Profiles[static_cast<std::size_t>(i)].Holographic && !erasing;
    const COLORREF color = holographic ? kHolographicLine : n == 1 ? cs : ce;
    sketch.Strokes.push_back(
        TSurfaceStroke{TEditSurface::DrawnBand(s, *this), TEditSurface::IsMirror(s), color});
    if (n > 1) {
      sketch.UpperRim.push_back(drawing.UpperRim[static_cast<std::size_t>(i)]);
      sketch.LowerRim.push_back(drawing.LowerRim[static_cast<std::size_t>(i)]);
    }
  }
  for (const std::vector<TPoint>& polygon : sketch.Polygons)
    for (const TPoint& p : polygon) AddToBox(sketch.Box, p);
  for (const TSurfaceStroke& stroke : sketch.Strokes)
    for (const TPoint& p : stroke.Band) AddToBox(sketch.Box, p);
  for (const TOpeningCut& cut : sketch.Openings)
    for (const TPoint& p : cut.Corners) AddToBox(sketch.Box, p);
  for (const std::vector<DPOINT>* rim : {&sketch.UpperRim, &sketch.LowerRim})
    for (const DPOINT& p : *rim) {
      const TPoint d = WorldToDevice(p.x, p.y);
      AddToBox(sketch.Box, TPoint(ClampDevice(d.x), ClampDevice(d.y)));
    }
  return sketch;
}

int TEditGraph::PaintSketch(const TElementSketch& sketch, bool* painted) {
  DrawInto(kGraphToBitmap);
  const std::unique_ptr<TRegion> region = SketchRegion(sketch);
  *painted = region != nullptr;
  if (!region) return 0;
  SetPen(PS_INSIDEFRAME, 1, sketch.Line);
  SetROP2(R2_COPYPEN);
  if (sketch.Filled) {
    const TBrush brush(sketch.Fill);
    ForEachDrawingDC([&](TDC& dc) { ::FillRgn(dc, *region, brush); });
  }
  if (sketch.Surfaces == 1) {
    const TSurfaceStroke& stroke = sketch.Strokes.front();
    if (!stroke.Band.empty())
      TEditSurface::StrokeBand(*this, stroke.Band, stroke.Mirror, stroke.Color);
    return 1;
  }
  TCurvePen upper(this, sketch.Line, 1, PS_INSIDEFRAME);
  TCurvePen lower(this, sketch.Line, 1, PS_INSIDEFRAME);
  const TBrush background(GetBackgroundColor());
  for (std::size_t i = 0; i < sketch.Strokes.size(); ++i) {
    if (i > 0 && sketch.Openings[i - 1].Cut) {
      const TPoint* q = sketch.Openings[i - 1].Corners;
      const TRegion hole(q, 4, WINDING);
      ForEachDrawingDC([&](TDC& dc) { ::FillRgn(dc, hole, background); });
      SetPenColor(sketch.Line);
      for (const auto& [from, to] : {std::pair{q[0], q[3]}, std::pair{q[1], q[2]}}) {
        const TPoint a = DeviceToLocal(from.x, from.y), b = DeviceToLocal(to.x, to.y);
        LineToLocal(a.x, a.y, 0);
        LineToLocal(b.x, b.y, 1);
      }
    }
    const TSurfaceStroke& stroke = sketch.Strokes[i];
    if (!stroke.Band.empty())
      TEditSurface::StrokeBand(*this, stroke.Band, stroke.Mirror, stroke.Color);
    upper.LineTo(sketch.UpperRim[i].x, sketch.UpperRim[i].y, i > 0);
    lower.LineTo(sketch.LowerRim[i].x, sketch.LowerRim[i].y, i > 0);
  }
  return sketch.Stopped ? 0 : 1;
}

void TEditGraph::KeepBands(const TOpticalElement& element, const TElementSketch& sketch) {
  for (std::size_t i = 0; i < sketch.Strokes.size(); ++i)
    KeepBand(*element.Surface(static_cast<int>(i)), sketch.Strokes[i].Band);
}

int TEditGraph::DrawElement(TSystemImage& system, const TOpticalElement& element, COLORREF cs,
                            COLORREF ce, COLORREF cf) {
  kept_.Valid = false;
  TElementSketch sketch = SketchElement(system, element, cs, ce, cf);
  bool painted = false;
  const int drawn = PaintSketch(sketch, &painted);
  if (painted) KeepBands(element, sketch);
  return drawn;
}

void TEditGraph::KeepBand(const TSurface& surface, std::vector<TPoint> band) {
  if (!band.empty())
    surfaceBands_[&surface] = std::move(band);
  else
    surfaceBands_.erase(&surface);
}

void TEditGraph::ForgetRegions() { surfaceBands_.clear(); }

void TEditGraph::EraseElement(TSystemImage& system, const TOpticalElement& element) {
  // Only what was drawn is erased; a surface gets its region when its outline
  // is drawn. Painting an element that never was would wipe out its
  // neighbours.
  bool drawn = false;
  for (int k = 0; k < element.Count(); ++k) {
    drawn = drawn || surfaceBands_.contains(element.Surface(k));
  }
  if (!drawn) return;
  const COLORREF b = GetBackgroundColor();
  DrawElement(system, element, b, b, b);
}
