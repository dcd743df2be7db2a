// A change of the edited system painted over the kept picture: only the
// boxes of the elements whose sketches changed, old and new, are painted
// again, background and grid first, then every element that reaches into
// them and the optical axis, all clipped to those boxes (and the old and new
// course of the optical axis, when it changed). Outside them every
// pixel already is what a full drawing would paint.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "editor/windows/edit_graph.h"
#include "optics/image/system_image.h"
#include "platform/framework/gdi_object.h"
#include "platform/win/cursor.h"

namespace {

// The axes' lines and ticks lie along the viewport's left and bottom edges,
// this many pixels deep at most; a change that comes closer, or reaches the
// frame line round the viewport, is drawn in full.
constexpr int kAxesDepth = 8;

bool Overlaps(const TRect& a, const TRect& b) { return !(a & b).IsEmpty(); }

// The optical axis in bitmap pixels. A straight run along a row, the usual
// axis, paints the pixels between its ends whatever points lie between:
// only the ends are kept of it.
std::vector<TPoint> AxisPixels(const TGraph& view, const std::vector<DPOINT>& path) {
  std::vector<TPoint> points;
  for (const DPOINT& p : path) points.push_back(view.WorldToDevice(p.x, p.y));
  if (points.size() < 3) return points;
  bool row = true, rising = true, falling = true;
  for (std::size_t i = 1; i < points.size(); ++i) {
    row = row && points[i].y == points[0].y;
    rising = rising && points[i].x >= points[i - 1].x;
    falling = falling && points[i].x <= points[i - 1].x;
  }
  if (row && (rising || falling)) return {points.front(), points.back()};
  return points;
}

// The pixels a polyline through the points may touch, two to spare on every
// side.
TRect PathBox(const std::vector<TPoint>& points) {
  TRect box(0, 0, 0, 0);
  for (const TPoint& d : points) box = box | TRect(d.x - 2, d.y - 2, d.x + 3, d.y + 3);
  return box;
}

}  // namespace

void TEditGraph::FillBackground() {
  kept_.Valid = false;
  TGGraph::FillBackground();
}

bool TEditGraph::RepaintChanges(TSystemImage& system) {
  if (!kept_.Valid || IsFrameEnabled() || ViewState().ShowCourseBeam || ViewState().ShowCardinalPlanes)
    return false;
  if (!(LookOf(system) == kept_.Look)) return false;
  const COLORREF contrast = ContrastColor();
  const COLORREF line = GetBackgroundColor() == RGB(255, 255, 255) ? RGB(0, 0, 0) : contrast;
  std::vector<TElementSketch> sketches;
  sketches.reserve(static_cast<std::size_t>(system.ElementCount()));
  for (int e = 0; e < system.ElementCount(); ++e)
    sketches.push_back(SketchElement(system, system.Elements[e], line, line, kEditFill));

  // The elements before and after the changed run are the same and in the
  // same order: outside the run's boxes nothing differs.
  const std::vector<TElementSketch>& old = kept_.Elements;
  std::size_t head = 0;
  while (head < old.size() && head < sketches.size() && old[head] == sketches[head]) ++head;
  std::size_t tail = 0;
  while (tail < old.size() - head && tail < sketches.size() - head &&
         old[old.size() - 1 - tail] == sketches[sketches.size() - 1 - tail])
    ++tail;
  // A change beside the viewport is drawn in full: what its element would
  // paint there is clipped away, yet the full drawing keeps its bands.
  std::vector<TRect> changed;
  bool beside = false;
  const auto add = [&](const TRect& box) {
    const TRect shown = box & TRect(kept_.Look.Viewport);
    if (!shown.IsEmpty()) changed.push_back(shown);
    beside = beside || (shown.IsEmpty() && !box.IsEmpty());
  };
  for (std::size_t i = head; i + tail < old.size(); ++i) add(old[i].Box);
  for (std::size_t i = head; i + tail < sketches.size(); ++i) add(sketches[i].Box);
  const std::vector<DPOINT> axis = system.OpticalAxisPath();
  const std::vector<TPoint> axisPixels = AxisPixels(*this, axis);
  const std::vector<TPoint> keptAxisPixels = AxisPixels(*this, kept_.OpticalAxis);
  if (axisPixels != keptAxisPixels) {
    add(PathBox(keptAxisPixels));
    add(PathBox(axisPixels));
  }
  // Inside the viewport's frame line, and clear of the axes at the left and
  // bottom.
  const RECT& v = kept_.Look.Viewport;
  const TRect inner(v.left + kAxesDepth, v.top + 1, v.right - 1, v.bottom - kAxesDepth);
  if (beside) return false;
  for (const TRect& box : changed) {
    if (!((box & inner) == box)) return false;
    for (const TRect& label : kept_.Labels)
      if (Overlaps(label, box)) return false;
  }
  const auto touches = [&](const TRect& box) {
    return std::any_of(changed.begin(), changed.end(),
                       [&](const TRect& c) { return Overlaps(c, box); });
  };

  System = &system;
  DrawInto(kGraphToBitmap);
  ForgetRegions();
  std::vector<bool> painted(sketches.size(), false);
  for (std::size_t i = 0; i < sketches.size(); ++i) {
    // An element unchanged keeps what its painting found.
    const bool same = i < head || i + tail >= sketches.size();
    painted[i] = same && kept_.Painted[i < head ? i : i + old.size() - sketches.size()];
  }
  if (!changed.empty()) {
    // A move without drawing selects the viewport's clip, which the clip of
    // the changed boxes then replaces until the clip is next reset.
    LineToLocal(0, 0, 0);
    TRegion clip(changed.front());
    for (const TRect& box : changed) ::CombineRgn(clip, clip, TRegion(box), RGN_OR);
    GetMemoryDC()->SelectClipRgn(clip);
    // Filled as one region: where the boxes overlap, a pixel is filled once.
    const TBrush background(GetBackgroundColor());
    ::FillRgn(*GetMemoryDC(), clip, background);
    DrawGridUnder();
    for (std::size_t i = 0; i < sketches.size(); ++i) {
      if (!touches(sketches[i].Box)) continue;
      bool regionPainted = false;
      PaintSketch(sketches[i], &regionPainted);
      painted[i] = regionPainted;
    }
    SetPen(PS_INSIDEFRAME, 1, kAxisLine);
    for (std::size_t i = 0; i < axis.size(); ++i) LineTo(axis[i].x, axis[i].y, i > 0);
    ResetClip();
  }
  for (int e = 0; e < system.ElementCount(); ++e)
    if (painted[static_cast<std::size_t>(e)])
      KeepBands(system.Elements[e], sketches[static_cast<std::size_t>(e)]);
  ChangeViewState([&](TEditorViewState& view) {
    view.AxesStepZ = kept_.AxesStepZ;
    view.AxesStepY = kept_.AxesStepY;
  });
  kept_.Elements = std::move(sketches);
  kept_.Painted = std::move(painted);
  kept_.OpticalAxis = axis;
  DrawInto(kGraphToBitmap | kGraphToScreen);
  CopyBitmapToWindow();
  if (!ViewState().BeamAnimation && !ViewState().LensAnimation && !Panning) SetViewCursor(IDC_ARROW);
  return true;
}
