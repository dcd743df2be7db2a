// The marks of the edited system: what lies under a point, marking under a
// point or a rubber band, moving and deleting what is marked. An element is
// moved when its flag is set; a single surface when the editor names it.

#include "optics/image/element_geometry.h"
#include "optics/image/system_image.h"
#include "optics/surface/pipe_surface.h"

namespace {

bool IsSelected(const TSurface& s) {
  return s.EditData && s.EditData->Selected;
}

void SetSelected(TSurface& s, int on) {
  if (s.EditData) s.EditData->Selected = on;
}

}  // namespace

int TSystemImage::ElementAtPoint(DPOINT p, double tolerance) const {
  for (int e = 0; e < ElementCount(); ++e)
    if (ElementContains(Elements[e], p, tolerance)) return e;
  return -1;
}

int TSystemImage::SurfaceAtPoint(DPOINT p, double tolerance) const {
  const int e = ElementAtPoint(p, tolerance);
  if (e < 0) return -1;
  const TOpticalElement& element = Elements[e];
  for (int k = 0; k < element.Count(); ++k)
    if (SurfaceContains(*element.Surface(k), p, tolerance)) return k;
  return -1;
}

void TSystemImage::MarkElement(int e, int surface) {
  TOpticalElement& element = Elements[e];
  if (surface < 0) {
    element.Selected = 1;
    for (int k = 0; k < element.Count(); ++k) SetSelected(*element.Surface(k), 1);
  } else {
    SetSelected(*element.Surface(surface), 1);
    element.Selected = 0;
  }
}

bool TSystemImage::MarkInRect(const TWorldRect& r) {
  bool marked = false;
  for (int e = 0; e < ElementCount(); ++e) {
    TOpticalElement& element = Elements[e];
    double xMin, xMax, yMin, yMax;
    if (!ElementExtent(element, xMin, xMax, yMin, yMax)) continue;
    // The band must span the element's full height; across the axis touching
    // it is enough. An element's shape is connected, so within that height it
    // meets the band exactly when their x ranges overlap.
    const bool fullHeight = r.yMin <= yMin && yMax <= r.yMax;
    const bool touches = xMax >= r.xMin && xMin <= r.xMax;
    if (!fullHeight || !touches) continue;
    element.Selected = 1;
    for (int k = 0; k < element.Count(); ++k) SetSelected(*element.Surface(k), 1);
    marked = true;
  }
  return marked;
}

void TSystemImage::MoveMarked(double dx, double dy, int e, int surface) {
  if (surface >= 0) {
    TSurface& s = *Elements[e].Surface(surface);
    const DPOINT3 o = s.GetOrigin();
    s.SetOrigin(o.x + dx, o.y + dy, o.z);
    SetSelected(s, 1);
  } else {
    for (int m = 0; m < ElementCount(); ++m) {
      TOpticalElement& element = Elements[m];
      if (!element.Selected) continue;
      element.MoveTo(element.Position.x + dx, element.Position.y + dy, element.Position.z);
    }
  }
  if (dx != 0.0 || dy != 0.0) BumpRevision();
  for (int i = 1; i < Count(); ++i)
    if (Surface(i)->Pipe) BuildPipeSurface(Surface(i)->Pipe, Surface(i - 1), Surface(i), Info.N1);
}

void TSystemImage::ClearElementMarks() {
  for (int e = 0; e < ElementCount(); ++e) Elements[e].Selected = 0;
}

void TSystemImage::ClearMarks() {
  for (int e = 0; e < ElementCount(); ++e) {
    TOpticalElement& element = Elements[e];
    for (int k = 0; k < element.Count(); ++k) SetSelected(*element.Surface(k), 0);
    element.Selected = 0;
  }
  for (int i = 0; i < Count(); ++i) SetSelected(*Surface(i), 0);
}

void TSystemImage::DeleteSelection() {
  // An element disappears only when all its surfaces go; its point then
  // leaves every configuration, so the later elements keep theirs.
  for (int e = ElementCount() - 1; e >= 0; --e) {
    const TOpticalElement& element = Elements[e];
    bool whole = element.Count() > 0;
    for (int k = 0; k < element.Count(); ++k) whole = whole && IsSelected(*element.Surface(k));
    if (!whole) continue;
    for (int c = 0; c < ConfigurationCount(); ++c) {
      Mem<DPOINT3>& points = Configurations[c].dXYZ;
      if (e < points.Count()) points.Delete(e);
    }
  }
  for (int i = Count() - 1; i >= 0; --i)
    if (IsSelected(*Surface(i))) DeleteSurface(i);
  BuildElements(1);
  EnsureEditData();
  Modified = 1;
}
