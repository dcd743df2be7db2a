#include "optics/system/first_order.h"

#include <cmath>
#include <utility>

#include "optics/system/paraxial_trace.h"
#include "optics/system/pupils.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/surface_placement.h"

namespace {

constexpr double kTiny = 8.43e-37;
constexpr double kMagnificationProbe = 1e-4;  // field angle or object height
constexpr double kParaxialProbe = 0.01;      // of the first surface's semi-aperture
constexpr double kRealRayProbe = 0.01;       // of the smaller of pupil and aperture

// Focal length and back focal length from the two emerging rays A (axial)
// and B (at height h), recorded after surface m.
void FocalValues(const TOpticalSystem& system, const TIntersectionPoint& a,
                 const TIntersectionPoint& b, double h, int m, TFirstOrder& info) {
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

bool Traced(int code) {
  return code == RayPassed || code == RayOutsideBound || code == RayInsideObscuration;
}

void Magnification(const TOpticalSystem& system, TTraceContext& context, TFirstOrder& info) {
  const TOpticalSystemInformation& settings = system.Info;
  const double entrance = settings.EntrancePupilDiameter;
  if (settings.ObjectFinite == 0 && settings.ImageFinite == 0) {
    info.Magnification = info.ExitPupilDiameter != 0.0 ? entrance / info.ExitPupilDiameter : 0.0;
    TCurrentRay a = ProbeRay(system, 0.0);
    TCurrentRay b = ProbeRay(system, kMagnificationProbe);
    const TSurface& object = *system.Surface(0);
    const DPOINT3 da = object.GlobalToLocal(a.Dir[0], a.Dir[1], a.Dir[2], 0);
    const DPOINT3 db = object.GlobalToLocal(b.Dir[0], b.Dir[1], b.Dir[2], 0);
    const double wIn = std::atan(da.y / da.x) - std::atan(db.y / db.x);
    TraceRay(system, context, a, 1, nullptr, 0);
    TraceRay(system, context, b, 1, nullptr, 0);
    // Both rays must have been carried to the image for their angle to mean
    // anything; otherwise the pupil ratio stands.
    if (Traced(a.Code) && Traced(b.Code)) {
      const double wOut = std::atan(a.Dir[1] / a.Dir[0]) - std::atan(b.Dir[1] / b.Dir[0]);
      info.Magnification = wOut / wIn;
      if (info.Magnification != 0.0)
        info.ExitPupilDiameter = std::fabs(entrance / info.Magnification);
    }
  } else if (settings.ObjectFinite && settings.ImageFinite) {
    TCurrentRay a = ProbeRay(system, 0.0);
    TCurrentRay b = ProbeRay(system, kMagnificationProbe);
    const double d0 = b.Pos[1] - a.Pos[1];
    TraceRay(system, context, a, 1, nullptr, 0);
    TraceRay(system, context, b, 1, nullptr, 0);
    info.Magnification = std::fabs(d0) < kTiny ? 0.0 : (b.Pos[1] - a.Pos[1]) / d0;
  } else {
    info.Magnification = 0.0;
  }
}

}  // namespace

TFirstOrder TFirstOrder::Of(const TOpticalSystemInformation& info) {
  return {info.FocalLength, info.BackFocalLength, info.Magnification, info.ExitPupilDiameter};
}

void TFirstOrder::StoreIn(TOpticalSystemInformation& info) const {
  info.FocalLength = FocalLength;
  info.BackFocalLength = BackFocalLength;
  info.Magnification = Magnification;
  info.ExitPupilDiameter = ExitPupilDiameter;
}

// Both variants build their two rays with the object at infinity, whatever
// the system's setting, and trace them with the system's own.
int ComputeGaussianConstants(const TOpticalSystem& system, TTraceContext& context,
                             TFirstOrder& results) {
  const int m = system.Count() - 2;
  Mem<TIntersectionPoint> recordsA, recordsB;
  TCurrentRay a = MakeStartRayFromInfinity(system, 0.0, 0.0, 0.0, 0.0);
  a.Code = RayPassed;
  TracePartial(system, a, 0, m, &recordsA);
  const double h = kParaxialProbe * system.Surface(1)->General.DextY;
  TCurrentRay b = MakeStartRayFromInfinity(system, 0.0, 0.0, h, 0.0);
  b.Code = RayPassed;
  if (!TracePartial(system, b, 0, m, &recordsB)) return -1;
  if (recordsA.Nx() <= m || recordsB.Nx() <= m) return -1;
  FocalValues(system, recordsA[m], recordsB[m], h, m, results);
  Magnification(system, context, results);
  return 1;
}

int ComputeGaussianConstantsVec(const TOpticalSystem& system, TTraceContext& context,
                                TFirstOrder& results) {
  const int m = system.Count() - 2;
  Mem<TIntersectionPoint> recordsA, recordsB;
  TCurrentRay a = MakeStartRayFromInfinity(system, 0.0, 0.0, 0.0, 0.0);
  a.Status = 1;
  if (!TraceRay(system, context, a, 1, &recordsA, 0)) return -1;
  const double h = kRealRayProbe *
                   std::fmin(system.Info.EntrancePupilDiameter, system.Surface(1)->General.DextY);
  TCurrentRay b = MakeStartRayFromInfinity(system, 0.0, 0.0, h, 0.0);
  b.Status = 1;
  if (!TraceRay(system, context, b, 1, &recordsB, 0)) return -1;
  if (recordsA.Nx() <= m || recordsB.Nx() <= m) return -1;
  FocalValues(system, recordsA[m], recordsB[m], h, m, results);
  Magnification(system, context, results);
  return 1;
}

namespace {

// Runs one of the const variants on the system and stores what it found.
int StoreGaussianConstants(TOpticalSystem& system,
                           int (*compute)(const TOpticalSystem&, TTraceContext&, TFirstOrder&)) {
  TTraceContext context(system);
  TFirstOrder results = TFirstOrder::Of(system.Info);
  const int r = compute(std::as_const(system), context, results);
  results.StoreIn(system.Info);
  return r;
}

}  // namespace

int ComputeGaussianConstants(TOpticalSystem& system) {
  return StoreGaussianConstants(system, ComputeGaussianConstants);
}

int ComputeGaussianConstantsVec(TOpticalSystem& system) {
  return StoreGaussianConstants(system, ComputeGaussianConstantsVec);
}

namespace {

// The starting values of the results; false for a system too short to have
// any, with the focal lengths cleared.
bool StartCharacteristics(const TOpticalSystem& system, TCharacteristics& results) {
  results.Pupils = TPupils::Of(system.Info);
  results.FirstOrder = TFirstOrder::Of(system.Info);
  if (system.Count() >= 2) return true;
  results.FirstOrder.FocalLength = 0.0;
  results.FirstOrder.BackFocalLength = 0.0;
  return false;
}

// The characteristics of a system whose image surface neither refracts nor
// reflects. The pupils found are stored in it first: the start rays of the
// first-order step then see them.
int CharacteristicsOfNeutralImage(TOpticalSystem& work, double fieldY, double fieldX,
                                  TCharacteristics& results) {
  const int r = ComputePupils(std::as_const(work), fieldY, fieldX, results.Pupils);
  results.Pupils.StoreIn(work.Info);
  TFirstOrder& f = results.FirstOrder;
  f.ExitPupilDiameter = results.Pupils.ExitPupilDiameter;
  if (r >= 1) {
    TTraceContext context(work);
    if (work.Info.RealRayCharacteristics == 0)
      ComputeGaussianConstants(std::as_const(work), context, f);
    else
      ComputeGaussianConstantsVec(std::as_const(work), context, f);
  }
  return r;
}

void NeutraliseImage(TOpticalSystem& system) {
  TGeneralParameters& image = system.Surface(system.Count() - 1)->General;
  image.NAfter = image.NBefore;
}

}  // namespace

int ComputeCharacteristics(const TOpticalSystem& system, double fieldY, double fieldX,
                           TCharacteristics& results) {
  if (!StartCharacteristics(system, results)) return -1;
  // A scratch copy, as the system itself is only read.
  TOpticalSystem work(system);
  NeutraliseImage(work);
  return CharacteristicsOfNeutralImage(work, fieldY, fieldX, results);
}

int UpdateCharacteristics(TOpticalSystem& system, double fieldY, double fieldX) {
  if (!system.OpticalSystemModified()) return 1;
  system.MarkCharacteristicsCurrent();
  TCharacteristics results;
  int r = -1;
  if (StartCharacteristics(system, results)) {
    // The system is ours to change: its image index is set aside for the
    // computation instead of copying the whole system, and the pupils it
    // receives on the way are those stored below.
    TGeneralParameters& image = system.Surface(system.Count() - 1)->General;
    const double savedIndex = image.NAfter;
    NeutraliseImage(system);
    r = CharacteristicsOfNeutralImage(system, fieldY, fieldX, results);
    image.NAfter = savedIndex;
  }
  results.Pupils.StoreIn(system.Info);
  // Holds the exit pupil as the pupils left it unless the afocal case rewrote it.
  results.FirstOrder.StoreIn(system.Info);
  return r;
}
