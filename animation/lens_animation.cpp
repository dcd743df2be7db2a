#include "animation/lens_animation.h"

#include <algorithm>
#include <cmath>

#include "optics/image/system_image.h"
#include "optics/system/surface_placement.h"

namespace {

// The system indices of an element's first and last surfaces; false when
// the element is not there.
bool SurfaceRange(const TSystemImage& system, int element, int& first, int& last) {
  if (element < 0 || element >= system.ElementCount()) return false;
  const TOpticalElement& e = system.Elements[element];
  if (e.Count() == 0) return false;
  first = last = -1;
  for (int i = 0; i < system.Count(); ++i) {
    if (system.Surface(i) == e.Surface(0)) first = i;
    if (system.Surface(i) == e.Surface(e.Count() - 1)) last = i;
  }
  return first >= 0 && last >= first;
}

double Extent(const Mem<double>& range) { return range.Data() ? range[1] - range[0] : 0.0; }
double Min(const Mem<double>& range) { return range.Data() ? range[0] : 0.0; }
double Max(const Mem<double>& range) { return range.Data() ? range[1] : 0.0; }

double Coordinate(DPOINT3 p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

}  // namespace

void PrepareLensAnimation(const TSystemImage& system, TCommonAnimationInfo& info) {
  const int surfaces = system.Count();
  info.StepCount = 0;
  bool anyGoBack = false;
  for (int k = 0; k < info.RecordCount(); ++k) {
    TElementAnimationInfo& r = info.Records[k];
    for (int a = 0; a < 3; ++a) {
      if (r.dPos[a] == 0.0) r.dPos[a] = 0.1 * Extent(r.PosRange[a]);
      if (r.dRot[a] == 0.0) r.dRot[a] = 0.1 * Extent(r.RotRange[a]);
    }
    const int factor = r.GoBack ? 1 : 2;
    // The file's reader refused ranges and steps of more steps than a cycle
    // makes; what is left out here counts no steps.
    for (int a = 0; a < 3; ++a) {
      int steps = 0;
      if (r.dPos[a] != 0.0 && CycleSteps(Extent(r.PosRange[a]), r.dPos[a], steps))
        info.StepCount = std::max(info.StepCount, steps * factor);
      if (r.dRot[a] != 0.0 && CycleSteps(Extent(r.RotRange[a]), r.dRot[a], steps))
        info.StepCount = std::max(info.StepCount, steps * factor);
    }
    int first = 0, last = 0;
    const DPOINT3 start = SurfaceRange(system, r.Element, first, last) ? system.Surface(first)->GetOrigin() : DPOINT3{};
    for (int a = 0; a < 3; ++a) {
      const double s = Coordinate(start, a);
      r.Pos[a] = {s, s + Min(r.PosRange[a]), s + Max(r.PosRange[a])};
      r.Rot[a] = {0.0, Min(r.RotRange[a]), Max(r.RotRange[a])};
      SortPair(r.Pos[a].Lower, r.Pos[a].Upper);
      SortPair(r.Rot[a].Lower, r.Rot[a].Upper);
    }
    anyGoBack = anyGoBack || r.GoBack != 0;
  }
  info.SavedPositions.Allocate(surfaces, 1);
  info.SavedOrientations.Allocate(surfaces, 1);
  if (info.SavedPositions.Data() && info.SavedOrientations.Data())
    for (int i = 0; i < surfaces; ++i) {
      info.SavedPositions[i] = GetSurfacePosition(system, i, 0, 1);
      info.SavedOrientations[i] = GetSurfaceOrientation(system, i, 0, 1);
    }
  if (anyGoBack) ++info.StepCount;
}

void LensAnimationStep(TSystemImage& system, TCommonAnimationInfo& info) {
  const int n =
      std::min({system.Count(), info.SavedPositions.Count(), info.SavedOrientations.Count()});
  if (n < system.Count()) return;
  for (int i = 0; i < n; ++i) {
    SetSurfaceOrientation(system, i, 0, system.Surface(i)->GetOrigin(), info.SavedOrientations[i],
                          1);
    const DPOINT3 p = info.SavedPositions[i];
    SetSurfacePosition(system, i, 0, p.x, p.y, p.z, 1);
  }
  for (int k = 0; k < info.RecordCount(); ++k) {
    TElementAnimationInfo& r = info.Records[k];
    int first = 0, last = 0;
    if (!SurfaceRange(system, r.Element, first, last)) continue;
    TOpticalElement& element = system.Elements[r.Element];
    element.Position = info.SavedPositions[first];
    for (int a = 0; a < 3; ++a) {
      r.Pos[a].Current += r.dPos[a];
      LimitAnimationValue(r.Pos[a].Current, r.dPos[a], r.Pos[a].Lower, r.Pos[a].Upper, r.GoBack);
    }
    element.MoveTo(r.Pos[0].Current, r.Pos[1].Current, r.Pos[2].Current);
    system.BumpRevision();
    for (int i = first; i <= last; ++i) info.SavedPositions[i] = system.Surface(i)->GetOrigin();
    for (int a = 0; a < 3; ++a) {
      r.Rot[a].Current += r.dRot[a];
      LimitAnimationValue(r.Rot[a].Current, r.dRot[a], r.Rot[a].Lower, r.Rot[a].Upper, r.GoBack);
    }
    const DPOINT3 centre = r.RotOrigin[0] == kRotationOriginUnset
                               ? DPOINT3{r.Pos[0].Current, r.Pos[1].Current, r.Pos[2].Current}
                               : DPOINT3{r.RotOrigin[0], r.RotOrigin[1], r.RotOrigin[2]};
    for (int i = first; i <= last; ++i) {
      DPOINT3 angles = GetSurfaceOrientation(system, i, 0, 1);
      angles.x += r.Rot[0].Current * kDegreesToRadians;
      angles.y += r.Rot[1].Current * kDegreesToRadians;
      angles.z += r.Rot[2].Current * kDegreesToRadians;
      SetSurfaceOrientation(system, i, 0, centre, angles, 1);
    }
  }
}
