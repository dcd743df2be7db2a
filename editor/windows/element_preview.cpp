#include "editor/windows/element_preview.h"

#include <cmath>

#include "editor/beam_fit.h"
#include "editor/windows/edit_graph.h"
#include "optics/image/system_image.h"
#include "optics/system/ray_trace.h"

namespace {

constexpr COLORREF kPreviewBackground = RGB(0, 0, 0);
constexpr COLORREF kElementLines = 0xFFFFFF;
constexpr COLORREF kElementFill = 0xFF0000;  // COLORREF blue

void DrawRay(TEditGraph& preview, TSystemImage& element, TCurrentRay ray, double xstart,
             COLORREF color) {
  // Back or forth along the ray to the start line; a ray without an axial
  // direction never reaches it and starts where it is.
  if (ray.Dir[0] != 0.0) {
    const double t = (xstart - ray.Pos[0]) / ray.Dir[0];
    ray.Pos[1] += t * ray.Dir[1];
    ray.Pos[2] += t * ray.Dir[2];
    ray.Pos[0] = xstart;
  }
  const double x0 = ray.Pos[0], y0 = ray.Pos[1];
  Mem<TIntersectionPoint> points;
  TraceRay(element, ray, -1, &points, 0);
  preview.SetPenColor(color);
  preview.LineTo(x0, y0, 0);
  const int n = element.Count() < points.Count() ? element.Count() : points.Count();
  for (int i = 0; i < n; ++i) {
    if (IsEndOfPoints(points[i])) return;
    preview.LineTo(points[i].x, points[i].y, 1);
  }
  if (n < element.Count()) return;
  const double length = std::fabs(xstart);
  preview.LineTo(ray.Pos[0] + length * ray.Dir[0], ray.Pos[1] + length * ray.Dir[1], 1);
}

}  // namespace

void DrawElementPreview(TEditGraph& preview, TSystemImage& element,
                        const TInsertedElementInfo& info) {
  if (element.Count() == 0) return;
  // A preview redraws on every keystroke: missing glasses are reported when
  // the element is inserted, not here.
  PrepareElement(element);
  element.EnsureEditData();
  element.BuildElements();
  element.ComputeBounds();
  preview.Draw(element, kElementLines, kElementLines, kElementFill, 1);

  const ViewportMapping& window = preview.Mapping();
  const double xstart = window.Xmin() + (window.Xmax() - window.Xmin()) / 15.0;
  for (int k = 0; k < 3; ++k)
    DrawRay(preview, element, GetBeamRay(info, k), xstart,
            k == 0 ? kPreviewChiefRayColor : kPreviewMarginalRayColor);
}

TEditGraph* OpenPreviewBeside(TWindow& dialog, const char* caption) {
  const TRect window = dialog.GetWindowRect();
  const TRect client = dialog.GetClientRect();
  auto* preview = new TEditGraph(&dialog, window.right, window.top, kPreviewWidth, client.Height(),
                                 kPreviewStyle, kPreviewBackground);
  if (!preview->Create()) {
    delete preview;
    return nullptr;
  }
  preview->SetCaption(caption);
  return preview;
}
