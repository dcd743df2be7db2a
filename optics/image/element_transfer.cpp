// Copy, cut and insertion of whole elements. The editor's clipboard is a
// TSystemImage of its own; copies in it are normalised so that the copied
// part starts at the origin untilted, and insertion places them at a point of
// the target system turned along its chief ray.

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/element_records.h"
#include "optics/image/system_image.h"
#include "optics/system/glass_binding.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/surface_placement.h"
#include "optics/system/system_analyses.h"
#include "platform/system/character_sets.h"
#include "platform/system/report_sink.h"

namespace {

// A deviation this close to half a turn is taken as half a turn.
constexpr double kHalfTurnTolerance = 1e-7;
constexpr double kHalfTurn = 3.1415926;
// The trace marks the surfaces a ray never reached with this x.
constexpr double kUnreached = 1.797693e+308;

// The chief ray of the first field value through the pupil centre; its points
// at every surface reached.
Mem<TIntersectionPoint> TraceChiefRay(TOpticalSystem& system) {
  const Mem<double>& fields = system.Info.AlfaM;
  const double field = fields.Count() > 0 ? fields[0] : 0.0;
  TCurrentRay ray = MakeStartRay(system, field, 0.0, 0.0, 0.0);
  Mem<TIntersectionPoint> points;
  TraceRay(system, ray, 1, &points, 0);
  return points;
}

bool Reached(const Mem<TIntersectionPoint>& points, int i) {
  return i >= 0 && i < points.Count() && points[i].x < kUnreached;
}

// Direction angle in the drawing plane at surface i; 0 where the ray did not
// get.
double RayAngle(const Mem<TIntersectionPoint>& points, int i) {
  return Reached(points, i) ? std::atan2(points[i].m, points[i].l) : 0.0;
}

std::string Lower(std::string text) {
  CharLowerA(text.data());
  return text;
}

}  // namespace

void TSystemImage::CopySelection(TSystemImage& destination) const {
  destination.Assign(*this, 1);
  TOpticalSystemInformation& info = destination.Info;
  if (info.Spectrum.Allocate(1, 1)) info.Spectrum[0] = TSpectralInfo{Info.LambdaW, 1.0};
  info.LambdaW = Info.LambdaW;
  destination.EnsureEditData();
  // The copy came through a file, which keeps no selection: take the marks
  // over surface by surface.
  for (int i = 0; i < std::min(Count(), destination.Count()); ++i)
    destination.Surface(i)->EditData->Selected =
        Surface(i)->EditData ? Surface(i)->EditData->Selected : 0;
  destination.BuildElements();
  for (int i = destination.Count() - 1; i >= 0; --i) {
    const TEditSurfaceData* data = destination.Surface(i)->EditData;
    if (data == nullptr || !data->Selected) destination.DeleteSurface(i);
  }
  if (destination.Count() > 0) {
    const DPOINT3 o = destination.Surface(0)->GetOrigin();
    for (int i = 0; i < destination.Count(); ++i) {
      const DPOINT3 p = destination.Surface(i)->GetOrigin();
      SetSurfacePosition(destination, i, 0, p.x - o.x, p.y - o.y, p.z - o.z, 1);
    }
    const DPOINT3 a = destination.Surface(0)->GetAngles();
    if (a.x != 0.0 || a.y != 0.0 || a.z != 0.0)
      for (int i = 0; i < destination.Count(); ++i)
        RotateSurfaceAboutSurface(destination, i, 0, DPOINT3{-a.x, -a.y, -a.z});
  }
  destination.EnsureEditData();
  destination.BuildElements();
}

void TSystemImage::CutSelection(TSystemImage& destination) {
  CopySelection(destination);
  DeleteSelection();
}

void TSystemImage::InsertElement(TOpticalSystem* element, int after, double x, double y,
                                 int align) {
  if (element == nullptr || after < 0 || after >= Count()) return;
  EnsureEditData();
  BuildElements();

  const std::string missing =
      ComputeSurfaceIndices(*element, Info.LambdaW, Info.Temperature, Info.Pressure);
  if (!missing.empty()) {
    ReportBeep(kSimpleBeep);
    if (!AskYesNo(Lower(missing) + "\n\nContinue?", "Warning: bad glass")) return;
  }

  const double chief = RayAngle(TraceChiefRay(*this), after);
  const int m = element->Count();
  for (int k = 0; k < m; ++k) {
    const TSurface& source = *element->Surface(k);
    TSurface* c = TSurface::Clone(source);
    const int found = c->SetGlass(Info.LambdaW, Info.Temperature, Info.Pressure);
    if (!found || std::fabs(c->General.NAfter) < 1.0) {
      // The glass gave no index: the surface stays, in air.
      c->General.Glass = STRING("1");
      c->General.NAfter = 1.0;
    }
    const int index = after + 1 + k;
    InsertSurface(c, index);
    DPOINT3 p = source.GetOrigin();
    p.x += x;
    p.y += y;
    SetSurfacePosition(*this, index, 0, p.x, p.y, p.z, 1);
    SetSurfaceOrientation(*this, index, 0, p, source.GetAngles(), 1);
  }
  // The element turns as a rigid body about its first vertex to follow the
  // chief ray.
  if (m > 0) {
    const DPOINT3 q = Surface(after + 1)->GetOrigin();
    for (int k = 0; k < m; ++k) {
      DPOINT3 a = Surface(after + 1 + k)->GetAngles();
      a.z += chief;
      SetSurfaceOrientation(*this, after + 1 + k, 0, q, a, 1);
    }
  }
  EnsureEditData();
  BuildElements();
  if (!align || m == 0) return;

  // Re-aim the rest of the system along the ray leaving the new element.
  const Mem<TIntersectionPoint> points = TraceChiefRay(*this);
  const int last = after + m;
  if (last + 1 >= Count() || !Reached(points, last) || !Reached(points, after + 1)) return;
  const double sx = points[last].x - points[after + 1].x;
  const double sy = points[last].y - points[after + 1].y;
  double delta = RayAngle(points, last) - RayAngle(points, after);
  if (std::fabs(std::fabs(delta) - M_PI) < kHalfTurnTolerance)
    delta = std::copysign(kHalfTurn, delta);
  ShiftSurfaces(*this, last + 1, 0, sx, sy, 0.0, 0);
  RotateSurfacesAboutSurface(*this, last + 1, Count() - 1, last, DPOINT3{0.0, 0.0, delta});
}
