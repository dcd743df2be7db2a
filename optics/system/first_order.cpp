#include "optics/system/first_order.h"

#include <cmath>

#include "optics/system/paraxial_trace.h"
#include "optics/system/pupils.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/surface_placement.h"

namespace {

constexpr double kTiny = 8.43e-37;
constexpr double kMagnificationProbe = 1e-4;  // field angle or object height
constexpr double kParaxialProbe = 0.01;      // of the first surface's semi-aperture
constexpr double kRealRayProbe = 1e-4;       // of the smaller of pupil and aperture

// Focal length and back focal length from the two emerging rays A (axial)
// and B (at height h), recorded after surface m.
void FocalValues(TOpticalSystem& system, const TIntersectionPoint& a, const TIntersectionPoint& b,
                 double h, int m) {
  TOpticalSystemInformation& info = system.Info;
  const double s = (a.x - b.x) * (b.l - a.l) + (a.y - b.y) * (b.m - a.m) >= 0.0 ? 1.0 : -1.0;
  // h over the tangent of the angle between the emerging rays; the sine is
  // taken from the cross product, which stays exact for the small angles of
  // rays near the axis where 1 - cos² would cancel.
  const double c = a.l * b.l + a.m * b.m;
  const double sine = std::fabs(a.l * b.m - a.m * b.l);
  info.FocalLength = sine < kTiny ? 0.0 : s * c / sine * h;

  // Where the two emerging rays cross in the x-y plane; written with their
  // directions rather than their slopes, so that a beam folded across the
  // axis by a mirror still finds its focus.
  const double cross = a.l * b.m - a.m * b.l;
  if (std::fabs(cross) < kTiny) {
    info.BackFocalLength = 0.0;
    return;
  }
  const double along = ((b.x - a.x) * b.m - (b.y - a.y) * b.l) / cross;
  const double xc = a.x + along * a.l;
  const double yc = a.y + along * a.m;
  const DPOINT3 v = GetSurfacePosition(system, m, 0, 1);
  const double dx = xc - v.x, dy = yc - v.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  info.BackFocalLength = dx * a.l + dy * a.m >= 0.0 ? length : -length;
}

TCurrentRay ProbeRay(const TOpticalSystem& system, double field) {
  TCurrentRay ray = MakeStartRay(system, field, 0.0, 0.0, 0.0);
  ray.Status = 1;
  return ray;
}

bool Traced(int code) { return code == 1 || code == -1 || code == -2; }

void Magnification(TOpticalSystem& system) {
  TOpticalSystemInformation& info = system.Info;
  if (info.ObjectFinite == 0 && info.ImageFinite == 0) {
    info.Magnification = info.ExitPupilDiameter != 0.0
                             ? info.EntrancePupilDiameter / info.ExitPupilDiameter
                             : 0.0;
    TCurrentRay a = ProbeRay(system, 0.0);
    TCurrentRay b = ProbeRay(system, kMagnificationProbe);
    const TSurface& object = *system.Surface(0);
    const DPOINT3 da = object.GlobalToLocal(a.Dir[0], a.Dir[1], a.Dir[2], 0);
    const DPOINT3 db = object.GlobalToLocal(b.Dir[0], b.Dir[1], b.Dir[2], 0);
    const double wIn = std::atan(da.y / da.x) - std::atan(db.y / db.x);
    TraceRay(system, a, 1, nullptr, 0);
    TraceRay(system, b, 1, nullptr, 0);
    // Both rays must have been carried to the image for their angle to mean
    // anything; otherwise the pupil ratio stands.
    if (Traced(a.Code) && Traced(b.Code)) {
      const double wOut = std::atan(a.Dir[1] / a.Dir[0]) - std::atan(b.Dir[1] / b.Dir[0]);
      info.Magnification = wOut / wIn;
      if (info.Magnification != 0.0)
        info.ExitPupilDiameter = std::fabs(info.EntrancePupilDiameter / info.Magnification);
    }
  } else if (info.ObjectFinite && info.ImageFinite) {
    TCurrentRay a = ProbeRay(system, 0.0);
    TCurrentRay b = ProbeRay(system, kMagnificationProbe);
    const double d0 = b.Pos[1] - a.Pos[1];
    TraceRay(system, a, 1, nullptr, 0);
    TraceRay(system, b, 1, nullptr, 0);
    info.Magnification = std::fabs(d0) < kTiny ? 0.0 : (b.Pos[1] - a.Pos[1]) / d0;
  } else {
    info.Magnification = 0.0;
  }
}

// Builds ray A with the object at infinity, as both variants need.
class InfiniteObject {
 public:
  explicit InfiniteObject(TOpticalSystemInformation& info)
      : info_(info), object_(info.ObjectFinite), image_(info.ImageFinite) {
    info.ObjectFinite = 0;
    info.ImageFinite = 1;
  }
  ~InfiniteObject() { Restore(); }
  void Restore() {
    info_.ObjectFinite = object_;
    info_.ImageFinite = image_;
  }

