// One element in the editing view: its region (what a fill covers), and its
// drawing: surface outlines, the rim lines that join a lens's surfaces at
// their outer edges, and central openings cut out in the background colour.

#include <utility>
#include <vector>

#include "editor/edit_graph.h"
#include "editor/edit_surface.h"
#include "optics/image/element_drawing.h"
#include "platform/framework/gdi_object.h"
#include "ui/graphs/curve_pen.h"
#include "ui/pictures/o_palette.h"

namespace {

// Outline points per surface of a region: finer for lens arrays and tori.
constexpr int kRegionPoints = 31;
constexpr int kDetailedRegionPoints = 101;

int RegionBudget(const TSurface& s) {
  const int type = s.GetType();
  const bool detailed =
      s.RasterZones.nx * s.RasterZones.ny > 0 || type == ShapeTorus || type == ShapeRingTorus;
  return detailed ? kDetailedRegionPoints : kRegionPoints;
}

// The closed polygon between two neighbouring surfaces, or null when neither
// has an outline. a and b are the points asked of each outline; they come
// back as the points the outlines used.
std::unique_ptr<TRegion> PairRegion(const TGraph& view, const TSurface& first,
                                    const TSurface& second, int& a, int& b, int fillMode) {
  std::vector<TPoint> points(static_cast<std::size_t>(a + b + 1));
  const int used = TEditSurface::BuildOutline(first, view, 1, points.data(), &a) ? a : 0;
  const int usedBack =
      TEditSurface::BuildOutline(second, view, -1, points.data() + used, &b) ? b : 0;
  if (used + usedBack == 0) return nullptr;
  points[static_cast<std::size_t>(used + usedBack)] = points[0];
  return std::make_unique<TRegion>(points.data(), used + usedBack + 1, fillMode);
}

bool IsEmpty(const TRegion& region) {
  RECT box;
  return ::GetRgnBox(region, &box) == NULLREGION;
}

}  // namespace

COLORREF SingleSurfaceFill(TOPalette* palette) {
  constexpr int kScale = 8;
  constexpr COLORREF kGrey = RGB(115, 115, 115);
  if (!palette) return kGrey;
  palette->SelectScaleRange(kScale);
  return palette->ColorInRange(0);
}

std::unique_ptr<TRegion> TEditGraph::BuildRegion(const TOpticalElement& element) {
  const int n = element.Count();
  if (n == 0) return nullptr;
  if (n == 1) {
    const TSurface& s = *element.Surface(0);
    int count = RegionBudget(s);
    return TEditSurface::BuildElementRegion(s, *this, &count, nullptr);
  }
  // The budgets are those of the end surfaces; every pair asks for the
  // points its predecessor's outlines used.
  int a = RegionBudget(*element.Surface(0)), b = RegionBudget(*element.Surface(n - 1));
  if (n == 2) return PairRegion(*this, *element.Surface(0), *element.Surface(1), a, b, WINDING);
  // A cemented group: the union of the cells between neighbours.
  auto region = std::make_unique<TRegion>(TRect(0, 0, 0, 0));
  for (int k = 0; k + 1 < n; ++k)
    if (auto pair =
            PairRegion(*this, *element.Surface(k), *element.Surface(k + 1), a, b, ALTERNATE))
      ::CombineRgn(*region, *region, *pair, RGN_OR);
  if (IsEmpty(*region)) return nullptr;
  return region;
}

int TEditGraph::DrawElement(TSystemImage& system, const TOpticalElement& element, COLORREF cs,
                            COLORREF ce, COLORREF cf) {
  DrawInto(kGraphToBitmap);
  const std::unique_ptr<TRegion> region = BuildRegion(element);
  if (!region) return 0;
  SetPen(PS_INSIDEFRAME, 1, ce);
  SetROP2(R2_COPYPEN);
  const int n = element.Count();
  // Drawing in the background colour erases: no grey fill, no red lines.
  const COLORREF bg = GetBackgroundColor();
  const bool erasing = cs == bg && ce == bg && cf == bg;
  if (system.FillComponent) {
    const TBrush brush(n == 1 && !erasing ? SingleSurfaceFill(GetPalette()) : cf);
    ForEachDrawingDC([&](TDC& dc) { ::FillRgn(dc, *region, brush); });
  }
  const TElementDrawing drawing = DescribeElement(element);
  if (n == 1) {
    const TSurface& s = *element.Surface(0);
    KeepBand(s, TEditSurface::DrawOutline(
                      s, *this, drawing.Profiles[0].Holographic && !erasing ? kHolographicLine : cs));
    return 1;
  }
  TCurvePen upper(this, ce, 1, PS_INSIDEFRAME);
  TCurvePen lower(this, ce, 1, PS_INSIDEFRAME);
  const TBrush background(bg);
  for (int i = 0; i < n; ++i) {
    const TSurface& s = *element.Surface(i);
    if (i > 0) {
      if (static_cast<std::size_t>(i) > drawing.Openings.size()) return 0;
      // The opening between the inner rims, each side pulled one pixel into
      // the gap so that the surface lines stay visible.
      const TOpening& o = drawing.Openings[static_cast<std::size_t>(i - 1)];
      const int shift = s.General.NAfter >= 0.0 ? 1 : -1;
      TPoint q[4] = {WorldToDevice(o.PreviousTop.x, o.PreviousTop.y),
                     WorldToDevice(o.PreviousBottom.x, o.PreviousBottom.y),
                     WorldToDevice(o.Bottom.x, o.Bottom.y), WorldToDevice(o.Top.x, o.Top.y)};
      for (TPoint& p : q) p = TPoint(ClampDevice(p.x), ClampDevice(p.y));
      q[0].x += shift;
      q[1].x += shift;
      q[2].x -= shift;
      q[3].x -= shift;
      if (q[0] != q[1] || q[3] != q[2]) {
        const TRegion hole(q, 4, WINDING);
        ForEachDrawingDC([&](TDC& dc) { ::FillRgn(dc, hole, background); });
        SetPenColor(ce);
        for (const auto& [from, to] : {std::pair{q[0], q[3]}, std::pair{q[1], q[2]}}) {
          const TPoint a = DeviceToLocal(from.x, from.y), b = DeviceToLocal(to.x, to.y);
          LineToLocal(a.x, a.y, 0);
          LineToLocal(b.x, b.y, 1);
        }
      }
    }
    const bool holographic =
        drawing.Profiles[static_cast<std::size_t>(i)].Holographic && !erasing;
    KeepBand(s, TEditSurface::DrawOutline(s, *this, holographic ? kHolographicLine : ce));
    const DPOINT& top = drawing.UpperRim[static_cast<std::size_t>(i)];
    const DPOINT& bottom = drawing.LowerRim[static_cast<std::size_t>(i)];
    upper.LineTo(top.x, top.y, i > 0);
    lower.LineTo(bottom.x, bottom.y, i > 0);
  }
  return 1;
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
