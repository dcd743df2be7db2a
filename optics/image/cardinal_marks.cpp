#include "optics/image/cardinal_marks.h"

#include <algorithm>
#include <cmath>

#include "optics/image/system_image.h"
#include "optics/image/system_queries.h"
#include "optics/system/paraxial_trace.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"

namespace {

constexpr TPathColor kEntrancePupilColor = 0xFFFF00;
constexpr TPathColor kExitPupilColor = 0x00FF00;
constexpr TPathColor kPrincipalPlaneColor = 0x0000FF;
constexpr TPathColor kStopColor = 0x00FFFF;
constexpr int kPupilPenWidth = 2;
constexpr int kLabelGap = 5;      // pixels between a segment's end and its label
constexpr int kStopLabelGap = 3;  // pixels above the upper stop stroke
constexpr int kEntranceTextColor = 6;
constexpr int kExitTextColor = 30;
constexpr int kStopTextColor = 14;
// Principal planes reach at most this part of the view's half height.
constexpr double kPlaneReach = 0.7;
// The probe for the object-side principal plane runs this close to the axis,
// as a part of the last lens surface's half size.
constexpr double kProbeHeight = 0.01;
// Stop strokes continue the stop line by this part of its half height.
constexpr double kStopStroke = 0.2;
constexpr double kUnreached = 1.797693e+308;

DPOINT ToGlobal(const TSurface& s, DPOINT3 local) {
  const DPOINT3 g = s.LocalToGlobal(local.x, local.y, local.z, 1);
  const DPOINT3 o = s.GetOrigin();
  return DPOINT{g.x + o.x, g.y + o.y};
}

// A pupil as a segment across its surface's axis.
TCardinalMark PupilMark(const TSurface& s, DPOINT3 centre, double diameter, TPathColor color,
                        const char* label, int dx, int textColor) {
  TCardinalMark m;
  m.From = ToGlobal(s, DPOINT3{centre.x, centre.y - diameter / 2.0, 0.0});
  m.To = ToGlobal(s, DPOINT3{centre.x, centre.y + diameter / 2.0, 0.0});
  m.Color = color;
  m.PenWidth = kPupilPenWidth;
  m.Label = label;
  m.LabelAnchor = m.To;
  m.LabelDx = dx;
  m.TextColor = textColor;
  return m;
}

// A principal plane through p, across the direction d (unit, x-y plane).
TCardinalMark PlaneMark(DPOINT p, DPOINT d, double half, const char* label, int dx, int textColor) {
  TCardinalMark m;
  const DPOINT across{-d.y, d.x};
  m.From = DPOINT{p.x - across.x * half, p.y - across.y * half};
  m.To = DPOINT{p.x + across.x * half, p.y + across.y * half};
  m.Color = kPrincipalPlaneColor;
  m.Label = label;
  m.LabelAnchor = m.To;
  m.LabelDx = dx;
  m.TextColor = textColor;
  return m;
}

DPOINT Unit(double x, double y) {
  const double l = std::hypot(x, y);
  return l > 0.0 ? DPOINT{x / l, y / l} : DPOINT{1.0, 0.0};
}

}  // namespace

std::vector<TCardinalMark> TSystemImage::CardinalMarks(double viewHalfHeight, bool pupilsOfEachBeam) const {
  // The pupils are recomputed for each field point on a copy: drawing them
  // leaves the system, its revision and what the analyses see as they were.
  TSystemImage copy(*this);
  return copy.TraceCardinalMarks(viewHalfHeight, pupilsOfEachBeam);
}