 private:
  TOpticalSystemInformation& info_;
  int object_;
  int image_;
};

}  // namespace

int ComputeGaussianConstants(TOpticalSystem& system) {
  const int m = system.Count() - 2;
  Mem<TIntersectionPoint> recordsA, recordsB;
  InfiniteObject infinite(system.Info);
  TCurrentRay a = MakeStartRay(system, 0.0, 0.0, 0.0, 0.0);
  a.Code = 1;
  TracePartial(system, a, 0, m, &recordsA);
  const double h = kParaxialProbe * system.Surface(1)->General.DextY;
  TCurrentRay b = MakeStartRay(system, 0.0, 0.0, h, 0.0);
  b.Code = 1;
  infinite.Restore();
  if (!TracePartial(system, b, 0, m, &recordsB)) return -1;
  if (recordsA.nx <= m || recordsB.nx <= m) return -1;
  FocalValues(system, recordsA.data[m], recordsB.data[m], h, m);
  Magnification(system);
  return 1;
}

int ComputeGaussianConstantsVec(TOpticalSystem& system) {
  const int m = system.Count() - 2;
  Mem<TIntersectionPoint> recordsA, recordsB;
  InfiniteObject infinite(system.Info);
  TCurrentRay a = ProbeRay(system, 0.0);
  if (!TraceRay(system, a, 1, &recordsA, 0)) return -1;
  // Real rays measure first-order values only close to the axis: at a tenth
  // of a millimetre the spherical aberration of a fast lens already shows in
  // the sixth digit.
  const double h = kRealRayProbe *
                   std::fmin(system.Info.EntrancePupilDiameter, system.Surface(1)->General.DextY);
  TCurrentRay b = MakeStartRay(system, 0.0, 0.0, h, 0.0);
  b.Status = 1;
  infinite.Restore();
  if (!TraceRay(system, b, 1, &recordsB, 0)) return -1;
  if (recordsA.nx <= m || recordsB.nx <= m) return -1;
  FocalValues(system, recordsA.data[m], recordsB.data[m], h, m);
  Magnification(system);
  return 1;
}

int UpdateCharacteristics(TOpticalSystem& system, double fieldY, double fieldX) {
  if (OpticalSystemModified == 0) return 1;
  OpticalSystemModified = 0;
  TOpticalSystemInformation& info = system.Info;
  const int n = system.Count();
  if (n < 2) {
    info.FocalLength = 0.0;
    info.BackFocalLength = 0.0;
    return -1;
  }
  // The image surface must neither refract nor reflect while the rays run.
  TGeneralParameters& image = system.Surface(n - 1)->General;
  const double savedIndex = image.NAfter;
  image.NAfter = image.NBefore;
  const int r = ComputePupils(system, fieldY, fieldX);
  if (r >= 1) {
    if (info.RealRayCharacteristics == 0)
      ComputeGaussianConstants(system);
    else
      ComputeGaussianConstantsVec(system);
  }
  image.NAfter = savedIndex;
  return r;
}
