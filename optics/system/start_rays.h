#pragma once
// Starting rays: a point and a unit direction in global coordinates built
// from a field point and a point of the entrance pupil. Field values (f1, f2)
// are angles in degrees for an object at infinity, else the object point's Y
// and Z in the object plane's frame; pupil coordinates (p1, p2) are lengths in
// the entrance-pupil plane from its centre.

#include "foundation/geometry.h"
#include "optics/surface/current_ray.h"
#include "optics/system/optical_system.h"

TCurrentRay MakeStartRay(const TOpticalSystem& system, double f1, double f2, double p1,
                         double p2);
// Starting rays from one field point (f1, f2) through many pupil points, with
// what the pupil point doesn't change worked out once: Make(p1, p2) is
// MakeStartRay(system, f1, f2, p1, p2), bit for bit.
class TStartRayFan {
 public:
  TStartRayFan(const TOpticalSystem& system, double f1, double f2);
  // As if the object were at infinity, whatever the system's setting.
  static TStartRayFan FromInfinity(const TOpticalSystem& system, double f1, double f2);
  TCurrentRay Make(double p1, double p2) const;

 private:
  TStartRayFan(const TOpticalSystem& system, double f1, double f2, bool infinite);
  const TSurface* first_;  // null for an empty system
  const TOpticalSystemInformation& info_;
  bool infinite_;
  double f1_, f2_;
  // Object at infinity: the first surface's frame, the pupil's axial
  // distance times the field slopes, and the fan's global direction.
  TRigidTransform frame_{};
  double shift1_ = 0.0, shift2_ = 0.0;
  DPOINT3 dir_{};
};

// As MakeStartRay for an object at infinity, whatever the system's setting.
TCurrentRay MakeStartRayFromInfinity(const TOpticalSystem& system, double f1, double f2,
                                     double p1, double p2);
// From a point of a finite object, given in the object plane's frame.
TCurrentRay MakeStartRayFromPoint(const TOpticalSystem& system, double x0, double y0, double z0,
                                  double p1, double p2);
// From the point (0, y, z) of surface |s| with direction slopes tan a1, tan a2;
// a negative s runs towards -X. An invalid surface gives status code -5.
TCurrentRay MakeStartRayAtSurface(const TOpticalSystem& system, int s, double y, double z,
                                  double a1, double a2);
// From surface |s| towards the next surface in the direction of the sign of s
// that lies at another axial position. angular 0: (f1, f2) is a point of
// surface |s| and (p1, p2) a point of the target surface; otherwise (f1, f2)
// are angles in degrees.
TCurrentRay MakeStartRayToSurface(const TOpticalSystem& system, int s, double f1, double f2,
                                  double p1, double p2, int angular);

// A ray at the origin with the default direction and status words.
void DefaultInitRay(TCurrentRay& ray);
