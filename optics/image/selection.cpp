// Selection of the edited system: what lies under a point, the rubber band,
// moving and deleting the selection. Marks are the elements' Selected flags
// and the surfaces' selected flags in their editor records; an element counts
// as selected for moving when its flag is set, a single surface is moved when
// the hit surface index is set.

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

void TSystemImage::HitTest(DPOINT p, double tolerance) {
  if (SelectionFlag) {
    for (int e = 0; e < ElementCount(); ++e) Elements[e].Selected = 0;
    for (int i = 0; i < Count(); ++i) SetSelected(*Surface(i), 0);
    SelectionFlag = 0;
  }
  HitElement = ElementAtPoint(p, tolerance);
  if (HitElement < 0) {
    for (int e = 0; e < ElementCount(); ++e) Elements[e].Selected = 0;
    SelectionFlag = 0;
    HitSurface = -1;
    return;
  }
  TOpticalElement& element = Elements[HitElement];
  element.Selected = 1;
  SelectionFlag = 1;
  HitSurface = SurfaceAtPoint(p, tolerance);
  if (HitSurface < 0) {
    for (int k = 0; k < element.Count(); ++k) SetSelected(*element.Surface(k), 1);
  } else {
    SetSelected(*element.Surface(HitSurface), 1);
    element.Selected = 0;
  }
  DragOrigin = p;
}

void TSystemImage::SelectInRect(const TWorldRect& r) {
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
    SelectionFlag = 1;
  }
}

void TSystemImage::MoveSelection(int mode, DPOINT p) {
  if (!SelectionFlag) return;
  const double dx = mode > 0 ? p.x - DragOrigin.x : 0.0;
  const double dy = mode > 0 ? p.y - DragOrigin.y : 0.0;
  if (HitSurface >= 0) {
    if (HitSurface >= Count() || HitElement < 0 || HitElement >= ElementCount() ||
        HitSurface >= Elements[HitElement].Count()) {
      // The selection no longer fits the system after a structural edit.
      HitSurface = -1;
      HitElement = -1;
      SelectionFlag = 0;
      return;
    }
    TSurface& s = *Elements[HitElement].Surface(HitSurface);
    const DPOINT3 o = s.GetOrigin();
    s.SetOrigin(o.x + dx, o.y + dy, o.z);
    SetSelected(s, 1);
  } else {
    for (int e = 0; e < ElementCount(); ++e) {
      TOpticalElement& element = Elements[e];
      if (!element.Selected) continue;
      element.MoveTo(element.Position.x + dx, element.Position.y + dy, element.Position.z);
    }
  }
  if (dx != 0.0 || dy != 0.0) BumpRevision();
  for (int i = 1; i < Count(); ++i)
    if (Surface(i)->Pipe) BuildPipeSurface(Surface(i)->Pipe, Surface(i - 1), Surface(i), Info.N1);
}

void TSystemImage::ClearSelection() {
  for (int e = 0; e < ElementCount(); ++e) {
    TOpticalElement& element = Elements[e];
    for (int k = 0; k < element.Count(); ++k) SetSelected(*element.Surface(k), 0);
    element.Selected = 0;
  }
  for (int i = 0; i < Count(); ++i) SetSelected(*Surface(i), 0);
  SelectionFlag = 0;
  HitElement = -1;
  HitSurface = -1;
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
  SelectionFlag = 0;
  HitElement = -1;
  HitSurface = -1;
  Modified = 1;
}