std::vector<TCardinalMark> TSystemImage::TraceCardinalMarks(double viewHalfHeight, bool pupilsOfEachBeam) {
  std::vector<TCardinalMark> marks;
  const int n = Count();
  if (ElementCount() == 0 || n < 3) return marks;
  const TOpticalSystemInformation saved = Info;
  const int fields = Info.AlfaM.Count();
  const double field = fields > 0 ? Info.AlfaM[0] : 0.0;
  // The pupils move with the field point: one pair for each beam on demand.
  const int pupils = pupilsOfEachBeam && fields > 0 ? fields : 1;
  for (int f = 0; f < pupils; ++f) {
    BumpRevision();
    RecomputeSystem(*this, fields > 0 ? saved.AlfaM[f] : 0.0, 0.0);
    marks.push_back(PupilMark(*Surface(0), Info.EntrancePupilPosition, Info.EntrancePupilDiameter,
                              kEntrancePupilColor, "P", kLabelGap, kEntranceTextColor));
    marks.push_back(PupilMark(*Surface(n - 1), Info.ExitPupilPosition, Info.ExitPupilDiameter,
                              kExitPupilColor, "P'", -kLabelGap, kExitTextColor));
  }

  const double d = Info.EntrancePupilDiameter;

  const double half = std::min(d / 2.0, kPlaneReach * viewHalfHeight);
  Mem<TIntersectionPoint> points;
  TCurrentRay chief = MakeStartRay(*this, field, 0.0, 0.0, 0.0);
  TraceRay(*this, chief, 1, &points, 0);
  auto reached = [&](int i) {
    return i >= 0 && i < points.Count() && points[i].x < kUnreached;
  };
  if (Info.ObjectFinite || Info.ImageFinite) {
    const int last = n - 2;
    if (Info.FocalLength != 0.0 && reached(last)) {
      const DPOINT dir = Unit(points[last].l, points[last].m);
      const DPOINT3 o = Surface(last)->GetOrigin();
      const double toPrincipal = Info.BackFocalLength - Info.FocalLength;
      marks.push_back(PlaneMark(DPOINT{o.x + dir.x * toPrincipal, o.y + dir.y * toPrincipal}, dir,
                                half, "H'", -kLabelGap, kExitTextColor));
    }
    // Object side: a ray parallel to the axis sent back through the system
    // leaves it through the front focal point; its extension meets the
    // incoming height on the principal plane.
    const double h = kProbeHeight * Surface(last)->General.DextY;
    TCurrentRay probe;
    const DPOINT3 image = Surface(n - 1)->GetOrigin();
    InitRayAt(probe, image.x, image.y + h, image.z);
    probe.Dir[0] = -1.0;
    probe.Dir[2] = 0.0;
    Mem<TIntersectionPoint> back;
    if (TracePartial(*this, probe, last, 1, &back) && back.Count() > 0) {
      const TIntersectionPoint& p = back[back.Count() - 1];
      if (p.m != 0.0 && reached(0)) {
        const double t = (image.y + h - p.y) / p.m;
        const DPOINT dir = Unit(points[0].l, points[0].m);
        marks.push_back(PlaneMark(DPOINT{p.x + t * p.l, image.y}, dir, half, "H", kLabelGap,
                                  kEntranceTextColor));
      }
    }
  }

  const int stop = Info.StopIndex;
  if (stop >= 0 && stop < n) {
    const TSurface& s = *Surface(stop);
    double r = d / 2.0;
    if (stop == 0) {
      r = s.General.DextY;
    } else {
      TCurrentRay marginal = MakeStartRay(*this, field, 0.0, r, 0.0);
      TraceRay(*this, marginal, 1, &points, 0);
      if (reached(stop)) {
        const DPOINT3 o = s.GetOrigin();
        const TIntersectionPoint& p = points[stop];
        const DPOINT3 local = s.GlobalToLocal(p.x - o.x, p.y - o.y, p.z - o.z, 0);
        r = std::hypot(local.y, local.z);
      } else {
        r = s.General.DextY;
      }
    }
    int found = 0;
    DPOINT top = TraceOneSurface(s, r, &found);
    DPOINT bottom = TraceOneSurface(s, -r, &found);
    if (top.x == bottom.x && top.y == bottom.y) {
      const DPOINT3 o = s.GetOrigin();
      top = DPOINT{o.x, o.y + s.General.DextY};
      bottom = DPOINT{o.x, o.y - s.General.DextY};
    }
    const DPOINT u = Unit(top.x - bottom.x, top.y - bottom.y);
    const double stroke = kStopStroke * std::hypot(top.x - bottom.x, top.y - bottom.y) / 2.0;
    TCardinalMark upper;
    upper.From = top;
    upper.To = DPOINT{top.x + u.x * stroke, top.y + u.y * stroke};
    upper.Color = kStopColor;
    upper.Label = "Apert";
    upper.LabelAnchor = upper.To;
    upper.LabelDy = -kStopLabelGap;
    upper.TextColor = kStopTextColor;
    TCardinalMark lower = upper;
    lower.From = bottom;
    lower.To = DPOINT{bottom.x - u.x * stroke, bottom.y - u.y * stroke};
    lower.Label = nullptr;
    marks.push_back(upper);
    marks.push_back(lower);
  }
  return marks;
}
