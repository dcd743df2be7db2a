#include "optics/system/surface_placement.h"

#include "optics/system/optical_system.h"
#include "optics/system/rotation_by_angles.h"

namespace {

DPOINT3 Minus(DPOINT3 a, DPOINT3 b) { return DPOINT3{a.x - b.x, a.y - b.y, a.z - b.z}; }
DPOINT3 Plus(DPOINT3 a, DPOINT3 b) { return DPOINT3{a.x + b.x, a.y + b.y, a.z + b.z}; }

// Global vector into the frame of surface s (no translation).
DPOINT3 IntoFrame(const TSurface& s, DPOINT3 v) { return s.GlobalToLocal(v.x, v.y, v.z, 0); }
DPOINT3 OutOfFrame(const TSurface& s, DPOINT3 v) { return s.GlobalToLocal(v.x, v.y, v.z, 1); }

DPOINT3 Rotated(DPOINT3 centre, DPOINT3 point, DPOINT3 angles) {
  const DPOINT3 d = Minus(point, centre);
  return RotatePointByAngles(centre.x, centre.y, centre.z, d.x, d.y, d.z, angles.x, angles.y,
                             angles.z, 1);
}

void RotateAbout(TOpticalSystem& system, int i, DPOINT3 centre, DPOINT3 angles) {
  TSurface& s = *system.Surface(i);
  const DPOINT3 q = Rotated(centre, s.GetOrigin(), angles);
  const DPOINT3 stored = s.GetAngles();
  SetSurfaceOrientation(system, i, 0, centre, Plus(stored, angles), 1);
  SetSurfacePosition(system, i, 0, q.x, q.y, q.z, 1);
}

}  // namespace

DPOINT3 GetSurfacePosition(const TOpticalSystem& system, int i, int j, int mode) {
  const int count = system.Count();
  if (i < 0 || i >= count) i = count - 1;
  if (count == 0) return DPOINT3{};
  const DPOINT3 oi = system.Surface(i)->GetOrigin();
  if (mode == 1) return oi;
  if (j < 0) j = 0;
  if (j == i || j >= count) return DPOINT3{};
  const TSurface& sj = *system.Surface(j);
  return IntoFrame(sj, Minus(oi, sj.GetOrigin()));
}

void SetSurfacePosition(TOpticalSystem& system, int i, int j, double x, double y, double z,
                        int mode) {
  system.BumpRevision();
  const int count = system.Count();
  if (i < 0 || i >= count) return;
  DPOINT3 p{x, y, z};
  if (mode != 1) {
    if (j < 0) j = 0;
    if (j >= count) j = count - 1;
    const TSurface& sj = *system.Surface(j);
    p = Plus(OutOfFrame(sj, p), sj.GetOrigin());
  }
  system.Surface(i)->SetOrigin(p.x, p.y, p.z);
}

DPOINT3 ToPreviousSurfaceFrame(const TOpticalSystem& system, int k, DPOINT3 point) {
  int j = k - 1;
  if (j > system.Count() - 1) j = system.Count() - 1;
  if (j < 0) j = 0;
  if (system.Count() == 0) return point;
  const TSurface& sj = *system.Surface(j);
  return IntoFrame(sj, Minus(point, sj.GetOrigin()));
}

DPOINT3 GetSurfaceOrientation(const TOpticalSystem& system, int i, int j, int mode) {
  const int count = system.Count();
  if (i < 0 || i >= count) return DPOINT3{};
  const DPOINT3 ai = system.Surface(i)->GetAngles();
  if (mode == 1) return ai;
  if (j < 0) j = 0;
  if (j == i || j >= count) return DPOINT3{};
  const DPOINT3 aj = system.Surface(j)->GetAngles();
  return DPOINT3{0.0, ai.y - aj.y, ai.z - aj.z};
}

void SetSurfaceOrientation(TOpticalSystem& system, int i, int j, DPOINT3 centre, DPOINT3 b,
                           int mode) {
  system.BumpRevision();
  if (i < 0 || i >= system.Count()) return;
  if (j < 0) j = 0;
  const DPOINT3 current = GetSurfaceOrientation(system, i, j, mode);
  TSurface& s = *system.Surface(i);
  const DPOINT3 change = Minus(b, current);
  const DPOINT3 origin = Rotated(centre, s.GetOrigin(), change);
  const DPOINT3 angles = Plus(s.GetAngles(), change);
  s.SetAngles(angles.x, angles.y, angles.z);
  s.SetOrigin(origin.x, origin.y, origin.z);
}

void RotateSurfaceAboutSurface(TOpticalSystem& system, int i, int k, DPOINT3 angles) {
  system.BumpRevision();
  const int count = system.Count();
  if (i < 0 || i >= count || k < 0 || k >= count) return;
  RotateAbout(system, i, system.Surface(k)->GetOrigin(), angles);
}

void RotateSurfaceAboutPoint(TOpticalSystem& system, int i, DPOINT3 centre, DPOINT3 angles) {
  system.BumpRevision();
  if (i < 0 || i >= system.Count()) return;
  RotateAbout(system, i, centre, angles);
}

void RotateSurfacesAboutSurface(TOpticalSystem& system, int first, int last, int k,
                                DPOINT3 angles) {
  system.BumpRevision();
  const int count = system.Count();
  if (first < 0 || first >= count || k < 0 || k >= count) return;
  if (last < 0 || last >= count) last = count - 1;
  const DPOINT3 centre = system.Surface(k)->GetOrigin();
  for (int i = first; i <= last; ++i) RotateAbout(system, i, centre, angles);
}

void RotateSurfacesAboutPoint(TOpticalSystem& system, int first, int last, DPOINT3 centre,
                              DPOINT3 angles) {
  system.BumpRevision();
  const int count = system.Count();
  if (first < 0 || first >= count) return;
  if (last < 0 || last >= count) last = count - 1;
  for (int i = first; i <= last; ++i) RotateAbout(system, i, centre, angles);
}
